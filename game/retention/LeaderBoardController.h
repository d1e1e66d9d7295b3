#pragma once
// LeaderBoardController: the games-service front the rest of the game uses. It signs the local
// player in, submits the XP total to the leaderboard, unlocks service achievements by index
// (each at most once: a success is remembered under "achUnlocked_" + index) and opens the
// service's views.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace yb {

class LeaderBoardController : public eng::Component {
public:
    static constexpr const char* UnlockedPrefix = "achUnlocked_";
    static constexpr int32_t UnlockedMark = 2;

    std::string leaderBoardID;
    std::vector<std::string> achievementsArray;  // service achievement ids by index

    // The class-level flags of this front.
    struct Flags {
        bool once_called = false;
        bool is_login = false;
        bool test_flag = false;
    };
    static Flags& flags(eng::World& world);

    void login_user();
    void submit_scores(int64_t score);
    void show_leads();
    void show_ach();
    void unlockAchievement(int32_t no);

    void awake() override;
    void start() override;
};

}  // namespace yb
