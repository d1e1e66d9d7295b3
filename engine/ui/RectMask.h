#pragma once
// RectMask: everything below this element is seen, and can be pressed, only inside its
// rectangle (the visible area of a scrolling list). The renderer clips to clipRect().
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class GameObject;

class RectMask : public Component {
public:
    // The canvas rectangle things below are clipped to (the own rectangle).
    Rect clipRect() const;
    // Is a canvas point visible through every enabled mask on go and above it?
    static bool isVisibleThroughMasks(const GameObject& go, Vec2 canvasPoint);
};

}  // namespace eng
