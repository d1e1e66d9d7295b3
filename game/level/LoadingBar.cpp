#include "game/level/LoadingBar.h"

namespace yb {

void LoadingBar::setAmount(float value) { amount_ = value; }

}  // namespace yb
