#pragma once
// Canvas: the root of a UI tree. Its rectangle is the reference canvas of 1280x720 units, grown
// along one axis to the screen's aspect ratio (the reference area stays centred), so that
// full-size elements and edge anchors reach the window's edges at any aspect ratio. The desktop
// renderer and the event system map it onto the window with the same viewport, so what is drawn
// is what is hit. Root canvases draw in ascending sortingOrder (higher on top);
// inside a canvas, elements draw in hierarchy order (later siblings on top of earlier ones).
// EventSystem::canvasesInDrawOrder gives the order both the renderer and hit testing use.
// A Canvas below another canvas is laid out like any element and draws with its root.
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// How the reference canvas is fitted into a screen of another size.
enum class CanvasScaleMode : uint8_t {
    Fit,      // uniform scale, centred; the root rectangle grows to cover the bars
    Stretch,  // each axis scaled on its own, filling the screen
};

// Screen pixels = offset + canvas units * scale (both origin bottom-left, y up).
struct CanvasViewport {
    Vec2 offset{0.0f};
    Vec2 scale{1.0f};
    Vec2 canvasToScreen(Vec2 c) const { return offset + c * scale; }
    Vec2 screenToCanvas(Vec2 s) const { return (s - offset) / scale; }
};

class Canvas : public Component {
public:
    static constexpr float ReferenceWidth = 1280.0f;   // canvas units
    static constexpr float ReferenceHeight = 720.0f;   // canvas units
    static Rect referenceRect() { return {0.0f, 0.0f, ReferenceWidth, ReferenceHeight}; }
    // A root canvas's rectangle on a screen of that size: the reference rectangle grown to the
    // screen's aspect ratio around its centre (the reference rectangle itself for a 16:9 screen).
    static Rect rootRect(int screenWidth, int screenHeight);

    int sortingOrder = 0;
    CanvasScaleMode scaleMode = CanvasScaleMode::Fit;

    // The mapping of this canvas onto a screen of the given size in pixels.
    CanvasViewport viewport(int screenWidth, int screenHeight) const;
    static CanvasViewport viewportFor(CanvasScaleMode mode, int screenWidth, int screenHeight);

    // True for a canvas with no canvas above it: it draws and takes pointer events itself.
    bool isRootCanvas() const;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
