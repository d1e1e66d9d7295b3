/*
 * Paints shapes by asking their distance function about pixel centres and turning the answer into
 * coverage. The fills and paste() all end in blend(), which mixes into a float buffer that starts
 * fully transparent and holds colour not multiplied by alpha. The builders return closures that
 * own copies of their inputs, so shapes can be nested and kept. rgba() converts the buffer to
 * premultiplied bytes at the end.
 */
#include "PixelCanvas.h"

#include <algorithm>
#include <cmath>

namespace app {

using eng::Vec2;
using eng::Vec4;

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), Vec4(0.0f)) {}

// Paints the colour over the pixel, weighted by alpha and coverage. There is no bounds check, so
// callers must keep x and y inside the canvas. Opaque red at coverage 0.5 over an empty pixel
// gives pure red with alpha 0.5, not a darkened red.
void PixelCanvas::blend(int x, int y, const Vec4& color, float coverage) {
    if (coverage <= 0.0f) return;
    Vec4& dst = pixels_[static_cast<size_t>(y * width_ + x)];
    const float a = color.a * std::min(coverage, 1.0f);
    const float outA = a + dst.a * (1.0f - a);
    // Both layers are transparent here, and the division below would be by zero.
    if (outA <= 0.0f) return;
    const eng::Vec3 rgb = (eng::Vec3(color) * a + eng::Vec3(dst) * dst.a * (1.0f - a)) / outA;
    dst = Vec4(rgb, outA);
}

// Coverage falls from 1 to 0 across one pixel around the edge: a centre half a pixel inside gives
// 1, on the edge 0.5, half a pixel outside 0.
void PixelCanvas::fill(const Shape& shape, const Vec4& color) {
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            blend(x, y, color, 0.5f - shape(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f)));
}

void PixelCanvas::fillGradient(const Shape& shape, const Vec4& top, const Vec4& bottom, float y0, float y1) {
    for (int y = 0; y < height_; ++y) {
        const float py = static_cast<float>(y) + 0.5f;
        // The span is at least 1 pixel, so equal y0 and y1 do not divide by zero; rows beyond the
        // span take the end colours.
        const float t = std::clamp((py - y0) / std::max(y1 - y0, 1.0f), 0.0f, 1.0f);
        const Vec4 c = top + (bottom - top) * t;
        for (int x = 0; x < width_; ++x) blend(x, y, c, 0.5f - shape(Vec2(static_cast<float>(x) + 0.5f, py)));
    }
}

void PixelCanvas::stroke(const Shape& shape, float thickness, const Vec4& color) {
    const float half = thickness * 0.5f;
    // The absolute distance makes a band centred on the edge: a thickness of 4 reaches 2 pixels to
    // either side.
    fill([shape, half](Vec2 p) { return std::fabs(shape(p)) - half; }, color);
}

void PixelCanvas::paste(const PixelCanvas& picture, Vec2 at, float scale) {
    if (scale <= 0.0f) return;
    // Bilinear samples of the picture, mixed with premultiplied colour so edges keep their hue.
    auto premultiplied = [&](int x, int y) {
        // Samples beyond the picture are transparent, which fades its border smoothly.
        if (x < 0 || y < 0 || x >= picture.width_ || y >= picture.height_) return Vec4(0.0f);
        const Vec4& p = picture.pixels_[static_cast<size_t>(y * picture.width_ + x)];
        return Vec4(eng::Vec3(p) * p.a, p.a);
    };
    // Clipping the target rectangle to this canvas keeps blend() in range when the picture hangs
    // over an edge.
    const int x0 = std::max(0, static_cast<int>(std::floor(at.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(at.y)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(at.x + static_cast<float>(picture.width_) * scale)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(at.y + static_cast<float>(picture.height_) * scale)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Maps the pixel centre back into the picture, in units where whole numbers are texel
            // centres. At scale 2 with at.x 0, pixel 0 gives -0.25: texel -1 at weight 0.25 and
            // texel 0 at 0.75.
            const float sx = (static_cast<float>(x) + 0.5f - at.x) / scale - 0.5f;
            const float sy = (static_cast<float>(y) + 0.5f - at.y) / scale - 0.5f;
            const int ix = static_cast<int>(std::floor(sx));
            const int iy = static_cast<int>(std::floor(sy));
            const float fx = sx - static_cast<float>(ix);
            const float fy = sy - static_cast<float>(iy);
            const Vec4 top = premultiplied(ix, iy) * (1.0f - fx) + premultiplied(ix + 1, iy) * fx;
            const Vec4 bottom = premultiplied(ix, iy + 1) * (1.0f - fx) + premultiplied(ix + 1, iy + 1) * fx;
            const Vec4 c = top * (1.0f - fy) + bottom * fy;
            if (c.a <= 0.0f) continue;
            // blend() expects unmultiplied colour, so alpha is divided out and passed as coverage.
            blend(x, y, Vec4(eng::Vec3(c) / c.a, 1.0f), c.a);
        }
}

std::vector<uint8_t> PixelCanvas::rgba() const {
    std::vector<uint8_t> out;
    out.reserve(pixels_.size() * 4);
    for (const Vec4& p : pixels_) {
        const Vec4 premultiplied(eng::Vec3(p) * p.a, p.a);
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<uint8_t>(std::lround(std::clamp(premultiplied[i], 0.0f, 1.0f) * 255.0f)));
    }
    return out;
}

PixelCanvas::Shape PixelCanvas::circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return glm::length(p - centre) - radius; };
}

PixelCanvas::Shape PixelCanvas::roundedBox(Vec2 centre, Vec2 halfSize, float radius) {
    return [=](Vec2 p) {
        // Measures from the box shrunk by the radius, which rounds the corners. With halfSize (10,
        // 5) and radius 2, a point 10 right of the centre gives q (2, -3) and distance 2 + 0 - 2 =
        // 0.
        const Vec2 q = glm::abs(p - centre) - halfSize + Vec2(radius);
        return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

PixelCanvas::Shape PixelCanvas::segment(Vec2 a, Vec2 b, float radius) {
    return [=](Vec2 p) {
        const Vec2 pa = p - a, ba = b - a;
        // The nearest point's place along the line, held between the ends. The small floor lets a
        // equal b, which gives a circle.
        const float h = std::clamp(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-6f), 0.0f, 1.0f);
        return glm::length(pa - ba * h) - radius;
    };
}

// Keeps the smallest squared distance to an edge and takes one root at the end. Needs at least one
// point, as pts[0] is read first.
PixelCanvas::Shape PixelCanvas::polygon(std::vector<Vec2> points) {
    return [pts = std::move(points)](Vec2 p) {
        float d = glm::dot(p - pts[0], p - pts[0]);
        float sign = 1.0f;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i, ++i) {
            const Vec2 e = pts[j] - pts[i], w = p - pts[i];
            const Vec2 b = w - e * std::clamp(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-6f), 0.0f, 1.0f);
            d = std::min(d, glm::dot(b, b));
            const bool c1 = p.y >= pts[i].y, c2 = p.y < pts[j].y, c3 = e.x * w.y > e.y * w.x;
            // Each edge crossed by a horizontal ray from p flips the sign, so an odd count means
            // inside, whichever way the points wind.
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
        }
        return sign * std::sqrt(d);
    };
}

PixelCanvas::Shape PixelCanvas::star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees, which is up as y runs down. Five points make ten vertices, 36
        // degrees apart, alternating outer and inner.
        const float angle = eng::math::Pi * static_cast<float>(i) / static_cast<float>(points) - eng::math::Pi * 0.5f;
        const float r = (i % 2 == 0) ? outer : inner;
        pts.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
    }
    return polygon(std::move(pts));
}

PixelCanvas::Shape PixelCanvas::ring(Vec2 centre, float radius, float thickness) {
    return [=](Vec2 p) { return std::fabs(glm::length(p - centre) - radius) - thickness * 0.5f; };
}

PixelCanvas::Shape PixelCanvas::unite(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

PixelCanvas::Shape PixelCanvas::subtract(Shape a, Shape b) {
    // Negating b swaps its inside and outside, so only the part of a outside b stays negative.
    return [=](Vec2 p) { return std::max(a(p), -b(p)); };
}

PixelCanvas::Shape PixelCanvas::intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

}  // namespace app
