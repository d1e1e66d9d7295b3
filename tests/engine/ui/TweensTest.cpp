// Easing curves at known points, tweens on game and real time, sequences and their callbacks.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Easing.h"
#include "engine/ui/Tweens.h"

using eng::Ease;
using eng::Tweens;
using eng::Vec2;
using eng::Vec3;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

TEST(Easing, StandardCurvesAtKnownPoints) {
    // Each curve is checked where its exact value is easy to work out. The three OutBounce points
    // fall on different arcs: 0.2 is on the first, 7.5625 * 0.2 * 0.2 = 0.3025, while 0.5 and 0.9
    // are on the second and third. The In and InOut bounces follow from OutBounce: InBounce(0.5) =
    // 1 - 0.765625 = 0.234375, and InOutBounce(0.25) is half of that.
    const EaseCase cases[] = {
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutExpo, 0.5f, 0.96875f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.2f, 0.3025f},
        {Ease::OutBounce, 0.9f, 0.988125f},
        {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 0.75f, 0.8828125f},
        {Ease::OutElastic, 0.5f, 1.015625f},
        {Ease::InElastic, 0.5f, -0.015625f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(eng::evaluateEase(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease) << " at " << c.t;
    // Walks the enumerators by number, so it relies on them being contiguous from 0 with
    // InOutBounce last; a curve added after it would not be checked here. Back and elastic curves
    // leave the 0 to 1 range on the way but still have to meet both ends.
    for (int e = 0; e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(eng::evaluateEase(static_cast<Ease>(e), 0.0f), 0.0f, 1e-6f) << e;
        EXPECT_NEAR(eng::evaluateEase(static_cast<Ease>(e), 1.0f), 1.0f, 1e-6f) << e;
    }
    EXPECT_EQ(eng::easeFromName("OutBounce"), Ease::OutBounce);
    EXPECT_EQ(eng::easeFromName("Linear"), Ease::Linear);
    // Names match by exact case; an unknown one gives an empty optional, not a default curve.
    EXPECT_EQ(eng::easeFromName("outbounce"), std::nullopt);
}

class TweensTest : public ui_test::UiFixture {
protected:
    Tweens& tweens() { return Tweens::of(world()); }
    // Frames of 0.1 s keep the arithmetic readable.
    void steps(int n) { frames(n, 0.1f); }
    // Builds a new canvas on each call and leaves the item at anchored position (0, 0), the start
    // value the expected positions below are worked out from.
    eng::RectTransform* item() { return box("Item", canvas("Canvas"), {0, 0}, {10, 10})->getComponent<eng::RectTransform>(); }
};

// Starts a slide from its first update, as the screens do when they open.
class SlideOnStart : public eng::Component {
public:
    int done = 0;
    void update() override {
        // Without this guard every frame would start another slide on the same rectangle.
        if (started_) return;
        started_ = true;
        auto* rt = getComponent<eng::RectTransform>();
        // Made inside update, so in the middle of a frame. The callback captures this, so the
        // component has to outlive the tween.
        Tweens::of(world()).anchorPos(*rt, {0, 240}, 0.8f).setEase(Ease::Linear).onComplete([this] { ++done; });
    }

private:
    bool started_ = false;
};

TEST_F(TweensTest, ATweenRunsFromTheFrameAfterItIsMadeAndEndsExactlyOnItsTarget) {
    eng::RectTransform* rt = item();
    auto* slide = rt->gameObject().addComponent<SlideOnStart>();
    int& done = slide->done;
    steps(1);
    EXPECT_EQ(rt->anchoredPosition, Vec2(0, 0)) << "made this frame";
    // The first frame only made the tween. Four more give 0.4 s of 0.8 s, half of 240; three more
    // give 0.7 s, which is 210; the eighth reaches the end.
    steps(4);
    EXPECT_NEAR(rt->anchoredPosition.y, 120.0f, 1e-3f);
    steps(3);
    EXPECT_NEAR(rt->anchoredPosition.y, 210.0f, 1e-3f);
    EXPECT_EQ(done, 0);
    steps(1);
    // Compared exactly: the last frame has to land on the target itself, not on a sum of rounded
    // steps.
    EXPECT_EQ(rt->anchoredPosition, Vec2(0, 240));
    EXPECT_EQ(done, 1);
    steps(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens().activeCount(), 0);
}

TEST_F(TweensTest, GameTimeTweensPauseAtTimeScaleZeroAndUnscaledOnesGoOn) {
    eng::GameObject* go = make("Badge");
    eng::RectTransform* bar = item();
    tweens().localScale(go->transform(), Vec3(2.0f), 1.0f).setEase(Ease::Linear);
    tweens().anchorPos(*bar, {100, 0}, 1.0f).setEase(Ease::Linear).setUnscaled();
    // With scale 0 the five frames carry no game time, so the badge stays at 1 while the unscaled
    // bar covers 0.5 s of its 1 s. After the scale is restored the badge gets its first 0.5 s,
    // from 1 halfway to 2, and the bar finishes.
    world().time().setTimeScale(0.0f);
    steps(5);
    EXPECT_EQ(go->transform().localScale(), Vec3(1.0f));
    EXPECT_NEAR(bar->anchoredPosition.x, 50.0f, 1e-3f);
    world().time().setTimeScale(1.0f);
    steps(5);
    EXPECT_NEAR(go->transform().localScale().x, 1.5f, 1e-4f);
    EXPECT_EQ(bar->anchoredPosition.x, 100.0f);
}

TEST_F(TweensTest, ADelayedTweenReadsItsStartWhenItStarts) {
    eng::RectTransform* rt = item();
    tweens().anchorPos(*rt, {100, 0}, 1.0f).setEase(Ease::Linear).setDelay(0.5f);
    steps(3);
    rt->anchoredPosition = {50, 0};  // moved by someone else during the delay
    steps(3);                         // 0.1 s into the tween
    // From 50 to 100, a tenth of the way is 55. A start value read when the tween was made would
    // give 10 instead.
    EXPECT_NEAR(rt->anchoredPosition.x, 55.0f, 1e-3f);
}

TEST_F(TweensTest, SequenceEventsRunInTimelineOrderEvenInOneLongFrame) {
    eng::RectTransform* top = item();
    eng::RectTransform* bottom = box("Bottom", canvas("Other"), {0, 0}, {10, 10})->getComponent<eng::RectTransform>();
    std::vector<std::string> order;
    auto& tw = tweens();
    auto topSlide = tw.anchorPos(*top, {0, 240}, 0.8f).onComplete([&] { order.push_back("top"); });
    auto bottomSlide = tw.anchorPos(*bottom, {0, -240}, 1.0f).onComplete([&] { order.push_back("bottom"); });
    // The slides both start at 0, since the callback inserted there takes no time and join runs
    // alongside the slide before it. They end at 0.8 and 1.0, so the appended callbacks fall at
    // 1.0 and 1.5. The callback for 0.9 is added last but has to run between the two slide ends,
    // which shows that time decides the order, not the order of the calls.
    tw.sequence()
        .insertCallback(0.0f, [&] { order.push_back("start"); })
        .append(topSlide)
        .join(bottomSlide)
        .appendCallback([&] { order.push_back("after slides"); })
        .appendInterval(0.5f)
        .appendCallback([&] { order.push_back("after pause"); })
        .insertCallback(0.9f, [&] { order.push_back("at 0.9"); })
        .onComplete([&] { order.push_back("done"); })
        .setUnscaled();  // real time is not clamped, so one long frame covers the whole timeline
    frames(1, 5.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"start", "top", "at 0.9", "bottom", "after slides", "after pause", "done"}));
    EXPECT_EQ(top->anchoredPosition, Vec2(0, 240));
    EXPECT_EQ(bottom->anchoredPosition, Vec2(0, -240));
}

TEST_F(TweensTest, KilledOrOrphanedTweensStopWithoutTheirCallback) {
    eng::RectTransform* rt = item();
    eng::GameObject* owner = &rt->gameObject();
    int calls = 0;
    tweens().anchorPos(*rt, {100, 0}, 1.0f).onComplete([&] { ++calls; });
    tweens().localScale(owner->transform(), Vec3(3.0f), 1.0f).onComplete([&] { ++calls; });
    steps(2);
    // One tween targets the RectTransform and the other the object's transform; killing by object
    // finds both. Neither callback may run, which the zero count further down confirms.
    EXPECT_EQ(tweens().kill(*owner), 2) << "the object's tweens, its components' included";

    auto fade = tweens().fade(*owner->addComponent<eng::CanvasGroup>(), 0.0f, 1.0f).onComplete([&] { ++calls; });
    eng::GameObject* listener = make("Listener");
    // A value tween has no target object of its own, so the link is what ends it when the listener
    // is destroyed.
    auto linked = tweens().value(0, 1, 1.0f, [](float) {}).setLink(*listener).onComplete([&] { ++calls; });
    steps(2);
    world().destroy(owner);
    world().destroy(listener);
    // Two seconds is well past the 0.8 s both tweens had left, so a surviving one would have run
    // its callback by now.
    steps(20);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(fade.isActive());
    EXPECT_FALSE(linked.isActive());

    float v = 0.0f;
    auto t = tweens().value(0, 10, 1.0f, [&](float x) { v = x; }).onComplete([&] { ++calls; });
    steps(2);
    // Completing early writes the end value and runs the callback at once, without waiting for a
    // frame.
    t.complete();
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(calls, 1);
    t.setDelay(3.0f).kill();  // a dead handle is harmless
}

TEST_F(TweensTest, LoopsRestartOrGoBackAndForth) {
    std::vector<float> seen;
    tweens().value(0, 1, 0.4f, [&](float x) { seen.push_back(x); }).setEase(Ease::Linear).setLoops(2, eng::LoopType::Yoyo);
    int loops = 0;
    tweens().sequence().appendInterval(0.3f).appendCallback([&] { ++loops; }).setLoops(3);
    // The yoyo takes four samples a run, eight in all: index 1 is halfway out, 3 the far end, 5
    // halfway back and 7 the start. The sequence needs nine frames for its three loops of 0.3 s.
    // The extra frames show that neither goes on after its last loop.
    steps(8 + 3);
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_NEAR(seen[1], 0.5f, 1e-4f);
    EXPECT_NEAR(seen[3], 1.0f, 1e-4f);
    EXPECT_NEAR(seen[5], 0.5f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.0f) << "an even number of yoyo runs ends at the start";
    EXPECT_EQ(loops, 3);
}

TEST_F(TweensTest, APunchShakesAndComesBackToTheStart) {
    eng::GameObject* btn = make("VideoButton");
    tweens().punchScale(btn->transform(), Vec3(0.5f), 1.2f, 6, 1.0f);
    float biggest = 1.0f;
    // The punch ends where it began, so its peak has to be caught frame by frame. It lasts twelve
    // frames; the thirteenth leaves room for rounding in the summed time.
    for (int i = 0; i < 13; ++i) {
        steps(1);
        biggest = std::max(biggest, btn->transform().localScale().x);
    }
    EXPECT_GT(biggest, 1.2f);
    EXPECT_EQ(btn->transform().localScale(), Vec3(1.0f));
}

}  // namespace

namespace {

TEST_F(TweensTest, ATweenMadeInTheSlotOfOneKilledThisFrameRunsOncePerFrame) {
    eng::RectTransform* rt = item();
    tweens().anchorPos(*rt, {80, 0}, 0.8f).setEase(Ease::Linear);
    steps(3);
    // Killing and making with no frame in between lets the new tween take over the old one's slot.
    // If the slot were then visited twice a frame, the two steps would move the item 40 units
    // instead of 20.
    tweens().kill(rt->gameObject());
    const float from = rt->anchoredPosition.x;
    tweens().anchorPos(*rt, {from + 80, 0}, 0.8f).setEase(Ease::Linear);
    steps(2);  // made between frames: two steps of 0.1 s, 10 units each
    EXPECT_NEAR(rt->anchoredPosition.x, from + 20.0f, 1e-3f);
}

}  // namespace
