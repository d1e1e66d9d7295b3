#pragma once
// RenderShape: what a scene object looks like on screen. Plain data read by the desktop
// renderer (the headless runner ignores it): one primitive, sized and coloured, centred on the
// object's transform plus an offset. Flicker and blink effects toggle `visible`; fading effects
// lower the alpha of `color`.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

enum class PrimitiveShape : uint8_t {
    Box,       // size: full extents x, y, z
    Capsule,   // size.x: diameter, size.y: total height (caps included), along the local y axis
    Sphere,    // size: diameters x, y, z (an ellipsoid when they differ)
    Cylinder,  // size.x / size.z: diameters, size.y: height, along the local y axis
    Plane,     // size.x / size.z: extents of a flat quad facing local +y; size.y unused
};

class RenderShape : public Component {
public:
    RenderShape() = default;
    RenderShape(PrimitiveShape s, const Vec3& sz, const Vec4& rgba) : shape(s), size(sz), color(rgba) {}

    PrimitiveShape shape = PrimitiveShape::Box;
    Vec3 size{1.0f};                  // metres, before the transform's scale
    Vec3 offset{0.0f};                // local-space centre, before the transform's scale
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};  // extra rotation of the primitive itself
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // linear RGBA 0..1; alpha < 1 draws blended
    bool visible = true;
    bool unlit = false;               // glows at full colour (sparks, flashes) instead of shading

    // Drawn this frame: visible, enabled on an active object, and not fully transparent.
    bool shouldDraw() const { return visible && color.a > 0.0f && isActiveAndEnabled(); }
    void setAlpha(float a) { color.a = a; }
};

}  // namespace eng
