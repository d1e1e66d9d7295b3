#include "game/level/LevelServices.h"

#include "game/retention/RetentionReports.h"

namespace yb {

// The sound player, ads manager and localisation are not part of this build yet: their
// requests are skipped, as for a run without those managers.

bool LevelServices::hasSoundPlayer(eng::World&) { return false; }
void LevelServices::play(eng::World&, LevelSound) {}
void LevelServices::playClip(eng::World&, std::string_view) {}

bool LevelServices::hasAdsManager(eng::World&) { return false; }
void LevelServices::requestInterstitial(eng::World&, std::string_view) {}
bool LevelServices::showRewardedVideo(eng::World&, std::initializer_list<int>, std::function<void(int)>) { return false; }

void LevelServices::refreshTranslations(eng::World&) {}
void LevelServices::showShortText(eng::World& world, std::string_view text) { world.log().info(text); }

void LevelServices::updateAchievement(eng::World& world, int id) { RetentionReports::achievement(world, id); }
void LevelServices::updateTodaysTask(eng::World& world, int id) { RetentionReports::todaysTask(world, id); }
void LevelServices::unlockLeaderboardAchievement(eng::World& world, int id) { RetentionReports::serviceAchievement(world, id); }
void LevelServices::submitScore(eng::World& world, int score) { RetentionReports::submitScore(world, score); }

}  // namespace yb
