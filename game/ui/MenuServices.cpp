#include "game/ui/MenuServices.h"

#include <string>

#include "game/core/Timeline.h"

namespace yb {

// The sound player, ads manager, games service and rate-us controller are not part of this
// build yet: every request is skipped, as for a run without those managers.

void MenuServices::click(eng::World&) {}
void MenuServices::playMainMenuMusic(eng::World&) {}
void MenuServices::stopMusic(eng::World&) {}
void MenuServices::playGiftPopUp(eng::World&) {}

bool MenuServices::hasAdsManager(eng::World&) { return false; }
void MenuServices::requestInterstitial(eng::World&, std::string_view) {}
void MenuServices::showBanner(eng::World&, std::string_view) {}
bool MenuServices::showRewardedVideo(eng::World&, std::initializer_list<int>, std::function<void(int)>) { return false; }
void MenuServices::clearRewardedCallback(eng::World&) {}

bool MenuServices::hasLeaderboard(eng::World&) { return false; }
void MenuServices::showLeaderboards(eng::World&) {}
void MenuServices::showAchievements(eng::World&) {}
void MenuServices::showRateUs(eng::World&, eng::GameObject*) {}

void MenuServices::openLink(eng::World& world, std::string_view url) {
    if (url.empty()) return;
    Timeline::of(world).add("link opened: " + std::string(url));
}

}  // namespace yb
