/*
 * Connects the game to the platform's games service for sign-in, scores and achievements. One
 * instance lives on across the run and signs in at start; its flags sit in the world, where the
 * service's callbacks can reach them without this component. Unlocked achievements are remembered
 * in the prefs, so they are not reported twice.
 */
#include "game/retention/LeaderBoardController.h"

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "game/core/LongLivedManager.h"

namespace yb {

namespace {
eng::GamesService& service(eng::World& world) { return *eng::PlatformServices::of(world).games; }
}  // namespace

LeaderBoardController::Flags& LeaderBoardController::flags(eng::World& world) { return world.state<Flags>(); }

void LeaderBoardController::awake() {
    if (!registerLongLived<LeaderBoardController>(*this, nullptr, DuplicateRemoval::EndOfFrame)) return;
    flags(world()).once_called = true;
}

void LeaderBoardController::start() {
    if (!flags(world()).is_login) login_user();
}

void LeaderBoardController::login_user() {
    eng::World& w = world();
    service(w).authenticate([&w](bool ok) { flags(w).is_login = ok; });
}

void LeaderBoardController::submit_scores(int64_t score) {
    eng::World& w = world();
    service(w).reportScore(score, leaderBoardID, [&w](bool ok) {
        if (ok) flags(w).test_flag = true;
    });
}

void LeaderBoardController::show_leads() {
    // The flag is read again after the login attempt, so the leaderboard opens in this same call
    // if the service answered at once.
    if (!flags(world()).is_login) login_user();
    if (flags(world()).is_login) service(world()).show(eng::GamesServiceView::Leaderboard);
}

void LeaderBoardController::show_ach() {
    if (!flags(world()).is_login) login_user();
    service(world()).show(eng::GamesServiceView::Achievements);
}

void LeaderBoardController::unlockAchievement(int32_t no) {
    eng::World& w = world();
    const std::string key = UnlockedPrefix + std::to_string(no);
    // Checked before the index, so an achievement already marked ends here without contacting the
    // service.
    if (w.prefs().getInt(key, 0) == UnlockedMark) {
        w.log().info("Play Services :: Achievement Unlocked");
        return;
    }
    if (no < 0 || no >= static_cast<int32_t>(achievementsArray.size())) {
        w.log().warning("games service: no achievement id set for index " + std::to_string(no));
        return;
    }
    // The mark is stored after the service confirms, so a failed report is tried again at the next
    // unlock call. The key is captured by copy because the answer may come after this method has
    // returned.
    service(w).reportAchievement(achievementsArray[no], 100.0, [&w, key](bool ok) {
        if (!ok) return;
        w.prefs().setInt(key, UnlockedMark);
        service(w).show(eng::GamesServiceView::Achievements);
    });
}

}  // namespace yb
