#include "game/level/LevelServices.h"

namespace yb {

// The sound player, ads manager, localisation, achievements, daily tasks and leaderboard are
// not part of this build yet: every request is skipped, as for a run without those managers.

bool LevelServices::hasSoundPlayer(eng::World&) { return false; }
void LevelServices::play(eng::World&, LevelSound) {}
void LevelServices::playClip(eng::World&, std::string_view) {}

bool LevelServices::hasAdsManager(eng::World&) { return false; }
void LevelServices::requestInterstitial(eng::World&, std::string_view) {}
bool LevelServices::showRewardedVideo(eng::World&, std::initializer_list<int>, std::function<void(int)>) { return false; }

void LevelServices::refreshTranslations(eng::World&) {}
void LevelServices::showShortText(eng::World& world, std::string_view text) { world.log().info(text); }

void LevelServices::updateAchievement(eng::World&, int) {}
void LevelServices::updateTodaysTask(eng::World&, int) {}
void LevelServices::unlockLeaderboardAchievement(eng::World&, int) {}
void LevelServices::submitScore(eng::World&, int) {}

}  // namespace yb
