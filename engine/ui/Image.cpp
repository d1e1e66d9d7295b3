/*
 * Clamps the fill when it is set: 1.3 becomes 1.
 */
#include "engine/ui/Image.h"

#include "engine/math/Math.h"

namespace eng {

void Image::setFillAmount(float amount) { fillAmount_ = math::clamp01(amount); }

}  // namespace eng
