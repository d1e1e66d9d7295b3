#pragma once
// RectTransform: the layout rectangle of a UI element, placed relative to its parent's rectangle
// by anchors, pivot, anchored position and size, on the 1280x720 reference canvas. Canvas units:
// origin at the bottom-left corner of the canvas, x right, y up. The object's Transform keeps
// the scale (localScale); its localPosition is not used for layout.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

class Canvas;

// An axis-aligned rectangle: lower-left corner plus size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 min() const { return {x, y}; }
    Vec2 max() const { return {x + width, y + height}; }
    Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vec2 size() const { return {width, height}; }
    // Edges included, so neighbouring rectangles both contain the shared edge.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
public:
    // Fractions of the parent's rectangle: (0,0) lower-left, (1,1) upper-right.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    // The point of this rectangle that the anchored position places, as fractions of its size.
    Vec2 pivot{0.5f, 0.5f};
    // The pivot's offset from the anchor reference point (the pivot-weighted point between the anchors).
    Vec2 anchoredPosition{0.0f, 0.0f};
    // The size beyond the distance between the anchors (the full size when the anchors meet).
    Vec2 sizeDelta{100.0f, 100.0f};

    // Edge offsets from the anchors: lower-left corner from anchorMin, upper-right from anchorMax.
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1.0f) - pivot); }
    void setOffsetMin(Vec2 v);
    void setOffsetMax(Vec2 v);
    // Both anchors at once, and the stretch-to-fill shorthand (anchors 0..1, offsets 0).
    void setAnchors(Vec2 min, Vec2 max) { anchorMin = min; anchorMax = max; }
    void stretchToFill();

    // The rectangle in its own space, relative to the pivot (unscaled): x = -pivot.x * width.
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets sizeDelta so that the width / height becomes `size` (parent size taken into account).
    void setSizeWithCurrentAnchors(int axis, float size);

    // The rectangle on the reference canvas (parents' scales applied).
    Rect canvasRect() const;
    // Where the pivot lies on the reference canvas, and the combined scale of this element.
    Vec2 canvasPivot() const;
    Vec2 canvasScale() const;
    // Canvas point <-> point in this element's own space (relative to its pivot, unscaled).
    Vec2 canvasToLocal(Vec2 canvasPoint) const;
    Vec2 localToCanvas(Vec2 localPoint) const;

    // Position of the pivot relative to the parent's pivot, in the parent's units (what an
    // engine calls localPosition for UI elements). Setting it moves anchoredPosition.
    Vec3 localPosition() const;
    void setLocalPosition(const Vec3& p);

    // The root canvas this element draws on, or null outside any canvas.
    Canvas* rootCanvas() const;
    // The parent's rectangle in the parent's own space; the reference canvas for a root.
    Rect parentRect() const;

private:
    friend class Canvas;
    struct Placement {
        Vec2 pivot;  // canvas units
        Vec2 scale;  // combined
        Rect local;  // own rectangle relative to the pivot, unscaled
    };
    Placement place() const;
};

}  // namespace eng
