#pragma once
// Graphic: a visible UI element (image or text) with a colour; the elements pointer events hit.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class RectTransform;
class Canvas;

class Graphic : public Component {
public:
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};  // RGBA 0..1
    // Takes pointer events; a transparent graphic with it set still does (invisible hit areas).
    bool raycastTarget = true;

    void setAlpha(float a) { color.a = a; }
    // The rectangle on the same object; null when the object has none.
    RectTransform* rectTransform() const;
    // Colour alpha times the canvas groups above: what the renderer draws with.
    float effectiveAlpha() const;
    // Enabled on an active object with something to show.
    bool shouldDraw() const;
};

}  // namespace eng
