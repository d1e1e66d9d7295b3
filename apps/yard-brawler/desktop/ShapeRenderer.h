#pragma once
// Draws every visible RenderShape of the World through its main camera: one instanced draw
// per primitive for the opaque shapes, their shadows flattened onto the ground, then the
// see-through shapes back to front. Sun and sky light, distance fog towards the clear colour.
#include <array>
#include <string>
#include <vector>

#include "GlProgram.h"
#include "Veil.h"
#include "engine/math/Math.h"

namespace eng {
class World;
class RenderShape;
class Camera;
}  // namespace eng

namespace app {

struct FrameReport;

class ShapeRenderer {
public:
    ShapeRenderer() = default;
    ~ShapeRenderer();
    ShapeRenderer(const ShapeRenderer&) = delete;
    ShapeRenderer& operator=(const ShapeRenderer&) = delete;

    bool init(std::string& error);
    // Clears the view and draws the scene, its colours as seen through `veil`; without a main
    // camera only clears. With a report, notes every shape drawn and where it lands on the screen.
    void draw(eng::World& world, int width, int height, const Veil& veil = {}, FrameReport* report = nullptr);
    size_t shapesDrawn() const { return shapesDrawn_; }

private:
    enum Mesh { MeshBox, MeshSphere, MeshCylinder, MeshPlane, MeshCapsule, MeshCount };
    // Fighters (capsules, balls) before props and the arena's boxes and planes.
    static constexpr Mesh OpaqueOrder[MeshCount] = {MeshCapsule, MeshSphere, MeshCylinder, MeshBox, MeshPlane};
    struct Instance {
        eng::Mat4 model;
        eng::Vec4 color;
        float unlit;
        float stretch;  // capsules: how far each half moves out along y, in unit-mesh units
    };
    struct SeeThrough {
        Mesh mesh;
        float depth;  // distance along the view, for back-to-front order
        Instance instance;
    };
    struct GpuMesh {
        unsigned vao = 0, vertexBuffer = 0, indexBuffer = 0;
        int indexCount = 0;
    };

    void upload(GpuMesh& gpu, const struct PrimitiveMesh& mesh);
    void collect(eng::World& world, const eng::Camera& camera);
    void note(const eng::RenderShape& shape, const eng::Mat4& bounds, const eng::Mat4& viewProj, FrameReport& report,
              int width, int height) const;
    void add(Mesh mesh, const eng::Mat4& model, const eng::RenderShape& shape, const eng::Mat4& view,
             float stretch = 0.0f);
    void pointInstances(const GpuMesh& gpu, unsigned buffer, size_t firstInstance) const;
    void sortBySize();
    void uploadFrame();
    void drawInstances(Mesh mesh, size_t first, size_t count) const;
    void drawOpaque();
    void drawShadows();
    void drawSeeThrough();

    // A program and its uniforms: the plain one, and the one that applies a veil.
    struct Pass {
        GlProgram program;
        int uViewProj = -1, uShadow = -1, uSunDir = -1, uGround = -1, uCameraPos = -1, uFogColor = -1,
            uShadowAlpha = -1, uVeilKeep = -1, uVeilAdd = -1;
        bool build(bool veiled, std::string& error);
    };
    Pass plain_, veiled_;
    const Pass* pass_ = &plain_;  // the frame's
    std::array<GpuMesh, MeshCount> meshes_{};
    unsigned frameBuffer_ = 0;  // every instance of the frame, in the order below
    std::array<std::vector<Instance>, MeshCount> opaque_;
    std::array<std::vector<Instance>, MeshCount> casters_;
    std::vector<SeeThrough> seeThrough_;
    std::vector<Instance> frame_;
    std::array<size_t, MeshCount> opaqueFirst_{}, casterFirst_{};
    size_t seeThroughFirst_ = 0;
    size_t shapesDrawn_ = 0;
};

}  // namespace app
