/*
 * Builds the unit primitives as interleaved floats plus 16-bit triangle indices, ready to be
 * copied into GPU buffers. Each builder starts an empty mesh, appends points through vertex(),
 * lists triangles by vertex number and ends with orientOutwards(), so most of them need not care
 * which way a triangle was first wound. Points are repeated wherever two surfaces meet with
 * different normals or sides, because a vertex carries just one of each.
 */
#include "PrimitiveMesh.h"

#include <cmath>
#include <utility>

#include "engine/math/Math.h"

namespace app {

// The order of the seven values is a contract with ShapeRenderer::upload, which reads position at
// float 0, normal at 3 and side at 6.
void PrimitiveMesh::vertex(float x, float y, float z, float nx, float ny, float nz, float side) {
    vertices.insert(vertices.end(), {x, y, z, nx, ny, nz, side});
}

// Runs after all vertices and indices are in place. It compares the triangle's geometric normal
// with the sum of its three vertex normals; only the sign counts, so the sum needs no averaging. A
// triangle without area gives 0 and keeps the winding it was listed with.
void PrimitiveMesh::orientOutwards() {
    auto at = [this](uint16_t i, int k) {
        const size_t v = static_cast<size_t>(i) * Floats + static_cast<size_t>(k);
        return glm::vec3(vertices[v], vertices[v + 1], vertices[v + 2]);
    };
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        glm::vec3 a = at(indices[t], 0), b = at(indices[t + 1], 0), c = at(indices[t + 2], 0);
        glm::vec3 n = at(indices[t], 3) + at(indices[t + 1], 3) + at(indices[t + 2], 3);
        if (glm::dot(glm::cross(b - a, c - a), n) < 0.0f) std::swap(indices[t + 1], indices[t + 2]);
    }
}

PrimitiveMesh PrimitiveMesh::box() {
    PrimitiveMesh m;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Faces share no corners, which gives 24 vertices and flat shading. For the normal (1, 0, 0),
    // u is (0, 1, 0) and v is (0, 0, 1), so corner 0 lands at (0.5, -0.5, -0.5).
    for (const glm::vec3& n : normals) {
        // Two axes spanning the face.
        glm::vec3 u = std::fabs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 v = glm::cross(n, u);
        auto base = static_cast<uint16_t>(m.vertices.size() / Floats);
        for (int corner = 0; corner < 4; ++corner) {
            // Corners run round the edge of the face, so 0-1-2 and 0-2-3 split it along one
            // diagonal without overlapping.
            float su = (corner == 0 || corner == 3) ? -0.5f : 0.5f;
            float sv = corner < 2 ? -0.5f : 0.5f;
            glm::vec3 p = n * 0.5f + u * su + v * sv;
            m.vertex(p.x, p.y, p.z, n.x, n.y, n.z);
        }
        m.indices.insert(m.indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), base,
                                           static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
    }
    m.orientOutwards();
    return m;
}

// Both counts are divisors and must be positive, and (stacks + 1) * (slices + 1) vertices have to
// fit 16-bit indices. With 14 slices and 9 stacks that is 150.
PrimitiveMesh PrimitiveMesh::sphere(int slices, int stacks) {
    PrimitiveMesh m;
    for (int i = 0; i <= stacks; ++i) {
        float phi = eng::math::Pi * static_cast<float>(i) / static_cast<float>(stacks);
        // The last column repeats the first at a full turn, so the index loop closes the ring
        // without wrapping j.
        for (int j = 0; j <= slices; ++j) {
            float theta = 2.0f * eng::math::Pi * static_cast<float>(j) / static_cast<float>(slices);
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            m.vertex(n.x * 0.5f, n.y * 0.5f, n.z * 0.5f, n.x, n.y, n.z);
        }
    }
    const int row = slices + 1;
    for (int i = 0; i < stacks; ++i)
        for (int j = 0; j < slices; ++j) {
            auto a = static_cast<uint16_t>(i * row + j), b = static_cast<uint16_t>(a + row);
            m.indices.insert(m.indices.end(), {a, b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 1), b,
                                               static_cast<uint16_t>(b + 1)});
        }
    m.orientOutwards();
    return m;
}

PrimitiveMesh PrimitiveMesh::cylinder(int slices) {
    PrimitiveMesh m;
    for (int j = 0; j <= slices; ++j) {
        float theta = 2.0f * eng::math::Pi * static_cast<float>(j) / static_cast<float>(slices);
        float x = std::cos(theta), z = std::sin(theta);
        // Wall vertices come in pairs, bottom at even numbers and top at odd ones; the index loop
        // below steps by two on that basis.
        m.vertex(x * 0.5f, -0.5f, z * 0.5f, x, 0, z);
        m.vertex(x * 0.5f, 0.5f, z * 0.5f, x, 0, z);
    }
    for (int j = 0; j < slices; ++j) {
        auto a = static_cast<uint16_t>(j * 2);
        m.indices.insert(m.indices.end(), {a, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2),
                                           static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 1),
                                           static_cast<uint16_t>(a + 3)});
    }
    for (float side : {-1.0f, 1.0f}) {
        // The caps get their own rim because their normals point along y. With 14 slices the wall
        // takes vertices 0 to 29, so the centres are 30 and 46.
        auto centre = static_cast<uint16_t>(m.vertices.size() / Floats);
        m.vertex(0, side * 0.5f, 0, 0, side, 0);
        for (int j = 0; j <= slices; ++j) {
            float theta = 2.0f * eng::math::Pi * static_cast<float>(j) / static_cast<float>(slices);
            m.vertex(std::cos(theta) * 0.5f, side * 0.5f, std::sin(theta) * 0.5f, 0, side, 0);
        }
        for (int j = 0; j < slices; ++j)
            m.indices.insert(m.indices.end(), {centre, static_cast<uint16_t>(centre + 1 + j),
                                               static_cast<uint16_t>(centre + 2 + j)});
    }
    m.orientOutwards();
    return m;
}

PrimitiveMesh PrimitiveMesh::capsule(int slices, int stacksPerHalf) {
    PrimitiveMesh m;
    const int stacks = stacksPerHalf * 2;
    // Rings from the top pole down; the equator ring appears twice, once for each half.
    std::vector<std::pair<int, float>> rings;  // stack index, side
    for (int i = 0; i <= stacks; ++i) {
        // The upper copy of the equator goes in first. With 4 stacks per half there are 10 rings,
        // and rings 4 and 5 coincide until their sides move them apart.
        if (i == stacksPerHalf) rings.push_back({i, 1.0f});
        rings.push_back({i, i < stacksPerHalf ? 1.0f : -1.0f});
    }
    for (const auto& [i, side] : rings) {
        float phi = eng::math::Pi * static_cast<float>(i) / static_cast<float>(stacks);
        for (int j = 0; j <= slices; ++j) {
            float theta = 2.0f * eng::math::Pi * static_cast<float>(j) / static_cast<float>(slices);
            glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
            m.vertex(n.x * 0.5f, n.y * 0.5f, n.z * 0.5f, n.x, n.y, n.z, side);
        }
    }
    const int row = slices + 1;
    for (size_t r = 0; r + 1 < rings.size(); ++r)
        for (int j = 0; j < slices; ++j) {
            // Wound outwards here: the band between the two equator rings has no area to judge by.
            auto a = static_cast<uint16_t>(static_cast<int>(r) * row + j), b = static_cast<uint16_t>(a + row);
            m.indices.insert(m.indices.end(), {a, static_cast<uint16_t>(a + 1), b, static_cast<uint16_t>(a + 1),
                                               static_cast<uint16_t>(b + 1), b});
        }
    m.orientOutwards();
    return m;
}

PrimitiveMesh PrimitiveMesh::plane() {
    PrimitiveMesh m;
    m.vertices.reserve(4 * Floats);
    const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (const auto& c : corners) m.vertex(c[0], 0, c[1], 0, 1, 0);
    // As listed, these wind towards -y; orientOutwards turns the first into 0, 2, 1 to match the
    // +y normals.
    m.indices = {0, 1, 2, 0, 2, 3};
    m.orientOutwards();
    return m;
}

}  // namespace app
