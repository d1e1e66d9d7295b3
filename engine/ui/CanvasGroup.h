#pragma once
// CanvasGroup: fades, disables or makes click-through a whole subtree at once. Groups multiply
// down the hierarchy until one that ignores its parents.
#include "engine/core/Component.h"

namespace eng {

class GameObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;          // 0..1, multiplied into every graphic below
    bool interactable = true;    // false: buttons, sliders and the like below do not react
    bool blocksRaycasts = true;  // false: graphics below are invisible to pointer events
    bool ignoreParentGroups = false;

    void setAlpha(float a);

    // What the groups on `go` and its ancestors add up to (enabled groups only).
    static float effectiveAlpha(const GameObject& go);
    static bool effectiveInteractable(const GameObject& go);
    static bool effectiveBlocksRaycasts(const GameObject& go);
};

}  // namespace eng
