#include "content/ads/AdsContent.h"

namespace yb::content {

void installAdStandIn(eng::World&) {}

}  // namespace yb::content
