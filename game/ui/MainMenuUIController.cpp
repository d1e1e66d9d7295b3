/*
 * Button presses arrive here as bound calls or as a string given to ButtonClick, and end in a
 * screen switch through go, a scene load or a call to MenuServices. The language is set in awake
 * so that the refresh in onEnable can draw with it. Opening the menu also schedules the rate-us
 * prompt and, from start, the banner. A rewarded video runs from WatchVideo to OnFinished, which
 * may come much later, and pays into the hub's wallet.
 */
#include "game/ui/MainMenuUIController.h"

#include "engine/core/World.h"
#include "engine/services/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "game/core/Constants.h"
#include "game/ui/Languages.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/ui/CongratsUIController.h"
#include "game/ui/MenuServices.h"
#include "game/ui/UIPopUpManager.h"
#include "game/ui/UIScreensHandler.h"

namespace yb {

namespace {
// The values go into the list given to showRewardedVideo, whose order is the order in which the
// networks are tried.
constexpr int AdMob = 1, VideoNet = 2;  // rewarded video networks
constexpr float ClickPauseSeconds = 0.1f;
}  // namespace

void MainMenuUIController::registerCalls() {
    bindString("ButtonClick", &MainMenuUIController::ButtonClick);
    bind("Play", &MainMenuUIController::Play);
    bind("ExitPressed", &MainMenuUIController::ExitPressed);
    bind("ratePressed", &MainMenuUIController::ratePressed);
    bind("moreGamesPressed", &MainMenuUIController::moreGamesPressed);
    bind("PrivacyPolicyPressed", &MainMenuUIController::PrivacyPolicyPressed);
    bind("settingPressed", &MainMenuUIController::settingPressed);
    bind("InfosPressed", &MainMenuUIController::InfosPressed);
    bind("WatchVideo", &MainMenuUIController::WatchVideo);
    // This call and ShowRateUs are also started by name through invoke, so the strings here and
    // there must stay the same.
    bind("showBanner", &MainMenuUIController::showBanner);
    bind("ShowRateUs", &MainMenuUIController::ShowRateUs);
    bindInt("FuctionDropdown", &MainMenuUIController::FuctionDropdown);
}

void MainMenuUIController::awake() { setLanguage(); }

void MainMenuUIController::onEnable() {
    eng::Localization::of(world()).refreshAll();
    // The "StoreInApp" button sets this flag, and coming back to the menu clears it. As this is
    // onEnable, it happens on each return, and the rate-us prompt is scheduled again too.
    GameController::Instance(world()).shopOpened = false;
    invoke("ShowRateUs", RateUsDelaySeconds);
}

void MainMenuUIController::start() {
    world().time().setTimeScale(1.0f);
    invoke("showBanner", BannerDelaySeconds);
}

void MainMenuUIController::onDisable() {
    if (eng::GameObject* panel = watchAdPanel.get()) panel->setActive(false);
}

void MainMenuUIController::go(int32_t screenId) {
    // The switcher found is kept for later calls; while none is found, the search is repeated on
    // each call and the request has no effect.
    if (!screens) screens = world().findObjectOfType<UIScreensHandler>();
    if (UIScreensHandler* s = screens.get()) s->setScreen(screenId);
}

void MainMenuUIController::ButtonClick(const std::string& act) {
    eng::World& w = world();
    using S = UIScreensHandler;
    if (act == "Play") {
        MenuServices::click(w);
        go(S::LevelSelection);
    } else if (act == "Exit") {
        ExitPressed();
        MenuServices::click(w);
    } else if (act == "Settings") {
        go(S::Settings);
        MenuServices::click(w);
    } else if (act == "StoreInApp") {
        // The flag is raised before the switch, so code that runs as the store screen opens
        // already sees it. "Store" below loads a separate scene instead and leaves the flag alone.
        GameController::Instance(w).shopOpened = true;
        go(S::Store);
        MenuServices::click(w);
    } else if (act == "Store") {
        w.scenes().loadScene("Store");
        MenuServices::click(w);
    } else if (act == "DailyTask" || act == "DailyLogin" || act == "Weapon" || act == "WatchVideoOk" ||
               act == "Achievements" || act == "DailyBonus" || act == "Guns") {
        // "WatchVideoOk" has no test of its own in this chain and takes the final value, MainMenu.
        // A new name has to be added both to the condition above and to the chain, or it would
        // land on MainMenu as well.
        const int32_t target = act == "DailyTask"      ? S::DailyTasks
                               : act == "DailyLogin"   ? S::DailyLogin
                               : act == "Weapon"       ? S::CharacterSelection
                               : act == "Achievements" ? S::Achievements
                               : act == "DailyBonus"   ? S::DailyBonus
                               : act == "Guns"         ? S::Weapons
                                                       : S::MainMenu;
        go(target);
        MenuServices::click(w);
    } else if (act == "WatchVideo") {
        // This only opens the offer panel; the video itself is started by the WatchVideo method.
        if (eng::GameObject* panel = watchAdPanel.get()) panel->setActive(true);
    }
}

// This opens the mission map, whereas the string "Play" given to ButtonClick opens the level
// selection.
void MainMenuUIController::Play() { go(UIScreensHandler::MissionSelection); }

void MainMenuUIController::ExitPressed() {
    MenuServices::click(world());
    go(UIScreensHandler::ExitConfirmation);
}

void MainMenuUIController::ratePressed() { MenuServices::openLink(world(), Constants::settings(world()).RATE_US_LINK); }

void MainMenuUIController::moreGamesPressed() {
    MenuServices::click(world());
    MenuServices::openLink(world(), Constants::settings(world()).MORE_GAMES_LINK);
}

void MainMenuUIController::PrivacyPolicyPressed() {
    MenuServices::click(world());
    MenuServices::openLink(world(), Constants::settings(world()).PRIVACY_POLICY);
}

void MainMenuUIController::settingPressed() { startRoutine(clickThenPause()); }
void MainMenuUIController::InfosPressed() { startRoutine(clickThenPause()); }

eng::Routine MainMenuUIController::clickThenPause() {
    if (Constants::isSoundOn(world())) MenuServices::click(world());
    co_await eng::wait(ClickPauseSeconds);
}

void MainMenuUIController::WatchVideo() {
    eng::World& w = world();
    // The receiver holds a Ref and not a plain this, because the menu may be gone when the video
    // ends; get() then gives null and the result is dropped.
    eng::Ref<MainMenuUIController> self(this);
    auto receiver = [self](int type) {
        if (MainMenuUIController* menu = self.get()) menu->OnFinished(type);
    };
    // False means no network started a video, so the player gets a message instead. The offer
    // panel closes in both cases.
    if (!MenuServices::showRewardedVideo(w, {AdMob, VideoNet, VideoNet}, receiver)) {
        MenuServices::clearRewardedCallback(w);
        if (UIPopUpManager* popUps = UIPopUpManager::of(w)) popUps->NotEnoughText("Video Not Available !!!");
    }
    if (eng::GameObject* panel = watchAdPanel.get()) panel->setActive(false);
}

void MainMenuUIController::OnFinished(int32_t) {
    eng::World& w = world();
    w.log().info(" rewarded video complete main menu");
    // The cash is added before UIUpdate is raised, so listeners that redraw the balance read the
    // new sum. Without a wallet the payment is skipped but the steps after it still run.
    if (StoreManager* wallet = GameController::Instance(w).storeManager.get()) wallet->addCash(VideoCash);
    EventManager::events(w).UIUpdate.raise();
    MenuServices::clearRewardedCallback(w);
    if (UIPopUpManager* popUps = UIPopUpManager::of(w))
        if (CongratsUIController* window = popUps->InitAndGetRewardPopup(); window && window->reward)
            window->reward->text = std::to_string(VideoCash);
}

void MainMenuUIController::setLanguage() {
    eng::World& w = world();
    // On a first start the default is written at once, so later starts find the key. The dropdown
    // position is read separately and falls back to 0.
    if (w.prefs().hasKey(Languages::LanguageKey)) {
        Language = w.prefs().getString(Languages::LanguageKey, Languages::Default);
    } else {
        Language = Languages::Default;
        w.prefs().setString(Languages::LanguageKey, Language);
    }
    Languages::setFacilityLanguage(w, Language);
    eng::Localization::of(w).currentLanguageName = Language;
    change = w.prefs().getInt(Languages::DropdownKey, 0);
    if (eng::Dropdown* d = dropdown.get()) d->setValueWithoutNotify(change);
}

void MainMenuUIController::FuctionDropdown(int32_t value) {
    eng::World& w = world();
    change = value;
    w.prefs().setInt(Languages::DropdownKey, change);
    // With N names, positions 0 to N-1 change the language. Any other value is still stored as the
    // position, but Language stays, and the refresh below redraws in the old language.
    if (change >= 0 && change < static_cast<int32_t>(Languages::names.size())) {
        Language = Languages::names[static_cast<size_t>(change)];
        Languages::setFacilityLanguage(w, Language);
        w.prefs().setString(Languages::LanguageKey, Language);
    }
    if (eng::Dropdown* d = dropdown.get()) d->setValueWithoutNotify(change);
    auto& facility = eng::Localization::of(w);
    facility.currentLanguageName = Language;
    facility.refreshAll();
}

void MainMenuUIController::showBanner() { MenuServices::showBanner(world(), "AdMob"); }

void MainMenuUIController::ShowRateUs() {
    // A menu at the top of the scene has no parent transform, so the pointer is tested before use
    // and null is passed on.
    eng::GameObject* parent = gameObject().transform().parent() ? &gameObject().transform().parent()->gameObject() : nullptr;
    MenuServices::showRateUs(world(), parent);
}

}  // namespace yb
