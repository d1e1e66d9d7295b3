#pragma once
// The long-lived ads manager (with its AdMob adapter), the menu sound player and the
// cross-promotion catalogue, as the first scene places them. A later scene finds them in
// place and adds nothing.
#include "engine/core/World.h"

namespace yb::content {

void placeAdsAndSound(eng::World& world);

// The desktop's full-screen stand-in for ads and the banner strip: hands every shown ad of
// the three networks to an overlay of our own (a house ad with a count-down).
void installAdStandIn(eng::World& world);

}  // namespace yb::content
