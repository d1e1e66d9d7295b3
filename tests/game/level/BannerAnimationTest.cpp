// The level-complete banner: its timeline up to the hand-over, and a replay after disabling.
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/level/CompleteAnimationController.h"
#include "game/level/LevelCompleteUIController.h"
#include "support/TestWorld.h"

using namespace yb;

namespace {

// Puts the level-complete banner together from bare UI objects and plays it against world time,
// reading positions, scales and alphas at chosen moments. build() leaves the screen inactive, so a
// test starts the animation by activating it, and the results object coming on marks the
// hand-over. The start values set in build() matter beyond the first run, since disabling the
// screen midway must bring them back for a replay.
class BannerFixture : public testing_support::TestWorld {
protected:
    eng::RectTransform* element(const char* name, eng::GameObject* parent, eng::Vec2 pos) {
        auto* rect = make(name, parent)->addComponent<eng::RectTransform>();
        rect->anchoredPosition = pos;
        return rect;
    }
    // The banner as the level-complete screen carries it, built inactive.
    void build() {
        screen = make("Level Complete");
        screen->addComponent<eng::Canvas>();
        // Inactive before the controllers are added, because their references are filled in one by
        // one below and must be complete when the screen is first shown.
        screen->setActive(false);
        auto* controller = screen->addComponent<LevelCompleteUIController>();
        results = make("Results", screen);
        results->setActive(false);
        controller->completeRoot = results;
        banner = make("Banner", screen)->addComponent<CompleteAnimationController>();
        banner->top = element("Top", screen, {0, 500});
        banner->bottom = element("Bottom", screen, {0, -500});
        banner->badge = element("Badge", screen, {0, 0});
        // Scale 0 is the start of the badge's growth and also the value the replay test expects
        // back after disabling.
        banner->badge->transform().setLocalScale(eng::Vec3(0.0f));
        banner->badge->gameObject().setActive(false);
        banner->textDesc = element("Text", screen, {0, -100});
        banner->textDesc->gameObject().setActive(false);
        banner->middleBg = make("Middle", screen)->addComponent<eng::CanvasGroup>();
        banner->bg = make("Bg", screen)->addComponent<eng::CanvasGroup>();
        for (int i = 0; i < 3; ++i) {
            banner->stars[i] = element("Star", screen, {0, 0});
            // Stars begin at three times their size and have to end at 1 once they have landed.
            banner->stars[i]->transform().setLocalScale(eng::Vec3(3.0f));
            banner->stars[i]->gameObject().setActive(false);
        }
        banner->callBackRoot = screen;
    }
    eng::GameObject* screen = nullptr;
    eng::GameObject* results = nullptr;
    CompleteAnimationController* banner = nullptr;
};

TEST_F(BannerFixture, SlidesInPopsStarsAndHandsOverAfterAboutSixSeconds) {
    build();
    screen->setActive(true);
    const float started = world().time().time();
    // The bars travel 260 units, from 500 to 240, and are half-way at 0.4 s, so the slide takes
    // 0.8 s and has just ended here.
    seconds(0.85f);
    EXPECT_FLOAT_EQ(banner->top->anchoredPosition.y, 240.0f);
    EXPECT_FLOAT_EQ(banner->bottom->anchoredPosition.y, -240.0f);
    EXPECT_TRUE(banner->badge->gameObject().activeSelf());
    EXPECT_TRUE(banner->textDesc->gameObject().activeSelf());
    // That makes 1.6 + 3 * 0.4 = 2.8 s, and the test now stands at 0.85 + 2.3 = 3.15 s.
    seconds(2.3f);  // the badge lands at 1.6 s, then three stars of 0.4 s each
    for (auto& star : banner->stars) {
        EXPECT_TRUE(star->gameObject().activeSelf());
        EXPECT_FLOAT_EQ(star->transform().localScale().x, 1.0f);
    }
    EXPECT_GT(banner->middleBg->alpha, 0.99f);
    // Negative means not seen yet. If 600 frames pass without a hand-over it stays -1 and fails
    // the lower bound below.
    float handedOver = -1.0f;
    for (int i = 0; i < 600 && handedOver < 0.0f; ++i) {
        frames(1);
        if (results->activeSelf()) handedOver = world().time().time() - started;
    }
    EXPECT_GT(handedOver, 5.6f);
    EXPECT_LT(handedOver, 6.3f);
    seconds(0.3f);  // the badge's last slide ends just after the hand-over
    // Back at its starting height: the bars leave the way they came.
    EXPECT_FLOAT_EQ(banner->top->anchoredPosition.y, 500.0f);
    EXPECT_FLOAT_EQ(banner->badge->anchoredPosition.y, 150.0f);
    EXPECT_FLOAT_EQ(banner->bg->alpha, 1.0f);
    EXPECT_LE(banner->middleBg->alpha, 0.0f);
}

TEST_F(BannerFixture, DisabledHalfWayItStartsAgainFromTheRememberedPlaces) {
    build();
    screen->setActive(true);
    // The bars have arrived but the badge lands only at 1.6 s, so the screen is disabled in the
    // middle of a movement.
    seconds(1.2f);
    screen->setActive(false);
    // Read without a frame in between, so the places must be restored by the disabling itself and
    // not by the next start.
    EXPECT_FLOAT_EQ(banner->top->anchoredPosition.y, 500.0f);
    EXPECT_FLOAT_EQ(banner->bottom->anchoredPosition.y, -500.0f);
    EXPECT_FLOAT_EQ(banner->badge->transform().localScale().x, 0.0f);
    frames(1);  // the screen stays hidden for a moment before it is shown again
    screen->setActive(true);
    seconds(0.4f);
    EXPECT_NEAR(banner->top->anchoredPosition.y, 500.0f - 260.0f * 0.5f, 8.0f);  // half-way in again
    EXPECT_FALSE(banner->badge->gameObject().activeSelf());
    // Brings the replay to 7.4 s, well past the 6.3 s that the first test allows for a hand-over.
    seconds(7.0f);
    EXPECT_TRUE(results->activeSelf());
}

}  // namespace
