// The count-down, the typewriter, the time freeze and the menu's start of a fight.
#include <array>
#include <vector>

#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/CounterTextController.h"
#include "game/level/GameSceneController.h"
#include "game/level/TimeScaleOnEnable.h"
#include "game/level/typewriter.h"
#include "game/ui/LoadingGamePlay.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// Steps the world frame by frame and checks when things happen: the count-down pictures, the
// letters of the typewriter, the freeze and the load of the fight. Components are wired first,
// inside a build batch or under an inactive object, because they take their text and references
// when they start. Times are read from the world's clock, so the limits are chosen around the
// length of a frame.
class LoadingFlow : public testing_support::TestWorld {};

TEST_F(LoadingFlow, CountDownShowsThreeTwoOneZeroThenStartsTheLevel) {
    GameController::Instance(world()).SelectedMission = 2;
    GameSceneController* gsc = nullptr;
    eng::GameObject* panel = nullptr;
    CounterTextController* counter = nullptr;
    {
        // Held to the end of this block, so the controller, the screen list and the four pictures
        // are all in place before the batch ends.
        eng::World::BuildBatch batch(world());  // as a scene builder places it
        gsc = make("GameSceneController")->addComponent<GameSceneController>();
        auto* ui = make("UI")->addComponent<UIManager>();
        panel = make("CounterPanel");
        ui->addScreen("CounterPanel", panel);
        counter = panel->addComponent<CounterTextController>();
        counter->counter = make("Count", panel)->addComponent<eng::Text>();
        for (int i = 0; i < 4; ++i) {
            counter->counterImage[i] = make("Number", panel);
            counter->counterImage[i]->setActive(false);
        }
    }
    panel->setActive(true);  // shown by the loading routine in the game
    frames(1);  // the panel's first frame
    // All later times are measured from here, so the frame used to open the panel does not shift
    // them.
    const float first = world().time().time();
    EXPECT_FALSE(counter->counter->enabled());
    EXPECT_EQ(counter->counter->text, "3");

    // -1 means not seen yet, so only the first frame in which a picture is visible is recorded.
    std::array<float, 4> shownAt{-1, -1, -1, -1};
    float startedAt = -1.0f;
    // The 400 frames are a cap of more than six seconds, so a count-down that never ends fails the
    // checks below instead of hanging the test.
    for (int f = 0; f < 400 && startedAt < 0.0f; ++f) {
        frames(1);
        const float t = world().time().time() - first;
        for (int i = 0; i < 4; ++i)
            if (shownAt[i] < 0.0f && counter->counterImage[i]->activeSelf()) shownAt[i] = t;
        if (gsc->isGameStarted) startedAt = t;
    }
    // The index is the number shown, so the times run backwards: 3 appears at 0.8 seconds, 2 at
    // 2.1, 1 at 3.2 and 0 at 4.3. The level starts 1.1 seconds after the last one. The tolerance
    // of 0.02 is little more than one frame.
    const std::array<float, 4> expected{4.3f, 3.2f, 2.1f, 0.8f};  // pictures 0..3
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(shownAt[i], expected[i], 0.02f) << "picture " << i;
    EXPECT_NEAR(startedAt, 5.4f, 0.02f);
    EXPECT_FALSE(panel->activeSelf());
    int visible = 0;
    // activeSelf() looks at the picture's own switch, not at its closed parent, so a picture left
    // on is still counted after the panel is gone.
    for (auto& picture : counter->counterImage) visible += picture->activeSelf();
    EXPECT_EQ(visible, 1);  // "0" stays up while the panel closes
}

class LoadingTypewriter : public testing_support::TestWorld {
protected:
    typewriter& make(const char* text, bool storeLocal) {
        // This class's make() hides the base one, so the base has to be named to create a plain
        // object.
        auto* go = TestWorld::make("Story");
        go->setActive(false);
        go->addComponent<eng::Text>(text);
        auto* t = go->addComponent<typewriter>();
        // Set while the object is inactive, because the typewriter takes up the text on
        // activation.
        t->shouldStoreLocal = storeLocal;
        go->setActive(true);
        return *t;
    }
    // A disabled label still holds text, so it gets a marker of its own to keep hidden apart from
    // typed.
    std::string shown(typewriter& t) { return t.txt->enabled() ? t.txt->text : "<hidden>"; }
};

TEST_F(LoadingTypewriter, TypesOneLetterEveryFiftyMillisecondsAfterTheDelay) {
    auto& t = make("Fight", false);
    std::vector<std::string> seen;
    for (int f = 0; f < 60; ++f) {
        frames(1);
        // Only changes are kept, so the list shows each stage once however many frames it lasted,
        // and a skipped or repeated letter would show up.
        if (seen.empty() || seen.back() != shown(t)) seen.push_back(shown(t));
        if (f == 16) {
            EXPECT_EQ(shown(t), "<hidden>");  // 0.28 s
        }
        if (f == 29) {
            EXPECT_EQ(shown(t), "Fight");  // 0.5 s
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"<hidden>", "F", "Fi", "Fig", "Figh", "Fight"}));
}

TEST_F(LoadingTypewriter, DisabledHalfWayKeepsTheCutOrTheWholeText) {
    for (bool storeLocal : {true, false}) {
        auto& t = make("Fight", storeLocal);
        // At 0.37 seconds two letters are out, typed at about 0.30 and 0.35. With the text stored
        // it is restored to "Fight" on disabling; without, it stays "Fi".
        seconds(0.37f);
        t.gameObject().setActive(false);
        EXPECT_EQ(t.txt->text, storeLocal ? "Fight" : "Fi") << storeLocal;
    }
    // Hidden again before the first letter: the text is not wiped.
    auto& early = make("Round 2", true);
    seconds(0.1f);
    early.gameObject().setActive(false);
    EXPECT_EQ(early.txt->text, "Round 2");
}

TEST_F(LoadingFlow, TimeFreezesWhileAScreenWithTimeScaleOnEnableOpens) {
    auto* go = make("Freeze");
    go->setActive(false);
    go->addComponent<TimeScaleOnEnable>();
    go->setActive(true);
    // No frame runs between activation and this check, so the freeze has to happen during the
    // activation itself.
    EXPECT_FLOAT_EQ(world().time().timeScale(), 0.0f);
}

// Stands in for the menu's screen switcher.
class ScreenSwitcher : public eng::Component {
public:
    int shown = -1;

protected:
    void registerCalls() override {
        // Makes the call reachable by name, which is how the loader finds it without knowing this
        // class; the screen number arrives as the integer argument.
        bind("setScreen", [this](const eng::CallArg& a) { shown = a.i; });
    }
};

TEST_F(LoadingFlow, MenuShowsItsLoadingScreenAndOpensTheFight) {
    world().scenes().registerScene("Game", [](eng::World& w) { w.createObject("FightMarker"); });
    auto* menu = make("Menu")->addComponent<ScreenSwitcher>();
    auto* loader = make("Loader")->addComponent<LoadingGamePlay>();
    frames(1);
    loader->LoadScene();
    // Checked before the next frame: the loading screen must already be up when the scene change
    // takes place.
    EXPECT_EQ(menu->shown, 5);
    frames(1);
    EXPECT_NE(world().find("FightMarker"), nullptr);
    EXPECT_EQ(world().scenes().activeScene().name, "Game");
}

}  // namespace
