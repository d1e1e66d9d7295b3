#pragma once
// Batched 2D drawing in window pixels (origin bottom-left, y up): textured, tinted triangles.
// A frame's triangles go up in one buffer at end(), then run as one draw per change of
// texture or clip rectangle. Textures hold colour premultiplied by alpha; vertex colours are plain.
// A plain opaque rectangle over the whole screen hides all before it: that is dropped, and the
// rectangle becomes the colour the screen is cleared to (software rendering pays per pixel).
// A plain see-through rectangle over the whole screen (a veil: a fade, a red glow) is not drawn
// either when it can be folded into what lies under it: the scene (`sceneVeil`), the clear colour,
// and, for a black one, the colours of the triangles before it.
#include <string>
#include <vector>

#include "GlProgram.h"
#include "Veil.h"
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

    // 0 draws with plain white (the colour alone). A texture drawn texel for pixel (same size,
    // on whole pixels, unturned) may say so: it is then sampled without filtering, which looks
    // the same and costs software rendering much less per pixel.
    void setTexture(unsigned texture, bool texelForPixel = false);
    // Pixels outside the rectangle are not drawn; an empty one clips nothing.
    void setClip(float x, float y, float width, float height);
    void clearClip();

    // A turn (and shift) of what is drawn: x' = a x + b y + tx, y' = c x + d y + ty.
    struct Affine {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;
        // This one after turning by `radians` counter-clockwise about `centre`.
        Affine turnedAbout(eng::Vec2 centre, float radians) const;
        bool isIdentity() const { return a == 1.0f && b == 0.0f && c == 0.0f && d == 1.0f && tx == 0.0f && ty == 0.0f; }
    };
    // Applies to what follows. Clip rectangles stay upright.
    void setTransform(const Affine& t) { transform_ = t; }
    bool turned() const { return !transform_.isIdentity(); }

    // A rectangle with texture coordinates u0,v0 at the lower-left corner.
    void quad(float x, float y, float w, float h, float u0, float v0, float u1, float v1, const eng::Vec4& color);
    void triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    unsigned whiteTexture() const { return white_; }
    // Whether this frame's drawing hides the whole screen (so what lies under it need not be drawn).
    bool coversScreen() const { return covered_; }
    // What this frame's veils do to the scene drawn under the 2D layer.
    const Veil& sceneVeil() const { return sceneVeil_; }

private:
    struct Command {
        unsigned texture;
        bool unfiltered;
        bool clip;
        int clipX, clipY, clipW, clipH;
        size_t first, count;  // vertices
    };
    Command& current();
    Vertex turned(Vertex v) const;
    bool plainOverScreen(float x, float y, float w, float h) const;
    bool foldVeil(const eng::Vec4& color);

    GlProgram program_, plain_;
    int uScreen_ = -1, uPlainScreen_ = -1;
    unsigned vao_ = 0, buffer_ = 0, white_ = 0, nearest_ = 0;
    unsigned texture_ = 0;
    bool texelForPixel_ = false;
    std::vector<Vertex> vertices_;
    std::vector<Command> commands_;
    int width_ = 0, height_ = 0;
    bool clipping_ = false;
    int clip_[4] = {};
    Affine transform_;
    bool covered_ = false;
    eng::Vec4 cover_{};
    Veil sceneVeil_;
};

}  // namespace app
