// The slide-ins of the menu: where an element waits, when it comes in, how long it takes, and
// what showing and hiding it again does.
#include "engine/ui/RectTransform.h"
#include "game/ui/ButtonSlideAnimation.h"
#include "game/ui/UISlideAnimation.h"
#include "support/TestWorld.h"

using namespace yb;
using eng::Vec2;

namespace {

class SlideAnimationTest : public testing_support::TestWorld {
protected:
    // An inactive element at `home`, so its slide component wakes when it is first shown.
    template <class Slide>
    Slide* element(const char* name, Vec2 home, SlideFrom from) {
        eng::GameObject* go = make(name);
        go->setActive(false);
        go->addComponent<eng::RectTransform>()->anchoredPosition = home;
        auto* slide = go->addComponent<Slide>();
        slide->slideFrom = from;
        return slide;
    }
    Vec2 at(const eng::Component& c) { return c.getComponent<eng::RectTransform>()->anchoredPosition; }
};

TEST_F(SlideAnimationTest, ASlideFromTheTopStartsFourteenHundredUpAndIsHomeAfterItsTime) {
    auto* slide = element<UISlideAnimation>("Card", {120, -40}, SlideFrom::Top);
    slide->time = 0.5f;
    slide->gameObject().setActive(true);
    EXPECT_EQ(at(*slide), Vec2(120, 1400));
    seconds(0.25f);
    EXPECT_LT(at(*slide).y, 1400.0f) << "it starts on its first frame";
    EXPECT_FALSE(slide->endedAnimation);
    seconds(0.3f);
    EXPECT_EQ(at(*slide), Vec2(120, -40));
    EXPECT_TRUE(slide->endedAnimation);
}

// Each side's waiting place, the chain waiting for its predecessor, and a hide half-way that
// puts both back off screen for the next showing.
TEST_F(SlideAnimationTest, ChainedSlidesComeOneAfterTheOtherAndHidingResetsThem) {
    const std::pair<SlideFrom, Vec2> sides[] = {
        {SlideFrom::Left, {-1800, 30}}, {SlideFrom::Right, {1800, 30}}, {SlideFrom::Buttom, {10, -1400}}};
    for (const auto& [side, off] : sides) {
        auto* s = element<UISlideAnimation>("Side", {10, 30}, side);
        s->gameObject().setActive(true);
        EXPECT_EQ(at(*s), off);
        world().destroy(&s->gameObject());
    }

    eng::GameObject* screen = make("Screen");
    auto* first = element<UISlideAnimation>("First", {0, 100}, SlideFrom::Left);
    auto* second = element<UISlideAnimation>("Second", {0, -100}, SlideFrom::Right);
    for (auto* s : {first, second}) {
        s->transform().setParent(&screen->transform());
        s->time = 0.4f;
        s->easeType = "Linear";
        s->gameObject().setActive(true);
    }
    second->playWhenThisEnds = first;
    screen->setActive(false);
    screen->setActive(true);
    seconds(0.2f);
    EXPECT_GT(at(*first).x, -1800.0f);
    EXPECT_LT(at(*first).x, 0.0f) << "on its way";
    EXPECT_EQ(at(*second), Vec2(1800, -100)) << "waits for the first";
    seconds(0.25f);
    EXPECT_TRUE(first->endedAnimation);
    EXPECT_LT(at(*second).x, 1800.0f);

    screen->setActive(false);
    EXPECT_EQ(at(*first), Vec2(-1800, 100));
    EXPECT_EQ(at(*second), Vec2(1800, -100));
    EXPECT_FALSE(first->endedAnimation);
    screen->setActive(true);
    seconds(0.9f);
    EXPECT_EQ(at(*first), Vec2(0, 100));
    EXPECT_EQ(at(*second), Vec2(0, -100));
}

// At 3000 units a second from 1700 left of a home at x 100: 0.6 s on real time, then home.
TEST_F(SlideAnimationTest, ButtonSlidesAtItsSpeedOnRealTimeWhenShownOrWhenTold) {
    world().time().setTimeScale(0.0f);
    auto* shown = element<ButtonSlideAnimation>("Play", {100, 0}, SlideFrom::Left);
    shown->actWhenEnabled = true;
    shown->gameObject().setActive(true);
    EXPECT_EQ(at(*shown), Vec2(-1700, 0));
    seconds(0.5f);
    EXPECT_NEAR(at(*shown).x, -1700.0f + 1500.0f, 60.0f);
    seconds(0.15f);
    EXPECT_EQ(at(*shown), Vec2(100, 0));
    EXPECT_TRUE(shown->endedAnimation);
    EXPECT_TRUE(shown->enabled()) << "a slide on every showing stays on";

    auto* told = element<ButtonSlideAnimation>("Shop", {0, 50}, SlideFrom::Top);
    told->gameObject().setActive(true);
    seconds(0.5f);
    EXPECT_EQ(at(*told), Vec2(0, 1200)) << "waits until told";
    told->Animate();
    seconds(0.5f);
    EXPECT_EQ(at(*told), Vec2(0, 50));
    EXPECT_FALSE(told->enabled()) << "a one-off slide switches itself off";
}

}  // namespace
