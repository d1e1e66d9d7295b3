/*
 * Menu screens call these functions without knowing whether a manager exists: each one looks its
 * manager up at the moment of the call and does nothing when there is none. The has functions let
 * a screen ask beforehand. Sound and ads managers come from their own of lookups, the leaderboard
 * from a search of the world, and the rate-us controller from a reference in the hub.
 */
#include "game/ui/MenuServices.h"

#include <string>

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "game/ads/ZRAdsManager.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/retention/LeaderBoardController.h"
#include "game/retention/RateUsController.h"
#include "game/ui/SoundController.h"

namespace yb {

void MenuServices::click(eng::World& world) {
    if (SoundController* sound = SoundController::of(world)) sound->PlayButtonClick();
}

void MenuServices::playMainMenuMusic(eng::World& world) {
    if (SoundController* sound = SoundController::of(world)) sound->PlayMainMenuMusic();
}

void MenuServices::stopMusic(eng::World& world) {
    if (SoundController* sound = SoundController::of(world)) sound->StopMusic();
}

void MenuServices::playGiftPopUp(eng::World& world) {
    if (SoundController* sound = SoundController::of(world)) sound->PlayGiftPopUp();
}

void MenuServices::playClaimSound(eng::World& world) {
    if (SoundController* sound = SoundController::of(world)) sound->PlayClaimSound();
}

bool MenuServices::hasAdsManager(eng::World& world) { return ZRAdsManager::of(world) != nullptr; }

void MenuServices::requestInterstitial(eng::World& world, std::string_view screenName) {
    if (ZRAdsManager* ads = ZRAdsManager::of(world)) ads->showInterstitial(screenName);
}

void MenuServices::showBanner(eng::World& world, std::string_view network) {
    if (ZRAdsManager* ads = ZRAdsManager::of(world)) ads->ShowBanner(network);
}

// A false result means no video was started, so the caller has to tell the player itself.
bool MenuServices::showRewardedVideo(eng::World& world, std::initializer_list<int> types, std::function<void(int)> receiver) {
    return ZRAdsManager::offerRewardedVideo(world, types, std::move(receiver));
}

void MenuServices::clearRewardedCallback(eng::World& world) {
    // The manager has one callback slot, so this drops whichever receiver is stored, no matter
    // which screen set it.
    if (ZRAdsManager* ads = ZRAdsManager::of(world)) ads->rewardedVideoCB = nullptr;
}

bool MenuServices::hasLeaderboard(eng::World& world) { return world.findObjectOfType<LeaderBoardController>() != nullptr; }

void MenuServices::showLeaderboards(eng::World& world) {
    if (auto* board = world.findObjectOfType<LeaderBoardController>()) board->show_leads();
}

void MenuServices::showAchievements(eng::World& world) {
    if (auto* board = world.findObjectOfType<LeaderBoardController>()) board->show_ach();
}

// The parent may be null; the main menu passes null when it has no parent of its own.
void MenuServices::showRateUs(eng::World& world, eng::GameObject* parent) {
    if (RateUsController* rateUs = GameController::Instance(world).rateUsController.get()) rateUs->showWindow(parent);
}

void MenuServices::openLink(eng::World& world, std::string_view url) {
    // An empty address stops here, before the timeline entry, so the timeline lists only links
    // that were handed to the platform. The entry is written before the link opens.
    if (url.empty()) return;
    Timeline::of(world).add("link opened: " + std::string(url));
    eng::PlatformServices::of(world).urls->open(std::string(url));
}

}  // namespace yb
