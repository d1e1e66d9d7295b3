/*
 * Draws a World's visible shapes as instanced primitives with vertex lighting, flattened shadows
 * and transparency, and can list where each shape lands on screen. init() has to succeed, with a
 * GL context current, before the first draw(). Each frame, collect() sorts shapes into lists by
 * mesh and kind, uploadFrame() packs those lists into one buffer and notes where each begins, and
 * the passes then draw their slices of it: opaque, shadows, see-through. That order matters, as
 * the later passes test against the depth the opaque one wrote.
 */
#include "ShapeRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "FrameReport.h"
#include "Gl.h"
#include "PrimitiveMesh.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderShape.h"

namespace app {

namespace {

// Meshes are indexed with 16 bits, which caps each one at 65536 vertices; these counts give a
// sphere of 150.
constexpr int kSphereSlices = 14;
constexpr int kSphereStacks = 9;
constexpr int kCylinderSlices = 14;
constexpr int kCapsuleStacksPerHalf = 4;
constexpr float kGroundHeight = 0.0f;       // metres: the arenas' floor
constexpr float kShadowMinHeight = 0.05f;   // metres: flat things on the floor cast nothing
constexpr float kShadowAlpha = 0.38f;
// Lighting uses this vector as it is, so it must have unit length. Its y must stay above zero,
// because the shader divides by it to slide shadows along the ground.
const eng::Vec3 kSunDirection = glm::normalize(eng::Vec3(0.35f, 0.85f, -0.4f));  // towards the sun
const eng::Vec4 kNoCameraColor{0.05f, 0.06f, 0.08f, 1.0f};
constexpr const char* kShapeNames[] = {"box", "capsule", "sphere", "cylinder", "plane"};  // as PrimitiveShape

// Light is worked out per vertex: software rendering pays per pixel, and the shapes are
// simple enough that shading across a face barely shows.
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
layout(location = 7) in float iUnlit;
layout(location = 8) in float aSide;
layout(location = 9) in float iStretch;
uniform mat4 uViewProj;
uniform int uShadow;
uniform vec3 uSunDir;
uniform float uGround;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
out vec4 vColor;
const vec3 kSun = vec3(0.80, 0.76, 0.68);
const vec3 kSky = vec3(0.52, 0.58, 0.68);
const vec3 kBounce = vec3(0.30, 0.27, 0.24);
const float kFogStart = 35.0;
const float kFogEnd = 140.0;
void main() {
    vec4 world = iModel * vec4(aPosition + vec3(0.0, aSide * iStretch, 0.0), 1.0);
    if (uShadow == 1) {
        // Flatten onto the ground along the sunlight.
        world.y = max(world.y, uGround);
        world.xyz -= uSunDir * ((world.y - uGround) / uSunDir.y);
        world.y = uGround + 0.005;
        vColor = vec4(0.0);
        gl_Position = uViewProj * world;
        return;
    }
    // For rotation times scale the inverse transpose is the model matrix over the squared scales.
    mat3 m = mat3(iModel);
    vec3 n = normalize(m * (aNormal / vec3(dot(m[0], m[0]), dot(m[1], m[1]), dot(m[2], m[2]))));
    vec3 ambient = mix(kBounce, kSky, n.y * 0.5 + 0.5);
    vec3 lit = iColor.rgb * (ambient + kSun * max(dot(n, uSunDir), 0.0));
    vec3 color = mix(lit, iColor.rgb, iUnlit);
    float fog = clamp((distance(world.xyz, uCameraPos) - kFogStart) / (kFogEnd - kFogStart), 0.0, 1.0);
    vColor = vec4(mix(color, uFogColor, fog * 0.7), iColor.a);
    gl_Position = uViewProj * world;
}
)";

// Built twice: plain, and with VEIL for frames under a veil (software rendering pays for the
// veil's arithmetic per pixel, so frames without one do without it).
const char* kFragmentShader = R"(
in vec4 vColor;
uniform int uShadow;
uniform float uShadowAlpha;
#ifdef VEIL
uniform float uVeilKeep;
uniform vec3 uVeilAdd;
#endif
out vec4 fragColor;
void main() {
    fragColor = uShadow == 1 ? vec4(0.0, 0.0, 0.02, uShadowAlpha) : vColor;
#ifdef VEIL
    // Seen through the veil as the stored colour would be: a sunlit colour past white stops at white.
    fragColor.rgb = clamp(fragColor.rgb, 0.0, 1.0) * uVeilKeep + uVeilAdd;
#endif
}
)";

// Read from right to left: local rotation, offset, world scale, rotation, position. The offset
// therefore scales with the object: (0, 1, 0) on an unrotated object of scale 2 lifts the shape by
// 2. The shape's own size is left out, and callers scale by it last so that it does not stretch
// the offset.
eng::Mat4 placement(const eng::RenderShape& shape) {
    const eng::Transform& t = shape.transform();
    eng::Mat4 m = glm::translate(eng::Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    m = glm::scale(m, t.lossyScale());
    m = glm::translate(m, shape.offset);
    return m * glm::mat4_cast(shape.localRotation);
}

// Highest point of a unit primitive after `m` (its bounding box's top).
float topOf(const eng::Mat4& m) {
    // The centre's height plus half of what each axis adds in y. A box 2 high centred at y = 1
    // gives 1 + 0.5 * 2 = 2.
    return m[3][1] + 0.5f * (std::fabs(m[0][1]) + std::fabs(m[1][1]) + std::fabs(m[2][1]));
}

}  // namespace

// The GL context that owns these objects must still be current here.
ShapeRenderer::~ShapeRenderer() {
    for (GpuMesh& g : meshes_) {
        glDeleteVertexArrays(1, &g.vao);
        glDeleteBuffers(1, &g.vertexBuffer);
        glDeleteBuffers(1, &g.indexBuffer);
    }
    glDeleteBuffers(1, &frameBuffer_);
}

bool ShapeRenderer::Pass::build(bool veiled, std::string& error) {
    // GLSL wants the version line ahead of everything else, so the shared source omits it and the
    // define is slipped in between.
    const std::string fragment = std::string("#version 330 core\n") + (veiled ? "#define VEIL\n" : "") + kFragmentShader;
    if (!program.build(kVertexShader, fragment.c_str(), error)) return false;
    // Locations belong to one linked program, which is why each pass looks up its own set.
    uViewProj = program.uniform("uViewProj");
    uShadow = program.uniform("uShadow");
    uSunDir = program.uniform("uSunDir");
    uGround = program.uniform("uGround");
    uCameraPos = program.uniform("uCameraPos");
    uFogColor = program.uniform("uFogColor");
    uShadowAlpha = program.uniform("uShadowAlpha");
    uVeilKeep = program.uniform("uVeilKeep");
    uVeilAdd = program.uniform("uVeilAdd");
    return true;
}

bool ShapeRenderer::init(std::string& error) {
    if (!plain_.build(false, error) || !veiled_.build(true, error)) return false;
    // Has to exist before the uploads, since each of them points its instance attributes at this
    // buffer.
    glGenBuffers(1, &frameBuffer_);
    upload(meshes_[MeshBox], PrimitiveMesh::box());
    upload(meshes_[MeshSphere], PrimitiveMesh::sphere(kSphereSlices, kSphereStacks));
    upload(meshes_[MeshCylinder], PrimitiveMesh::cylinder(kCylinderSlices));
    upload(meshes_[MeshPlane], PrimitiveMesh::plane());
    upload(meshes_[MeshCapsule], PrimitiveMesh::capsule(kCylinderSlices, kCapsuleStacksPerHalf));
    return true;
}

void ShapeRenderer::upload(GpuMesh& gpu, const PrimitiveMesh& mesh) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(float)), mesh.vertices.data(),
                 GL_STATIC_DRAW);
    // 7 floats make 28 bytes per vertex: position at byte 0, normal at 12, side at 24. The side
    // sits at location 8 because the instance data takes 2 to 7.
    const GLsizei stride = PrimitiveMesh::Floats * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(8);
    glVertexAttribPointer(8, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    // The vertex array object remembers its index buffer, so this binding must happen while it is
    // bound and must not be undone before it is released.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    gpu.indexCount = static_cast<int>(mesh.indices.size());
    // These advance once per instance instead of once per vertex: 2 to 5 hold the matrix, 6 the
    // colour, 7 unlit and 9 the stretch. Location 8 is left out because it belongs to the
    // vertices.
    for (GLuint loc : {2u, 3u, 4u, 5u, 6u, 7u, 9u}) {
        glEnableVertexAttribArray(loc);
        glVertexAttribDivisor(loc, 1);
    }
    pointInstances(gpu, frameBuffer_, 0);
    glBindVertexArray(0);
}

// Points the per-instance attributes of the bound mesh at `buffer`, from `firstInstance` on.
void ShapeRenderer::pointInstances(const GpuMesh& gpu, unsigned buffer, size_t firstInstance) const {
    // OpenGL 3.3 has no draw call that starts at a given instance, so the start is built into the
    // attribute offsets instead. The vertex array stays bound afterwards, and drawInstances relies
    // on that.
    glBindVertexArray(gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Instance));
    const size_t base = firstInstance * sizeof(Instance);
    // A mat4 attribute fills four locations, one per column: column 2 is location 4, 32 bytes into
    // the matrix.
    for (GLuint column = 0; column < 4; ++column)
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(base + offsetof(Instance, model) + column * sizeof(eng::Vec4)));
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, color)));
    glVertexAttribPointer(7, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, unlit)));
    glVertexAttribPointer(9, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(base + offsetof(Instance, stretch)));
}

void ShapeRenderer::add(Mesh mesh, const eng::Mat4& model, const eng::RenderShape& shape, const eng::Mat4& view,
                        float stretch) {
    Instance inst{model, shape.color, shape.unlit ? 1.0f : 0.0f, stretch};
    ++shapesDrawn_;
    if (shape.color.a < 1.0f) {
        // The camera looks along negative z in view space, so the sign is turned to make depth
        // grow with distance. It is taken at the shape's centre, so a large shape sorts by its
        // middle.
        float depth = -(view * model[3]).z;
        seeThrough_.push_back({mesh, depth, inst});
        return;
    }
    opaque_[mesh].push_back(inst);
    // An instance that casts is stored twice, once for each pass. See-through shapes have already
    // returned above and so cast nothing.
    if (!shape.unlit && mesh != MeshPlane && topOf(model) > kGroundHeight + kShadowMinHeight)
        casters_[mesh].push_back(inst);
}

void ShapeRenderer::collect(eng::World& world, const eng::Camera& camera) {
    // Clearing keeps the lists' memory, so a steady scene soon stops allocating.
    for (auto& v : opaque_) v.clear();
    for (auto& v : casters_) v.clear();
    seeThrough_.clear();
    shapesDrawn_ = 0;
    const eng::Mat4 view = camera.viewMatrix();
    for (eng::RenderShape* shape : world.findObjectsOfType<eng::RenderShape>()) {
        if (!shape->shouldDraw()) continue;
        const eng::Mat4 base = placement(*shape);
        const eng::Vec3& s = shape->size;
        switch (shape->shape) {
            case eng::PrimitiveShape::Box: add(MeshBox, glm::scale(base, s), *shape, view); break;
            case eng::PrimitiveShape::Sphere: add(MeshSphere, glm::scale(base, s), *shape, view); break;
            case eng::PrimitiveShape::Cylinder: add(MeshCylinder, glm::scale(base, s), *shape, view); break;
            // A plane has no thickness, and its y scale is held at 1: a size of 0 there would make
            // the shader divide by zero when it transforms the normal.
            case eng::PrimitiveShape::Plane: add(MeshPlane, glm::scale(base, {s.x, 1.0f, s.z}), *shape, view); break;
            case eng::PrimitiveShape::Capsule: {
                // A ball of the capsule's diameter, its halves pulled apart by the straight part.
                const float d = std::max(s.x, 1e-4f);
                const float middle = std::max(s.y - d, 0.0f);
                // The shader adds the stretch before the model scale, hence the division by d. For
                // diameter 0.5 and height 2 the middle is 1.5 and the stretch 1.5, so the top lies
                // at (0.5 + 1.5) * 0.5 = 1 above the centre. A height below the diameter leaves a
                // plain ball.
                add(MeshCapsule, glm::scale(base, eng::Vec3(d)), *shape, view, 0.5f * middle / d);
                break;
            }
        }
    }
}

// Records the shape with the screen bounds of its box (`bounds` maps the unit cube onto it).
void ShapeRenderer::note(const eng::RenderShape& shape, const eng::Mat4& bounds, const eng::Mat4& viewProj,
                         FrameReport& report, int width, int height) const {
    constexpr float kNearW = 1e-3f;  // clip-space w of the nearest point kept
    eng::Vec4 corners[8];
    // The bits of c choose the signs of x, y and z: corner 5 is (+, -, +). Corners that differ in
    // one bit share an edge.
    for (int c = 0; c < 8; ++c)
        corners[c] = viewProj * (bounds * eng::Vec4((c & 1) ? 0.5f : -0.5f, (c & 2) ? 0.5f : -0.5f, (c & 4) ? 0.5f : -0.5f, 1.0f));
    // The bounds start inside out, so a box entirely behind the near limit stays empty and is
    // dropped further down.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    auto take = [&](const eng::Vec4& clip) {
        // Clip space to pixels with the origin at the top left: x / w = 0.5 in a width of 800
        // gives 0.75 * 800 = 600.
        const float sx = (clip.x / clip.w * 0.5f + 0.5f) * static_cast<float>(width);
        const float sy = (0.5f - clip.y / clip.w * 0.5f) * static_cast<float>(height);
        x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
    };
    // Corners in front of the camera, and where the box's edges cross the near limit.
    for (int c = 0; c < 8; ++c) {
        if (corners[c].w > kNearW) take(corners[c]);
        for (int bit = 1; bit < 8; bit <<= 1) {
            const int other = c | bit;
            // Skipping bits that are already set means each of the 12 edges is visited once, from
            // its lower-numbered corner.
            if (other == c) continue;
            const eng::Vec4 &a = corners[c], &b = corners[other];
            if ((a.w > kNearW) == (b.w > kNearW)) continue;
            // The two ends lie on different sides of the limit, so their w values differ and the
            // divisor is not zero. From w = -1 to w = 3 the crossing is about a quarter of the way
            // along.
            take(a + (b - a) * ((kNearW - a.w) / (b.w - a.w)));
        }
    }
    // The rectangle is cut to the screen; a shape with nothing left is not reported.
    x0 = std::max(x0, 0.0f), y0 = std::max(y0, 0.0f);
    x1 = std::min(x1, static_cast<float>(width)), y1 = std::min(y1, static_cast<float>(height));
    if (x1 <= x0 || y1 <= y0) return;
    // The owner is the nearest tagged object above (a fighter under its wave system), else the root.
    const eng::GameObject& go = shape.gameObject();
    const eng::Transform* owner = nullptr;
    const eng::Transform* root = &go.transform();
    for (const eng::Transform* t = root; t; t = t->parent()) {
        if (!owner && !t->gameObject().compareTag("Untagged")) owner = t;
        root = t;
    }
    if (!owner) owner = root;
    // The position reported is the shape's centre, not its object's origin. The name table is
    // indexed by the enum's value and must follow its order.
    report.shapes.push_back({go.name(), owner->gameObject().name(), owner->gameObject().tag(),
                             kShapeNames[static_cast<int>(shape.shape)], eng::Vec3(bounds[3]),
                             {x0, y0, x1 - x0, y1 - y0}, shape.color});
}

void ShapeRenderer::draw(eng::World& world, int width, int height, const Veil& veil, FrameReport* report) {
    glViewport(0, 0, width, height);
    eng::Camera* camera = eng::Camera::main(world);
    const eng::Vec4 clear = camera ? camera->backgroundColor : kNoCameraColor;
    // Clearing bypasses the shaders, so the veil is applied to the background by hand.
    const eng::Vec3 seen = veil.apply(eng::Vec3(clear));
    glClearColor(seen.r, seen.g, seen.b, 1.0f);
    glClearStencil(0);
    // glClear obeys the write masks, and a frame without see-through shapes ends with depth
    // writing still off from the shadow pass. Without this line the old depth would survive.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    shapesDrawn_ = 0;
    // The screen is already cleared here, so a world without a camera still shows a plain
    // background. A zero height must not reach the aspect division.
    if (!camera || width <= 0 || height <= 0) return;

    collect(world, *camera);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    const eng::Mat4 viewProj = camera->projectionMatrix(aspect) * camera->viewMatrix();
    if (report) {
        for (eng::RenderShape* shape : world.findObjectsOfType<eng::RenderShape>()) {
            if (!shape->shouldDraw()) continue;
            eng::Vec3 extent = shape->size;
            // A capsule is round and drawn from size.x alone, so its reported box must ignore
            // size.z too.
            if (shape->shape == eng::PrimitiveShape::Capsule) extent.z = extent.x;
            note(*shape, glm::scale(placement(*shape), extent), viewProj, *report, width, height);
        }
    }
    const eng::Vec3 eye = camera->transform().position();

    // Chosen before any pass runs, as the passes set uShadow through pass_.
    pass_ = veil.clear() ? &plain_ : &veiled_;
    const Pass& p = *pass_;
    // glUniform calls act on the program in use, so this comes before all of them.
    p.program.use();
    glUniformMatrix4fv(p.uViewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(p.uSunDir, 1, glm::value_ptr(kSunDirection));
    glUniform1f(p.uGround, kGroundHeight);
    glUniform3fv(p.uCameraPos, 1, glm::value_ptr(eye));
    // Fog takes the unveiled background colour; the fragment shader veils the result afterwards,
    // and using the veiled colour would apply it twice.
    glUniform3f(p.uFogColor, clear.r, clear.g, clear.b);
    glUniform1f(p.uShadowAlpha, kShadowAlpha);
    glUniform1f(p.uVeilKeep, veil.keep);  // the plain program has none: no-ops there
    glUniform3fv(p.uVeilAdd, 1, glm::value_ptr(veil.add));
    // The view flips z (the scene's forward goes into the screen), so outward faces wind clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    // Must come before the passes, which read the start offsets and the buffer it fills.
    uploadFrame();
    drawOpaque();
    drawShadows();
    drawSeeThrough();

    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
}

// Smaller shapes first, so the big floor and walls drawn last skip the pixels already covered.
void ShapeRenderer::sortBySize() {
    auto size = [](const Instance& i) {
        // The sum of the squared lengths of the matrix columns. Scales of 2, 1 and 1 give 6. It
        // serves only for comparison, so no root is taken.
        return glm::dot(eng::Vec3(i.model[0]), eng::Vec3(i.model[0])) + glm::dot(eng::Vec3(i.model[1]), eng::Vec3(i.model[1])) +
               glm::dot(eng::Vec3(i.model[2]), eng::Vec3(i.model[2]));
    };
    for (auto& list : opaque_)
        std::sort(list.begin(), list.end(), [&](const Instance& a, const Instance& b) { return size(a) < size(b); });
}

// All of the frame's instances go up in one buffer: software OpenGL renders what is queued
// whenever a buffer that queued draws read is rewritten, so one upload per frame saves whole passes.
void ShapeRenderer::uploadFrame() {
    // Sorting has to precede the copying below. Casters stay unsorted, since their order does not
    // show: shadows share one colour and the stencil admits one per pixel.
    sortBySize();
    // Equal depths keep the order in which they were collected.
    std::stable_sort(seeThrough_.begin(), seeThrough_.end(),
                     [](const SeeThrough& a, const SeeThrough& b) { return a.depth > b.depth; });
    frame_.clear();
    for (int m = 0; m < MeshCount; ++m) {
        // Each mesh's opaque instances are followed by its casters. With 3 opaque boxes and 2
        // casters at the start, the next mesh begins at 5.
        opaqueFirst_[static_cast<size_t>(m)] = frame_.size();
        frame_.insert(frame_.end(), opaque_[static_cast<size_t>(m)].begin(), opaque_[static_cast<size_t>(m)].end());
        casterFirst_[static_cast<size_t>(m)] = frame_.size();
        frame_.insert(frame_.end(), casters_[static_cast<size_t>(m)].begin(), casters_[static_cast<size_t>(m)].end());
    }
    seeThroughFirst_ = frame_.size();
    for (const SeeThrough& st : seeThrough_) frame_.push_back(st.instance);
    glBindBuffer(GL_ARRAY_BUFFER, frameBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame_.size() * sizeof(Instance)), frame_.data(), GL_STREAM_DRAW);
}

void ShapeRenderer::drawInstances(Mesh mesh, size_t first, size_t count) const {
    // `first` counts instances from the start of the frame's buffer. Empty lists leave without
    // touching any GL state.
    if (count == 0) return;
    const GpuMesh& gpu = meshes_[mesh];
    pointInstances(gpu, frameBuffer_, first);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}

void ShapeRenderer::drawOpaque() {
    // Blending may still be on from the previous frame's shadows, so it is switched off
    // explicitly.
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glUniform1i(pass_->uShadow, 0);
    for (Mesh m : OpaqueOrder) drawInstances(m, opaqueFirst_[m], opaque_[m].size());
}

// Every caster flattened onto the ground; the stencil lets each pixel darken only once. The
// faces turned to the sun cover a closed shape's whole shadow, and seen from above the ground
// they keep their winding, so the faces turned away are culled as in the scene.
void ShapeRenderer::drawShadows() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    // draw() cleared the stencil to 0. The first shadow fragment to pass the depth test raises its
    // pixel to 1, and later ones there fail, so two overlapping shadows are no darker than one.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls shadows slightly towards the viewer in depth, so they do not flicker against the floor
    // they lie on.
    glPolygonOffset(-1.0f, -1.0f);
    glUniform1i(pass_->uShadow, 1);
    for (int m = 0; m < MeshCount; ++m) drawInstances(static_cast<Mesh>(m), casterFirst_[m], casters_[m].size());
    // drawSeeThrough does not set this itself and would otherwise draw its shapes as shadows.
    glUniform1i(pass_->uShadow, 0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
}

// See-through shapes (fading effects) far to near, consecutive ones of a mesh in one draw.
void ShapeRenderer::drawSeeThrough() {
    if (seeThrough_.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // These shapes are hidden by opaque ones but write no depth, so they cannot cut each other out
    // where they overlap.
    glDepthMask(GL_FALSE);
    for (size_t first = 0; first < seeThrough_.size();) {
        // Only neighbours may share a draw, since gathering more would break the far-to-near
        // order. Box, box, sphere, box takes three draws.
        size_t end = first + 1;
        while (end < seeThrough_.size() && seeThrough_[end].mesh == seeThrough_[first].mesh) ++end;
        drawInstances(seeThrough_[first].mesh, seeThroughFirst_ + first, end - first);
        first = end;
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace app
