// The fight's screens by name, the fader, and the small HUD and selection screens.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/fighting/screens/CharSelection.h"
#include "game/fighting/screens/FPSCounter.h"
#include "game/fighting/screens/GameOverScrn.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/screens/UICharSelectionPortrait.h"
#include "game/fighting/screens/UIHelpText.h"
#include "game/fighting/screens/UIManager.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

// Builds small worlds of UI objects, moves the clock by frames or seconds and reads the results
// back from active flags, the fader's image, text, shared player data and the log. One fixture
// wires a UI manager to three screens and a fader, one sets up a row of character portraits, and
// the last starts empty. Screens are driven by direct calls on the manager, selection and game
// over by static InputManager events, and the HUD parts by time alone.
class Screens : public TestWorld {
protected:
    void SetUp() override {
        eng::World::BuildBatch batch(world());
        eng::GameObject* root = make("UI");
        ui = root->addComponent<UIManager>();
        // The order of adding fixes the indices used with screen(): 0 is GameOver, 1
        // TouchScreenControls, 2 Pause Screen. A screen added by a test becomes 3.
        for (const char* name : {"GameOver", "TouchScreenControls", "Pause Screen"}) ui->addScreen(name, make(name, root));
        eng::GameObject* faderGo = make("Fader", root);
        ui->UI_fader = faderGo->addComponent<UIFader>();
        image = faderGo->addComponent<eng::Image>();
        // Opaque black to begin with, so a fade that touched red as well as alpha would show.
        image->color = {0.0f, 0.0f, 0.0f, 1.0f};
        ui->UI_fader->img = image;
    }
    eng::GameObject* screen(size_t i) const { return ui->UIMenus[i].UI_Gameobject.get(); }
    UIManager* ui = nullptr;
    eng::Image* image = nullptr;
};

TEST_F(Screens, AllScreensStartHidden) {
    for (const auto& s : ui->UIMenus) EXPECT_FALSE(s.UI_Gameobject->activeSelf()) << s.UI_Name;
}

// Both entries share one name, yet showing it leaves only the later one, index 3, active.
TEST_F(Screens, SameNamedEntriesShowTheLastAndCloseBoth) {
    ui->addScreen("GameOver", make("GameOver copy", &ui->gameObject()));
    ui->ShowMenu("GameOver");
    EXPECT_FALSE(screen(0)->activeSelf());
    EXPECT_TRUE(screen(3)->activeSelf());
    // Switched on by hand, so that closing has two active screens of that name to hide.
    screen(0)->setActive(true);
    ui->CloseMenu("GameOver");
    EXPECT_FALSE(screen(0)->activeSelf());
    EXPECT_FALSE(screen(3)->activeSelf());
    ui->CloseMenu("No Such Screen");
    // Closing an unknown name stays silent, while showing one is logged.
    EXPECT_FALSE(logged("No Such Screen"));
}

TEST_F(Screens, ShowingWithoutClosingKeepsOthersAndFadesInFromCovered) {
    ui->ShowMenuWithOutCLosing("TouchScreenControls");
    // Outlasts the 0.05 s delay and the one-second fade, so the image is off again and the next
    // call has to cover the view afresh.
    seconds(1.2f);
    EXPECT_FALSE(image->enabled());
    ui->ShowMenuWithOutCLosing("GameOver");
    EXPECT_TRUE(screen(0)->activeSelf());
    EXPECT_TRUE(screen(1)->activeSelf());
    frames(4);  // after the 0.05 s delay the view is covered
    EXPECT_TRUE(image->enabled());
    EXPECT_GT(image->color.a, 0.9f);
    seconds(0.5f);
    // About 0.52 s into the one-second fade by now, counting the frames above, so alpha is near
    // 0.48; the tolerance absorbs the frame steps.
    EXPECT_NEAR(image->color.a, 0.5f, 0.1f);
    EXPECT_EQ(image->color.r, 0.0f);  // only the alpha fades
    seconds(0.6f);
    EXPECT_FALSE(image->enabled());
    EXPECT_EQ(image->color.a, 0.0f);

    // In contrast to the calls above, this one hides whatever was showing.
    ui->ShowMenu("Pause Screen");
    EXPECT_FALSE(screen(0)->activeSelf());
    EXPECT_FALSE(screen(1)->activeSelf());
    EXPECT_TRUE(screen(2)->activeSelf());
}

TEST_F(Screens, FadeOutLeavesTheViewCovered) {
    ui->UI_fader->Fade(FADE::FadeOut, 0.5f, 0.0f);
    // Longer than the 0.5 s fade. A finished fade-out must keep its image enabled, where a
    // finished fade-in switches it off.
    seconds(0.7f);
    EXPECT_TRUE(image->enabled());
    EXPECT_EQ(image->color.a, 1.0f);
}

TEST_F(Screens, MissingScreensAreReportedAndTheFadeStillRuns) {
    ui->ShowMenuWithOutCLosing("Level Complete");
    EXPECT_TRUE(logged("no menu found with name: Level Complete"));
    // The unknown name must not stop the fader, so the covered view is expected here as after a
    // successful show.
    frames(4);
    EXPECT_TRUE(image->enabled());
    // An entry without an object must be reported by name when all screens are disabled, not
    // dereferenced.
    ui->UIMenus.push_back({"Broken", nullptr});
    ui->DisableAllScreens();
    EXPECT_TRUE(logged("Null ref found in UI with name: Broken"));
}

class ScreensSelection : public TestWorld {
protected:
    void SetUp() override {
        eng::World::BuildBatch batch(world());
        eng::GameObject* root = make("CharSelection");
        selection = root->addComponent<CharSelection>();
        for (const char* name : {"Ace", "Brick", "Cleo"}) {
            auto* p = make(name, root)->addComponent<UICharSelectionPortrait>();
            p->PlayerTemplate = {name};
            p->HUDPortrait = std::string(name) + "Portrait";
        }
        input = make("InputManager")->addComponent<InputManager>();
    }
    // Index of the first selected portrait, or -1 when none is.
    int selected() const {
        for (size_t i = 0; i < selection->portraits.size(); ++i)
            if (selection->portraits[i]->Selected) return static_cast<int>(i);
        return -1;
    }
    void stick(float x) { InputManager::InputEvent(world(), {x, 0.0f}); }
    CharSelection* selection = nullptr;
    InputManager* input = nullptr;
};

// A push counts once until the stick returns to 0, so each further step needs a stick(0) before
// it. From Ace at 0, two separate pushes to the right reach Cleo at 2, and pushes past either end
// change nothing.
TEST_F(ScreensSelection, StickStepsOnePortraitPerPush) {
    frames(1);
    selection->portraits[0]->OnClick();
    stick(-1.0f);
    EXPECT_EQ(selected(), 0);
    stick(0.0f);
    stick(1.0f);
    EXPECT_EQ(selected(), 1);
    stick(1.0f);  // still held
    EXPECT_EQ(selected(), 1);
    stick(0.0f);
    stick(1.0f);
    EXPECT_EQ(selected(), 2);
    stick(0.0f);
    stick(1.0f);
    EXPECT_EQ(selected(), 2);  // the last one stays
    // The shared player data must follow the stick's selection, not just the first click.
    EXPECT_EQ(GlobalPlayerData::of(world()).Player1Template.name, "Cleo");
    EXPECT_EQ(GlobalPlayerData::of(world()).PlayerHUDPortrait, "CleoPortrait");
}

TEST_F(ScreensSelection, ContinueWithoutALevelToLoadIsReported) {
    selection->loadLevelOnExit = "";
    frames(1);
    // A kick confirms the selection; the wait afterwards gives the exit time to reach its report.
    InputManager::CombatInputEvent(world(), INPUTACTION::KICK);
    seconds(0.6f);
    EXPECT_TRUE(logged("please define a level to load on character selection screen exit"));
}

class ScreensHud : public TestWorld {};

// Jump is no attack and must leave the screen waiting. The punch starts the restart, and the kick
// arrives while it is in progress, so the scene may be built only once.
TEST_F(ScreensHud, GameOverScreenRestartsOnceOnAnAttackPress) {
    int builds = 0;
    world().scenes().registerScene("Game", [&builds](eng::World&) { ++builds; });
    eng::GameObject* screen = make("GameOverScreen");
    auto* over = screen->addComponent<GameOverScrn>();
    frames(1);
    InputManager::CombatInputEvent(world(), INPUTACTION::JUMP);
    EXPECT_FALSE(over->restartInProgress);
    InputManager::CombatInputEvent(world(), INPUTACTION::PUNCH);
    InputManager::CombatInputEvent(world(), INPUTACTION::KICK);
    EXPECT_TRUE(over->restartInProgress);
    seconds(1.1f);
    EXPECT_EQ(builds, 1);
}

TEST_F(ScreensHud, HelpPanelGoesAtOnceWithTouchControls) {
    // Set before the input manager and the panel exist, so both start up on a touch platform.
    world().app().platform = eng::RuntimePlatform::Android;
    make("InputManager")->addComponent<InputManager>();
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    eng::Ref<eng::GameObject> panel = make("HelpPanel");
    panel->addComponent<eng::RectTransform>();
    panel->addComponent<UIHelpText>();
    frames(2);
    EXPECT_FALSE(panel);
}

TEST_F(ScreensHud, HelpPanelSlidesUpByItsHeightAfterItsTime) {
    eng::Ref<eng::GameObject> panel = make("HelpPanel");
    auto* rect = panel->addComponent<eng::RectTransform>();
    rect->sizeDelta = {400.0f, 120.0f};
    auto* help = panel->addComponent<UIHelpText>();
    // Keeps the panel alive after the slide, so its final position can still be read.
    help->DestroyOnFinish = false;
    seconds(7.0f + 1.0f);
    // One second into the slide, half of the 120 height is 60. It moves 60 per second, so the
    // tolerance of 6 allows 0.1 s.
    EXPECT_NEAR(rect->anchoredPosition.y, 60.0f, 6.0f);  // halfway through the 2 s slide
    seconds(1.2f);
    EXPECT_NEAR(rect->anchoredPosition.y, 120.0f, 0.5f);
    EXPECT_TRUE(panel);
}

TEST_F(ScreensHud, FpsCounterShowsWholeFramesPerSecondOrRemovesItself) {
    eng::Ref<eng::GameObject> hidden = make("FPS");
    hidden->addComponent<eng::Text>();
    hidden->addComponent<FPSCounter>();
    frames(2);
    EXPECT_FALSE(hidden);

    // The setting must be in place before the second counter starts; the first one found none and
    // removed itself.
    world().resources().setText("GameSettings", R"({"showFPSCounter": true})");
    eng::GameObject* shown = make("FPS");
    auto* text = shown->addComponent<eng::Text>();
    auto* counter = shown->addComponent<FPSCounter>();
    // Frames of 1/30 s make the expected count exactly 30.
    seconds(0.55f, 1.0f / 30.0f);
    EXPECT_EQ(counter->FramesPerSec(), 30);
    EXPECT_EQ(text->text, "FPS:30");
}

}  // namespace
