// Settings switches and slider, and the pop-ups: message bars with their stay time, the toast,
// the reward windows and the watch-a-video panel.
#include <memory>

#include "MenuFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/DesktopSettings.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/ui/AnimatedText.h"
#include "game/ui/CongratsUIController.h"
#include "game/ui/NotEnoughCreditUI.h"
#include "game/ui/PopUpBase.h"
#include "game/ui/RewardpopupUIController.h"
#include "game/ui/SettingsUIController.h"
#include "game/ui/TopBarUiController.h"
#include "game/ui/UIPopUpManager.h"

using namespace yb;
using menu_tests::MenuTest;

namespace {

TEST_F(MenuTest, SettingsFirstRunWritesBothSwitchesOnAndTheyFlipTheStoredValues) {
    openMenu();
    run("press Settings\nexpect-screen 3\n");
    auto& prefs = world().prefs();
    // The fallback of -1 tells a stored 0 from a missing entry. In these switches 0 means on and 1
    // means off, and the same number picks the sprite.
    EXPECT_EQ(prefs.getInt("music", -1), 0);
    EXPECT_EQ(prefs.getInt("sound", -1), 0);
    auto* ui = world().findObjectOfType<SettingsUIController>();
    EXPECT_EQ(ui->Music->sprite, ui->onOffSprite[0]);
    EXPECT_EQ(ui->Sound->sprite, ui->onOffSprite[0]);
    EXPECT_FLOAT_EQ(ui->sensitivitySlider->value(), 0.5f) << "no stored sensitivity";

    run("press Music\n");
    EXPECT_EQ(prefs.getInt("music", -1), 1);
    EXPECT_EQ(ui->Music->sprite, ui->onOffSprite[1]);
    // The second press on Music brings back 0, while Sound goes to 1: the two switches don't
    // affect each other.
    run("press Music\npress Sound\n");
    EXPECT_EQ(prefs.getInt("music", -1), 0);
    EXPECT_EQ(prefs.getInt("sound", -1), 1);
    EXPECT_EQ(ui->Sound->sprite, ui->onOffSprite[1]);

    ui->sensitivitySlider->setValue(0.7f);
    // The stored sensitivity lies 0.5 above the slider: 0.7 is kept as 1.2. Code that reads the
    // preference must not take it for the slider's position.
    EXPECT_FLOAT_EQ(prefs.getFloat("sensitivity", 0.0f), 1.2f);
    run("press Back\nexpect-screen 0\n");
}

TEST_F(MenuTest, EscapeWhileChoosingAFightKeyCancelsTheChoiceAndStaysOnTheSettings) {
    openMenu();
    // From the press on Key Punch on, the panel waits for a key, and Escape ends that wait instead
    // of becoming the new punch key or leaving the screen.
    run("press Settings\npress Desktop\npress Key Punch\nexpect press a key\n"
        "key Escape\nexpect-screen 3\n");
    EXPECT_TRUE(shown("MainMenu/Screens/Settings/DesktopPanel")) << "the one press only cancelled the choice";
    EXPECT_EQ(DesktopSettings::key(world(), FightAction::Punch), DesktopSettings::defaultKey(FightAction::Punch));
    run("key Escape\nexpect-screen 0\n");  // no key is being chosen now: back as usual
}

TEST_F(MenuTest, MessageBarStaysItsTimeAndCancelHidesItASecondLater) {
    openMenu();
    auto* popUps = UIPopUpManager::of(world());
    ASSERT_NE(popUps, nullptr);
    auto record = std::make_shared<PopUpBase>();
    record->title = "";
    record->description = "Saved!";
    record->isCancelBtn = true;
    // The bar starts to leave after these 2 s and needs one more to vanish, hence the checks at
    // 2.9 s and 3.1 s.
    record->screenStayTime = 2.0f;
    popUps->ShowPopUp("MediumPopUp", record);
    run("expect Saved!\n");
    EXPECT_FALSE(shown("PopUpHost/MediumPopUp/Title")) << "an empty title hides its line";
    EXPECT_TRUE(shown("PopUpHost/MediumPopUp/Cancel"));
    seconds(2.9f);
    EXPECT_TRUE(shown("PopUpHost/MediumPopUp"));
    seconds(0.2f);
    EXPECT_FALSE(shown("PopUpHost/MediumPopUp")) << "gone 3 s after it opened";

    // No stay time is set here, so the bar is left to the Cancel button.
    auto question = std::make_shared<PopUpBase>();
    question->title = "Sure?";
    question->description = "Really?";
    question->isCancelBtn = true;
    popUps->ShowPopUp("MediumPopUp", question);
    run("press Cancel\n");
    EXPECT_TRUE(logged("ActionCancel"));
    // Cancel reports at once but hides late: the bar is still there now and gone after a little
    // more than one second.
    EXPECT_TRUE(shown("PopUpHost/MediumPopUp"));
    seconds(1.05f);
    EXPECT_FALSE(shown("PopUpHost/MediumPopUp"));
}

TEST_F(MenuTest, ToastsRiseFromThePointerAndLiveEightTenthsOfASecond) {
    openMenu();
    auto* popUps = UIPopUpManager::of(world());
    run("press Missions\n");  // the pointer now rests over that button
    // The reference turns false once its object is destroyed, which is how the checks below see
    // the end of a toast.
    eng::Ref<AnimatedText> first = popUps->NotEnoughText("Video Not Available !!!");
    ASSERT_TRUE(first);
    const eng::Vec2 start = first->gameObject().getComponent<eng::RectTransform>()->anchoredPosition;
    EXPECT_NEAR(start.x, 300.0f, 1.0f);
    EXPECT_NEAR(start.y, 10.0f, 1.0f) << "the point of the host under the pointer";
    seconds(0.5f);
    // Started half a second after the first, so both live at once and each must keep its own time.
    eng::Ref<AnimatedText> second = popUps->NotEnoughText("Not Enough cash");
    EXPECT_GT(first->gameObject().getComponent<eng::RectTransform>()->anchoredPosition.y, start.y);
    // The first toast is now 0.5 + 0.35 = 0.85 s old, past its 0.8 s, and the second only 0.35 s.
    // The next half second brings that one to 0.85 s too.
    seconds(0.35f);
    EXPECT_FALSE(first) << "the first is gone";
    EXPECT_TRUE(second);
    seconds(0.5f);
    EXPECT_FALSE(second);
}

TEST_F(MenuTest, VideoRewardsPayAndShowTheirAmount) {
    openMenu();
    auto* wallet = GameController::Instance(world()).storeManager.get();
    ASSERT_NE(wallet, nullptr);
    const int before = wallet->GetTotalCashCount();
    // Calls the handler for a finished video directly, as no video can be played here. In the top
    // bar the argument 2 pays 500; the cash window's handler below pays 100 for 1.
    world().findObjectOfType<TopBarUiController>()->OnFinished(2);
    run("expect CONGRATULATIONS\nexpect 500\n");
    EXPECT_EQ(wallet->GetTotalCashCount(), before + 500);
    auto* cash = world().find("MainMenu/TopBar/Cash")->getComponent<eng::Text>();
    EXPECT_EQ(cash->text, std::to_string(before + 500)) << "the top bar heard of it";
    // Closes the first reward window, so the search at the end can only find the one opened by the
    // second reward.
    run("press OK\n");

    auto* window = UIPopUpManager::of(world())->InitNotEnoughCashPopUp();
    ASSERT_NE(window, nullptr);
    window->RewardedVideoCB(1);
    frames(1);
    // Both rewards add up on the starting balance: 500 + 100.
    EXPECT_EQ(wallet->GetTotalCashCount(), before + 600);
    EXPECT_FALSE(world().findObjectOfType<NotEnoughCreditUI>()) << "replaced by the reward window";
    EXPECT_EQ(world().findObjectOfType<CongratsUIController>()->reward->text, "100");
}

TEST_F(MenuTest, WithoutVideosTheOfferSaysSoAndPaysNothing) {
    openMenu();
    const int before = GameController::Instance(world()).storeManager->GetTotalCashCount();
    // Watch closes the offer even though no video is there; the toast is the only answer and the
    // balance stays.
    run("press FREE CASH\nexpect Watch a short video\npress Watch\nexpect Video Not Available !!!\n");
    EXPECT_FALSE(shown("MainMenu/Screens/MainMenu/WatchAdPanel"));
    EXPECT_EQ(GameController::Instance(world()).storeManager->GetTotalCashCount(), before);
}

TEST_F(MenuTest, BackKeyOverTheVideoOfferClosesItAndOpensTheExitQuestion) {
    openMenu();
    // The offer does not use up the key: the same press leads from screen 0 to the exit question,
    // 4. The next press returns to 0, where the offer must not reappear.
    run("press FREE CASH\nkey Escape\nexpect-screen 4\n");
    run("key Escape\nexpect-screen 0\n");
    EXPECT_FALSE(shown("MainMenu/Screens/MainMenu/WatchAdPanel"));
}

TEST_F(MenuTest, RewardPopUpThatEndsInTheMenuGoesBackHalfASecondAfterOpening) {
    openMenu();
    // Starts away from the main menu, as the way back could not be seen from there.
    screens().setScreen(UIScreensHandler::DailyTasks);
    auto* go = make("RewardPopUp", world().find("MainMenu"));
    // Kept inactive until the end action is set; enableAndSet then switches the window on and its
    // half second begins.
    go->setActive(false);
    auto* popup = go->addComponent<RewardpopupUIController>();
    popup->endCB = RewardpopupUIController::BackToMenu;
    popup->enableAndSet("Gift", 1, 50);
    // The two checks, at 0.45 s and 0.55 s, enclose the half second closely, so an early return
    // fails as well as a late one.
    seconds(0.45f);
    EXPECT_EQ(screens().screenId, UIScreensHandler::DailyTasks);
    seconds(0.1f);
    EXPECT_EQ(screens().screenId, UIScreensHandler::MainMenu);
    EXPECT_TRUE(logged("Got it"));
}

}  // namespace
