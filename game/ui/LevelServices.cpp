/*
 * Stateless forwarding calls: the sound and ads calls look their manager up in the world each
 * time, so a manager that appears or goes away between calls needs no handling by the screens.
 * Sounds and interstitials are silently dropped when their manager is absent, while a rewarded
 * video reports its outcome through the return value. Achievements, tasks and scores are passed on
 * to RetentionReports.
 */
#include "game/ui/LevelServices.h"

#include "engine/audio/AudioSystem.h"
#include "engine/services/Localization.h"
#include "game/ads/ZRAdsManager.h"
#include "game/retention/RetentionReports.h"
#include "game/ui/Languages.h"
#include "game/ui/SoundController.h"

namespace yb {

bool LevelServices::hasSoundPlayer(eng::World& world) { return SoundController::of(world) != nullptr; }

void LevelServices::play(eng::World& world, LevelSound sound) {
    SoundController* player = SoundController::of(world);
    if (!player) return;
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a new LevelSound without a case here.
    switch (sound) {
        case LevelSound::InGameMusic: player->PlayInGameMusic(); return;
        case LevelSound::GameOver: player->PlayGameOver(); return;
        case LevelSound::ButtonClick: player->PlayButtonClick(); return;
        case LevelSound::Star: player->PlayCollectStar(); return;
        case LevelSound::Typewriter: player->PlayTypeWriterSound(); return;
    }
}

// The screens name the sound player's effects; a name it does not know plays through
// PlayGivenSound when a clip of that name is registered.
void LevelServices::playClip(eng::World& world, std::string_view clip) {
    SoundController* player = SoundController::of(world);
    if (!player) return;
    // These three names are matched before the clip table, so a clip registered under one of them
    // is not looked up here.
    if (clip == "StoreProduct") player->PlayStoreProduct();
    else if (clip == "Claim") player->PlayClaimSound();
    else if (clip == "GunCollect") player->PlayGunCollectSound();
    else if (const eng::AudioClip* c = eng::AudioSystem::of(world).clip(clip)) player->PlayGivenSound(c);
}

bool LevelServices::hasAdsManager(eng::World& world) { return ZRAdsManager::of(world) != nullptr; }

void LevelServices::requestInterstitial(eng::World& world, std::string_view screenName) {
    if (ZRAdsManager* ads = ZRAdsManager::of(world)) ads->showInterstitial(screenName);
}

// The receiver runs after this call has returned, when a video ends, so whatever it captures must
// still be usable then.
bool LevelServices::showRewardedVideo(eng::World& world, std::initializer_list<int> types, std::function<void(int)> receiver) {
    return ZRAdsManager::offerRewardedVideo(world, types, std::move(receiver));
}

void LevelServices::refreshTranslations(eng::World& world) {
    // The language must be set first; refreshing before it would redraw the texts in the previous
    // one.
    Languages::applyStored(world);
    eng::Localization::of(world).refreshAll();
}
void LevelServices::showShortText(eng::World& world, std::string_view text) { world.log().info(text); }

void LevelServices::updateAchievement(eng::World& world, int id) { RetentionReports::achievement(world, id); }
void LevelServices::updateTodaysTask(eng::World& world, int id) { RetentionReports::todaysTask(world, id); }
void LevelServices::unlockLeaderboardAchievement(eng::World& world, int id) { RetentionReports::serviceAchievement(world, id); }
void LevelServices::submitScore(eng::World& world, int score) { RetentionReports::submitScore(world, score); }

}  // namespace yb
