#pragma once
// GameCenterImplementation: a second games-service front with the same operations as the
// leaderboard controller, writing what the service answers to the log. No other part of the
// game calls it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace yb {

class GameCenterImplementation : public eng::Component {
public:
    std::string leaderBoardID;
    std::vector<std::string> achievementsArray;

    struct Flags {
        bool once_called = false;
        bool is_login = false;
        bool test_flag = false;
    };
    static Flags& flags(eng::World& world);

    void authenticate();
    void submit_scores(int64_t score);
    void show_leads();
    void show_ach();
    void reportAchievement(int32_t no);

    void awake() override;
    void start() override;
};

}  // namespace yb
