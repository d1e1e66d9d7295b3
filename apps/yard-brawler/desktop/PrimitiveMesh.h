#pragma once
// Unit-sized geometry of the primitive shapes, built once at start: positions and normals
// interleaved, triangles wound counter-clockwise seen from outside.
#include <cstdint>
#include <vector>

namespace app {

struct PrimitiveMesh {
    std::vector<float> vertices;    // x, y, z, nx, ny, nz per vertex
    std::vector<uint16_t> indices;  // triangles

    static PrimitiveMesh box();                          // -0.5..0.5 on every axis
    static PrimitiveMesh sphere(int slices, int stacks);  // radius 0.5
    static PrimitiveMesh cylinder(int slices);            // radius 0.5, y -0.5..0.5, capped
    static PrimitiveMesh plane();                         // -0.5..0.5 in x and z, facing +y

private:
    void vertex(float x, float y, float z, float nx, float ny, float nz);
    // Flips any triangle that faces against its vertices' normals.
    void orientOutwards();
};

}  // namespace app
