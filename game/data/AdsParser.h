#pragma once
// AdsParser: the ad code of each screen, from the "Ads" section of the missions file. The codes
// use the same -1 / 0 / 1 values as the interstitial decision.
#include <cstdint>

namespace eng {
class Log;
}

namespace yb {

class ZRMap;

class AdsParser {
public:
    int32_t MainMenu = -1;
    int32_t LevelSelection = -1;
    int32_t MissionSelection = -1;
    int32_t StoreSelection = -1;
    int32_t LoadingGamePlay = 0;
    int32_t Pause = 0;
    int32_t GameOver = 1;
    int32_t LevelClear = 1;
    int32_t Replay = 0;
    int32_t Next = 0;
    int32_t Exit = 0;
    int32_t Home = 0;

    // Takes each key the map holds; a value that is not an integer gives -1. Null map: one log
    // line and every code kept.
    void SetInitials(const ZRMap* ads, eng::Log& log);
};

}  // namespace yb
