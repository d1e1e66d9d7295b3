#pragma once
// AudioItem: one named sound of the fight's sound player: a few interchangeable clips (one is
// picked at random per play), a volume, a loop flag and a minimum gap between positioned plays.
#include <string>
#include <vector>

namespace yb {

struct AudioItem {
    std::string name;
    float volume = 1.0f;
    float MinTimeBetweenCall = 0.0f;  // seconds of game time
    bool loop = false;
    std::vector<std::string> clip;    // names of registered sound clips, at least one
    // Game time of the last positioned play; far in the past so the first play always sounds.
    float lastTimePlayed = -1.0e9f;
};

}  // namespace yb
