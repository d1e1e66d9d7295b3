#pragma once
// Batched 2D drawing in window pixels (origin bottom-left, y up): textured, tinted triangles,
// flushed whenever the texture or the clip rectangle changes. Textures hold colour
// premultiplied by alpha; vertex colours are plain.
#include <string>
#include <vector>

#include "GlProgram.h"
#include "engine/math/Math.h"

namespace app {

class Batch2D {
public:
    struct Vertex {
        float x, y, u, v;
        float r, g, b, a;
    };

    Batch2D() = default;
    ~Batch2D();
    Batch2D(const Batch2D&) = delete;
    Batch2D& operator=(const Batch2D&) = delete;

    bool init(std::string& error);
    void begin(int width, int height);
    void end();

    // 0 draws with plain white (the colour alone).
    void setTexture(unsigned texture);
    // Pixels outside the rectangle are not drawn; an empty one clips nothing.
    void setClip(float x, float y, float width, float height);
    void clearClip();

    // An axis-aligned rectangle with texture coordinates u0,v0 at the lower-left corner.
    void quad(float x, float y, float w, float h, float u0, float v0, float u1, float v1, const eng::Vec4& color);
    void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    unsigned whiteTexture() const { return white_; }

private:
    void flush();

    GlProgram program_;
    int uScreen_ = -1;
    unsigned vao_ = 0, buffer_ = 0, white_ = 0;
    unsigned texture_ = 0;
    std::vector<Vertex> vertices_;
    int width_ = 0, height_ = 0;
    bool clipping_ = false;
};

}  // namespace app
