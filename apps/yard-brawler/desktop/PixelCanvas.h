#pragma once
// A small RGBA picture painted by code with anti-aliased shapes (distance fields): the
// desktop client's way of drawing the pictures the content names, with no image files.
// Coordinates in pixels, origin top-left, y down; colours RGBA 0..1, painted over.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace app {

class PixelCanvas {
public:
    // Signed distance in pixels from a point to a shape's edge, negative inside.
    using Shape = std::function<float(eng::Vec2)>;

    PixelCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void fill(const Shape& shape, const eng::Vec4& color);
    // A colour running from `top` at y0 to `bottom` at y1, inside the shape.
    void fillGradient(const Shape& shape, const eng::Vec4& top, const eng::Vec4& bottom, float y0, float y1);
    // An outline of `thickness` pixels along the shape's edge.
    void stroke(const Shape& shape, float thickness, const eng::Vec4& color);
    // Paints `picture` over this one, scaled by `scale`, its top-left corner at `at`.
    void paste(const PixelCanvas& picture, eng::Vec2 at, float scale);
    // Bytes R, G, B, A per pixel, top row first, colour premultiplied by alpha (so filtered
    // edges do not darken).
    std::vector<uint8_t> rgba() const;

    // Shape builders.
    static Shape circle(eng::Vec2 centre, float radius);
    static Shape roundedBox(eng::Vec2 centre, eng::Vec2 halfSize, float radius);
    static Shape segment(eng::Vec2 a, eng::Vec2 b, float radius);  // a thick line with round ends
    static Shape polygon(std::vector<eng::Vec2> points);           // any simple polygon
    static Shape star(eng::Vec2 centre, float outer, float inner, int points);
    static Shape ring(eng::Vec2 centre, float radius, float thickness);
    static Shape unite(Shape a, Shape b);
    static Shape subtract(Shape a, Shape b);
    static Shape intersect(Shape a, Shape b);

private:
    void blend(int x, int y, const eng::Vec4& color, float coverage);

    int width_, height_;
    std::vector<eng::Vec4> pixels_;
};

}  // namespace app
