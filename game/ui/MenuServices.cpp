#include "game/ui/MenuServices.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/retention/LeaderBoardController.h"
#include "game/retention/RateUsController.h"

namespace yb {

// The sound player and ads manager are not part of this build yet: their requests are
// skipped, as for a run without those managers.

void MenuServices::click(eng::World&) {}
void MenuServices::playMainMenuMusic(eng::World&) {}
void MenuServices::stopMusic(eng::World&) {}
void MenuServices::playGiftPopUp(eng::World&) {}

bool MenuServices::hasAdsManager(eng::World&) { return false; }
void MenuServices::requestInterstitial(eng::World&, std::string_view) {}
void MenuServices::showBanner(eng::World&, std::string_view) {}
bool MenuServices::showRewardedVideo(eng::World&, std::initializer_list<int>, std::function<void(int)>) { return false; }
void MenuServices::clearRewardedCallback(eng::World&) {}

bool MenuServices::hasLeaderboard(eng::World& world) { return world.findObjectOfType<LeaderBoardController>() != nullptr; }

void MenuServices::showLeaderboards(eng::World& world) {
    if (auto* board = world.findObjectOfType<LeaderBoardController>()) board->show_leads();
}

void MenuServices::showAchievements(eng::World& world) {
    if (auto* board = world.findObjectOfType<LeaderBoardController>()) board->show_ach();
}

void MenuServices::showRateUs(eng::World& world, eng::GameObject* parent) {
    if (RateUsController* rateUs = GameController::Instance(world).rateUsController.get()) rateUs->showWindow(parent);
}

void MenuServices::openLink(eng::World& world, std::string_view url) {
    if (url.empty()) return;
    Timeline::of(world).add("link opened: " + std::string(url));
    eng::PlatformServices::of(world).urls->open(std::string(url));
}

}  // namespace yb
