#pragma once
// Unit-sized geometry of the primitive shapes, built once at start: position, normal and a
// stretch side interleaved, triangles wound counter-clockwise seen from outside. Software
// OpenGL shades vertices on one thread, so the meshes stay coarse.
#include <cstdint>
#include <vector>

namespace app {

struct PrimitiveMesh {
    static constexpr int Floats = 7;  // per vertex
    std::vector<float> vertices;      // x, y, z, nx, ny, nz, side per vertex
    std::vector<uint16_t> indices;  // triangles

    static PrimitiveMesh box();                          // -0.5..0.5 on every axis
    static PrimitiveMesh sphere(int slices, int stacks);  // radius 0.5
    static PrimitiveMesh cylinder(int slices);            // radius 0.5, y -0.5..0.5, capped
    static PrimitiveMesh plane();                         // -0.5..0.5 in x and z, facing +y
    // A ball of radius 0.5 cut at its equator: the upper half has side +1, the lower -1, so the
    // renderer pulls the halves apart along y into a capsule of any length.
    static PrimitiveMesh capsule(int slices, int stacksPerHalf);

private:
    void vertex(float x, float y, float z, float nx, float ny, float nz, float side = 0.0f);
    // Flips any triangle that faces against its vertices' normals.
    void orientOutwards();
};

}  // namespace app
