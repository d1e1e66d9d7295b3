/*
 * Keeps command-line overrides apart from the content defaults, so either may be set first.
 */
#include "game/data/DataSettings.h"

namespace yb {

void DataSettings::setMissionsUrl(eng::World& world, std::string url) {
    DataSettings& s = of(world);
    s.override_ = std::move(url);
    // A separate flag lets an empty address override the default too.
    s.hasOverride_ = true;
}

void DataSettings::setRequestTimeout(eng::World& world, double seconds) { of(world).timeoutOverride_ = seconds; }

eng::WebRequestLimits DataSettings::requestLimits() const {
    eng::WebRequestLimits l = limits;
    if (timeoutOverride_ > 0.0) l.timeoutSeconds = timeoutOverride_;
    return l;
}

}  // namespace yb
