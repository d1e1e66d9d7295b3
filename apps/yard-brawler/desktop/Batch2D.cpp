#include "Batch2D.h"

#include <cmath>
#include <cstddef>

#include "Gl.h"

namespace app {

namespace {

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

}  // namespace

Batch2D::~Batch2D() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
    glDeleteTextures(1, &white_);
}

bool Batch2D::init(std::string& error) {
    if (!program_.build(kVertexShader, kFragmentShader, error)) return false;
    uScreen_ = program_.uniform("uScreen");
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
    glBindVertexArray(0);

    const unsigned char pixel[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return true;
}

void Batch2D::begin(int width, int height) {
    width_ = width;
    height_ = height;
    texture_ = white_;
    vertices_.clear();
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program_.use();
    glUniform2f(uScreen_, static_cast<float>(width), static_cast<float>(height));
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
}

void Batch2D::end() {
    flush();
    clearClip();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void Batch2D::setTexture(unsigned texture) {
    if (texture == 0) texture = white_;
    if (texture == texture_) return;
    flush();
    texture_ = texture;
}

void Batch2D::setClip(float x, float y, float width, float height) {
    flush();
    clipping_ = true;
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(std::floor(x)), static_cast<GLint>(std::floor(y)),
              static_cast<GLsizei>(std::max(std::ceil(width), 0.0f)), static_cast<GLsizei>(std::max(std::ceil(height), 0.0f)));
}

void Batch2D::clearClip() {
    if (!clipping_) return;
    flush();
    clipping_ = false;
    glDisable(GL_SCISSOR_TEST);
}

void Batch2D::quad(float x, float y, float w, float h, float u0, float v0, float u1, float v1, const eng::Vec4& c) {
    const Vertex a{x, y, u0, v0, c.r, c.g, c.b, c.a};
    const Vertex b{x + w, y, u1, v0, c.r, c.g, c.b, c.a};
    const Vertex d{x + w, y + h, u1, v1, c.r, c.g, c.b, c.a};
    const Vertex e{x, y + h, u0, v1, c.r, c.g, c.b, c.a};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

void Batch2D::triangle(const Vertex& a, const Vertex& b, const Vertex& c) { vertices_.insert(vertices_.end(), {a, b, c}); }

void Batch2D::flush() {
    if (vertices_.empty()) return;
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    vertices_.clear();
}

}  // namespace app
