#include "game/data/DataSettings.h"

namespace yb {

void DataSettings::setMissionsUrl(eng::World& world, std::string url) {
    DataSettings& s = of(world);
    s.override_ = std::move(url);
    s.hasOverride_ = true;
}

}  // namespace yb
