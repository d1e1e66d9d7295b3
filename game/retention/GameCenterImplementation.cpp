/*
 * Passes sign-in, scores and achievements to the platform's games service and logs the answers.
 * start signs in unless that has already happened, and the sign-in result decides whether the two
 * show calls open a view or ask for sign-in again.
 */
#include "game/retention/GameCenterImplementation.h"

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"

namespace yb {

namespace {
eng::GamesService& service(eng::World& world) { return *eng::PlatformServices::of(world).games; }
}  // namespace

// The flags belong to the world rather than to this component, so instances in the same world
// share one sign-in state.
GameCenterImplementation::Flags& GameCenterImplementation::flags(eng::World& world) { return world.state<Flags>(); }

void GameCenterImplementation::awake() { flags(world()).once_called = true; }

void GameCenterImplementation::start() {
    if (!flags(world()).is_login) authenticate();
}

void GameCenterImplementation::authenticate() {
    eng::World& w = world();
    // The callbacks capture the world and not this component, so an answer that comes after the
    // component is gone can still be recorded.
    service(w).authenticate([&w](bool ok) {
        flags(w).is_login = ok;
        if (!ok) {
            w.log().info("Failed to authenticate");
            return;
        }
        w.log().info("Authenticated, checking achievements");
        service(w).loadAchievements([&w](const std::vector<std::string>& ids) {
            if (ids.empty()) w.log().info("Error: no achievements found");
            else w.log().info("Got " + std::to_string(ids.size()) + " achievements");
        });
    });
}

void GameCenterImplementation::submit_scores(int64_t score) {
    eng::World& w = world();
    w.log().info("Reporting score " + std::to_string(score) + " on leaderboard " + leaderBoardID);
    service(w).reportScore(score, leaderBoardID, [&w](bool ok) {
        // One success keeps the flag set, whatever later reports return.
        flags(w).test_flag = flags(w).test_flag || ok;
        w.log().info(ok ? "Reported score successfully" : "Failed to report score");
    });
}

// Without a sign-in this call just asks for one; the leaderboard opens on a later call, once
// is_login is set.
void GameCenterImplementation::show_leads() {
    if (flags(world()).is_login) service(world()).show(eng::GamesServiceView::Leaderboard);
    else authenticate();
}

void GameCenterImplementation::show_ach() {
    if (flags(world()).is_login) service(world()).show(eng::GamesServiceView::Achievements);
    else authenticate();
}

void GameCenterImplementation::reportAchievement(int32_t no) {
    eng::World& w = world();
    if (no < 0 || no >= static_cast<int32_t>(achievementsArray.size())) {
        w.log().info("Failed to report achievement");
        return;
    }
    service(w).reportAchievement(achievementsArray[no], 100.0, [&w](bool ok) {
        w.log().info(ok ? "Successfully reported achievement progress" : "Failed to report achievement");
    });
}

}  // namespace yb
