// The splash video's sequence and the timed loading bar, on the World's clock.
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/data/LoadingGameUI.h"
#include "game/data/SplashVideo.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

// Counts the menu's loads besides looking at the active scene, because opening the menu a second
// time would leave the active scene's name unchanged.
class Splash : public TestWorld {
protected:
    Splash() {
        auto& scenes = world().scenes();
        scenes.registerScene("Startup", nullptr);
        scenes.registerScene("MainMenuNew", nullptr);
        // A load asked for as "MainMenu" arrives as "MainMenuNew", which is the name the listener
        // and inMenu() compare with.
        scenes.registerAlias("MainMenu", "MainMenuNew");
        scenes.addSceneLoadedListener([this](const eng::Scene& s, eng::LoadSceneMode) {
            if (s.name == "MainMenuNew") ++menuLoads;
        });
    }
    // The bar and the time are set before any frame runs, so the component starts with them in
    // place.
    LoadingGameUI* loadingBar(float screenTime = 10.0f) {
        eng::GameObject* go = make("Loading");
        auto* ui = go->addComponent<LoadingGameUI>();
        ui->loadingBar = make("Bar", go)->addComponent<eng::Image>();
        ui->screenTime = screenTime;
        return ui;
    }
    bool inMenu() { return world().scenes().activeScene().name == "MainMenuNew"; }
    int menuLoads = 0;
};

TEST_F(Splash, LoadingBarFillsOverItsTimeThenOpensTheMenuOnce) {
    LoadingGameUI* ui = loadingBar();
    frames(1);
    EXPECT_TRUE(ui->startLoading);
    seconds(5.0f);
    // Half of the 10 s has passed, so an exact bar would stand at 0.5.
    const float half = ui->loadingBar->fillAmount();
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.5f);  // the smoothed frame time lags behind at first
    EXPECT_FALSE(inMenu());
    // Brings the time since the start just past 10 s, so the menu is due.
    seconds(5.1f);
    EXPECT_TRUE(inMenu());
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(Splash, StartSplashRestartsTheLoadingTime) {
    LoadingGameUI* ui = loadingBar();
    frames(1);
    seconds(6.0f);
    // If the message did not restart the count, the 12 s played by the next check would be past
    // the 10 s limit. After the restart only 6 s count, and the further 4.2 s make 10.2.
    ui->gameObject().sendMessage("StartSplash");
    seconds(6.0f);
    EXPECT_FALSE(inMenu());
    seconds(4.2f);
    EXPECT_TRUE(inMenu());
}

TEST_F(Splash, OtherScreenNamesDoNotOpenTheMenu) {
    LoadingGameUI* ui = loadingBar(1.0f);
    // The bar still fills over its 1 s, but with this name running out does not open the menu.
    ui->screenName = "Gameplay";
    frames(1);
    seconds(2.0f);
    EXPECT_FALSE(inMenu());
    EXPECT_EQ(ui->loadingBar->fillAmount(), 1.0f);
    // Switching the object off empties the bar, so it does not show its old fill when it is used
    // again.
    ui->gameObject().setActive(false);
    EXPECT_EQ(ui->loadingBar->fillAmount(), 0.0f);
}

// Receives the splash's call, noting when it came.
struct Receiver : eng::Component {
    // Stands for "not called yet" and lies far outside the time window checked at the end.
    float calledAt = -1.0f;
    int calls = 0;
    // The call arrives by name, so the method is counted only if it is bound under exactly this
    // name.
    void registerCalls() override { bind("StartSplash", &Receiver::StartSplash); }
    void StartSplash() {
        calledAt = world().time().time();
        ++calls;
    }
};

TEST_F(Splash, VideoPlaysFadesOutAndHandsOver) {
    auto* receiver = make("Receiver")->addComponent<Receiver>();
    eng::GameObject* go = make("SplashVideo");
    auto* group = go->addComponent<eng::CanvasGroup>();
    SplashVideo* splash = nullptr;
    {
        // The splash gets its images, clip and receiver while the batch is open. The block closes
        // the batch before the test asks for the video player.
        eng::World::BuildBatch batch(world());
        splash = go->addComponent<SplashVideo>();
        splash->image = make("Video", go)->addComponent<eng::Image>();
        splash->bgImage = make("Background", go)->addComponent<eng::Image>();
        splash->videoToPlay = eng::VideoClip{"Intro", 2.0f};
        splash->_CBReceiver = &receiver->gameObject();
    }
    eng::VideoPlayer* player = splash->videoPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->isPlaying());
    seconds(0.2f);
    EXPECT_EQ(splash->image->sprite, "Intro");
    EXPECT_TRUE(player->isPlaying());
    auto* audio = go->getComponent<eng::AudioSource>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->isPlaying());

    // The clock is now near 2.7 s: the clip began at about 0.1 s and ended near 2.1 s, and the
    // hold lasts until about 3.1 s.
    seconds(2.5f);  // clip over, holding a second
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(splash->bgImage->enabled());
    // Near 3.4 s the hold is over and the background is off, but the fade is still running, so the
    // receiver has not been called.
    seconds(0.7f);
    EXPECT_FALSE(splash->bgImage->enabled());
    EXPECT_TRUE(logged("Done Playing Video"));
    EXPECT_EQ(receiver->calls, 0);

    seconds(2.0f);  // 0.2 s, then 25 fade steps of 0.05 s
    EXPECT_EQ(receiver->calls, 1);
    EXPECT_LE(group->alpha, 0.0f);
    // Lead-in, clip, hold, pause and fade add up to 4.6 s, so the call must come between 4.45 s
    // and 4.75 s. The 25 steps take 1.25 s, counted here as 1.3.
    EXPECT_NEAR(receiver->calledAt, 0.1f + 2.0f + 1.0f + 0.2f + 1.3f, 0.15f);
    EXPECT_FALSE(go->activeSelf());
}

}  // namespace
