/*
 * Works out a graphic's visibility on demand from its own colour, its enabled state and its
 * CanvasGroup alpha; nothing is cached here.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace eng {

RectTransform* Graphic::rectTransform() const { return getComponent<RectTransform>(); }

float Graphic::effectiveAlpha() const { return color.a * CanvasGroup::effectiveAlpha(gameObject()); }

bool Graphic::shouldDraw() const { return isActiveAndEnabled() && effectiveAlpha() > 0.0f; }

}  // namespace eng
