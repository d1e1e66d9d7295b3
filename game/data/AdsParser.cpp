/*
 * Overlays the codes found in a map on the current field values, through a table that pairs each
 * key with its field.
 */
#include "game/data/AdsParser.h"

#include "engine/services/Log.h"
#include "game/data/ZRMap.h"

namespace yb {

void AdsParser::SetInitials(const ZRMap* ads, eng::Log& log) {
    if (!ads) {
        log.warning("ads :: constructor : ads map is null");
        return;
    }
    constexpr int32_t notAnInteger = -1;
    const std::pair<const char*, int32_t*> codes[] = {
        {"MainMenu", &MainMenu},         {"Exit", &Exit},   {"LevelSelection", &LevelSelection},
        {"MissionSelection", &MissionSelection}, {"StoreSelection", &StoreSelection},
        {"LoadingGamePlay", &LoadingGamePlay},   {"Pause", &Pause}, {"GameOver", &GameOver},
        {"LevelClear", &LevelClear},     {"Replay", &Replay}, {"Next", &Next}, {"Home", &Home},
    };
    // A missing key leaves its field alone: Pause stays 0 when absent, but turns to -1 when
    // present without an integer.
    for (auto [key, field] : codes)
        if (ads->ContainsProperty(key)) *field = ads->GetIntValueForKey(key, notAnInteger);
}

}  // namespace yb
