/*
 * Collects a frame's quads and triangles on the CPU and submits them to OpenGL in one go. A frame
 * runs from begin() through state setters and drawing calls to end(); the setters only store
 * state, which current() compares with the last command to decide whether a new draw call is
 * needed. Corners are transformed as they are added, so a later transform does not affect them.
 * Full-screen plain quads take a separate path that changes the clear colour, the scene veil or
 * the stored vertices. init() must succeed first, with a current GL context.
 */
#include "Batch2D.h"

#include <cmath>
#include <cstddef>

#include "Gl.h"

namespace app {

namespace {

// Maps window pixels to clip space: 0 becomes -1 and the full width becomes 1, so x 400 in an 800
// pixel window lands at 0. The attribute locations must match those set in init().
const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    // Textures hold premultiplied colour.
    fragColor = texture(uTexture, vUv) * vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

// Plain colour (the white texture) without sampling: the same result, and software rendering
// pays per pixel for every texture fetch (a fade over the whole screen is a million of them).
const char* kPlainFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb * vColor.a, vColor.a);
}
)";

}  // namespace

// Needs the GL context to be current still. Names left at 0 by an init() that stopped early are
// ignored by the delete calls.
Batch2D::~Batch2D() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
    glDeleteTextures(1, &white_);
    glDeleteSamplers(1, &nearest_);
}

bool Batch2D::init(std::string& error) {
    if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
    uScreen_ = program_.uniform("uScreen");
    if (!plain_.build(kVertexShader, kPlainFragmentShader, error)) return false;
    uPlainScreen_ = plain_.uniform("uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    // glVertexAttribPointer records the buffer bound at that moment into the vertex array, so this
    // bind has to come before the attribute setup.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);

    // One white texel stands for "no texture". Its name also marks plain drawing: end() picks the
    // cheaper program by comparing with white_.
    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    // A bound sampler overrides the filter and wrap settings of the texture itself, so one texture
    // can be drawn filtered and unfiltered without changing its parameters.
    glGenSamplers(1, &nearest_);
    glSamplerParameteri(nearest_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearest_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

// Resets all state carried from the last frame, so a clip, turn or veil lasts for one frame at
// most.
void Batch2D::begin(int width, int height) {
    width_ = width;
    height_ = height;
    texture_ = white_;
    texelForPixel_ = false;
    clipping_ = false;
    transform_ = {};
    covered_ = false;
    sceneVeil_ = {};
    vertices_.clear();
    commands_.clear();
}

// Uploads the frame's triangles once, then draws them command by command.
void Batch2D::end() {
    glViewport(0, 0, width_, height_);
    // The cover colour replaces the triangles it hid. The scissor test would limit this clear,
    // which is one reason end() switches it off when done.
    if (covered_) {
        glClearColor(cover_.r, cover_.g, cover_.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The shaders output colour already multiplied by alpha, so the source factor is one;
    // GL_SRC_ALPHA would apply alpha twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto w = static_cast<float>(width_), h = static_cast<float>(height_);
    // Uniforms belong to a program, so both get the screen size before the loop. program_ comes
    // last and is therefore the one in use when the loop starts.
    plain_.use();
    glUniform2f(uPlainScreen_, w, h);
    program_.use();
    glUniform2f(uScreen_, w, h);
    const GlProgram* inUse = &program_;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Command& c : commands_) {
        if (c.count == 0) continue;
        if (c.clip) {
            glEnable(GL_SCISSOR_TEST);
            glScissor(c.clipX, c.clipY, c.clipW, c.clipH);
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        const GlProgram* wanted = c.texture == white_ ? &plain_ : &program_;
        if (wanted != inUse) {
            wanted->use();
            inUse = wanted;
        }
        glBindTexture(GL_TEXTURE_2D, c.texture);
        glBindSampler(0, c.unfiltered ? nearest_ : 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(c.first), static_cast<GLsizei>(c.count));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

// The command the next triangles join: a new one whenever texture, filtering or clip changed.
Batch2D::Command& Batch2D::current() {
    // Skipping the filter is only right while texels fall exactly on pixels, which a turn or shift
    // can undo; then the caller's hint is ignored.
    const bool unfiltered = texelForPixel_ && transform_.isIdentity();
    if (!commands_.empty()) {
        Command& last = commands_.back();
        // Clip coordinates count only while clipping: left-over values in clip_ do not split a
        // batch of unclipped triangles.
        const bool sameClip = last.clip == clipping_ &&
                              (!clipping_ || (last.clipX == clip_[0] && last.clipY == clip_[1] && last.clipW == clip_[2] &&
                                              last.clipH == clip_[3]));
        if (last.texture == texture_ && last.unfiltered == unfiltered && sameClip) return last;
    }
    // The command starts at the present vertex count, so callers must fetch it before they append
    // their vertices.
    commands_.push_back({texture_, unfiltered, clipping_, clip_[0], clip_[1], clip_[2], clip_[3], vertices_.size(), 0});
    return commands_.back();
}

void Batch2D::setTexture(unsigned texture, bool texelForPixel) {
    texture_ = texture == 0 ? white_ : texture;
    texelForPixel_ = texelForPixel;
}

// glScissor takes whole pixels: x 10.6 becomes 10 and width 20.2 becomes 21. Negative sizes become
// 0, as GL rejects them with an error.
void Batch2D::setClip(float x, float y, float width, float height) {
    clipping_ = true;
    clip_[0] = static_cast<int>(std::floor(x));
    clip_[1] = static_cast<int>(std::floor(y));
    clip_[2] = static_cast<int>(std::max(std::ceil(width), 0.0f));
    clip_[3] = static_cast<int>(std::max(std::ceil(height), 0.0f));
}

void Batch2D::clearClip() { clipping_ = false; }

Batch2D::Affine Batch2D::Affine::turnedAbout(eng::Vec2 centre, float radians) const {
    const float cs = std::cos(radians), sn = std::sin(radians);
    // The turn about the centre first, then this transform.
    const Affine turn{cs, -sn, sn, cs, centre.x - cs * centre.x + sn * centre.y, centre.y - sn * centre.x - cs * centre.y};
    return {a * turn.a + b * turn.c, a * turn.b + b * turn.d, c * turn.a + d * turn.c, c * turn.b + d * turn.d,
            a * turn.tx + b * turn.ty + tx, c * turn.tx + d * turn.ty + ty};
}

Batch2D::Vertex Batch2D::turned(Vertex v) const {
    const Affine& t = transform_;
    const float x = v.x, y = v.y;
    v.x = t.a * x + t.b * y + t.tx;
    v.y = t.c * x + t.d * y + t.ty;
    return v;
}

// An untextured, unclipped, unturned rectangle over the whole screen: opaque, it hides all
// before it; see-through, it is a veil.
bool Batch2D::plainOverScreen(float x, float y, float w, float h) const {
    // A rectangle reaching past the edges counts too. The size compared with is the one given to
    // begin().
    return texture_ == white_ && !clipping_ && transform_.isIdentity() && x <= 0.0f && y <= 0.0f &&
           x + w >= static_cast<float>(width_) && y + h >= static_cast<float>(height_);
}

// A veil of colour c at alpha a turns each colour x under it into x (1 - a) + c a. The scene and
// the clear colour take that as they are drawn. Triangles already in the batch can only take a
// black one (their vertex colours scale their premultiplied output): any other is drawn.
bool Batch2D::foldVeil(const eng::Vec4& color) {
    const eng::Vec3 rgb(color);
    const bool black = rgb == eng::Vec3(0.0f);
    // Refuses before anything is changed, so that quad() can still draw the veil as an ordinary
    // rectangle.
    if (!black && !vertices_.empty()) return false;
    // A black veil at alpha 0.5 turns a vertex red of 0.8 into 0.4. Vertex alpha stays as it is,
    // because it decides how much of the background shows through, and the background is darkened
    // separately below.
    for (Vertex& v : vertices_) {
        v.r *= 1.0f - color.a;
        v.g *= 1.0f - color.a;
        v.b *= 1.0f - color.a;
    }
    // Once a cover hides the scene, the cover is the lowest layer and takes the veil; otherwise
    // the scene does.
    if (covered_) cover_ = eng::Vec4(Veil{}.coveredBy(rgb, color.a).apply(eng::Vec3(cover_)), cover_.a);
    else sceneVeil_ = sceneVeil_.coveredBy(rgb, color.a);
    return true;
}

void Batch2D::quad(float x, float y, float w, float h, float u0, float v0, float u1, float v1, const eng::Vec4& c) {
    if (c.a > 0.0f && plainOverScreen(x, y, w, h)) {
        if (c.a >= 1.0f) {
            // Both lists go together, since commands index into the vertices. Drawing that follows
            // lands on top of the new clear colour.
            vertices_.clear();
            commands_.clear();
            covered_ = true;
            cover_ = c;
            return;
        }
        if (foldVeil(c)) return;
    }
    // Corners run counter-clockwise from the lower left: a, b, d, e. The two triangles a b d and a
    // d e share the diagonal.
    const Vertex a = turned({x, y, u0, v0, c.r, c.g, c.b, c.a});
    const Vertex b = turned({x + w, y, u1, v0, c.r, c.g, c.b, c.a});
    const Vertex d = turned({x + w, y + h, u1, v1, c.r, c.g, c.b, c.a});
    const Vertex e = turned({x, y + h, u0, v1, c.r, c.g, c.b, c.a});
    current().count += 6;
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void Batch2D::triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    current().count += 3;
    vertices_.insert(vertices_.end(), {turned(a), turned(b), turned(c)});
}

}  // namespace app
