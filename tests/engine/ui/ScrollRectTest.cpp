// A masked, scrolling list: dragging moves it within its viewport, buttons in it still click.
#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"

using eng::Vec2;

namespace {

class ScrollRectTest : public ui_test::UiFixture {
protected:
    // A 400x300 viewport at the canvas centre (canvas y 210..510) over a 400x1000 column.
    void SetUp() override {
        eng::GameObject* root = canvas("Canvas");
        eng::Image* viewport = imageBox("Tasks", root, {0, 0}, {400, 300});
        viewport->color = eng::Vec4(0.0f);
        viewport->gameObject().addComponent<eng::RectMask>();
        scroll = viewport->gameObject().addComponent<eng::ScrollRect>();
        eng::GameObject* column = box("Content", &viewport->gameObject(), {0, 0}, {400, 1000});
        content = column->getComponent<eng::RectTransform>();
        // With the pivot at the top, anchoredPosition.y is 0 at the start of the list and grows as
        // it scrolls down, up to 1000 - 300 = 700.
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};  // hangs from the top
        scroll->content = content;
        // The column's top is at canvas y 510, so this row covers 410..510 and its centre is at
        // 460, the height the tests tap.
        row = imageBox("Row 0", column, {0, -50}, {400, 100})->gameObject().addComponent<eng::Button>();
        row->getComponent<eng::RectTransform>()->anchorMin = row->getComponent<eng::RectTransform>()->anchorMax = {0.5f, 1.0f};
        row->onClick.addListener([this] { ++clicks; });
        // Hangs from the column's lower end, which starts at 510 - 1000 = -490. The row's centre
        // is then at -440, far below the viewport.
        bottom = imageBox("Row 9", column, {0, 50}, {400, 100})->gameObject().addComponent<eng::Button>();
        auto* brt = bottom->getComponent<eng::RectTransform>();
        brt->anchorMin = brt->anchorMax = {0.5f, 0.0f};
        bottom->onClick.addListener([this] { ++bottomClicks; });
    }
    // The press gets a frame of its own, then the finger moves in four equal steps, one a frame.
    // This lets the scroll view see a real drag and not a single jump.
    void drag(Vec2 from, Vec2 to) {
        script().touchBegin(0, from);
        frames(1);
        for (int i = 1; i <= 4; ++i) {
            script().touchMove(0, from + (to - from) * (static_cast<float>(i) / 4.0f));
            frames(1);
        }
        script().touchEnd(0);
        frames(1);
    }

    eng::ScrollRect* scroll = nullptr;
    eng::RectTransform* content = nullptr;
    eng::Button* row = nullptr;
    eng::Button* bottom = nullptr;
    int clicks = 0;
    int bottomClicks = 0;
};

TEST_F(ScrollRectTest, DraggingScrollsWithinTheViewportAndKeepsTheFirstRowClickable) {
    // Without inertia the list stays where the finger left it, so exact positions can be checked.
    scroll->inertia = false;
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
    tapAt({640, 460});
    EXPECT_EQ(clicks, 1);
    tapAt({640, 100});  // the bottom row exists but lies outside the mask
    EXPECT_EQ(bottomClicks, 0);

    drag({640, 460}, {640, 660});  // pushes the list up by 200
    EXPECT_EQ(clicks, 1) << "a drag that starts on a row scrolls instead of clicking";
    // The finger moves 200 in steps of 50. The expected 150 equals the last three steps.
    EXPECT_NEAR(content->anchoredPosition.y, 150.0f, 0.5f) << "the threshold's 10 px are not scrolled";

    // Asks for far more than the 550 that remain. The press has to start inside the viewport, y
    // 210..510, but the finger may leave it.
    drag({640, 300}, {640, 2000});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 0.0f) << "stops at the end of the list";
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700.0f);
    // Scrolled by 700, the bottom row's centre has moved from -440 to 260, inside the mask, so the
    // same button now takes the tap.
    tapAt({640, 260});
    EXPECT_EQ(bottomClicks, 1);

    scroll->setNormalizedPosition({0.0f, 1.0f});
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
}

TEST_F(ScrollRectTest, AFlickGlidesAndSlowsDownOnRealTime) {
    // With game time stopped, the list can only glide if it runs on unscaled time.
    world().time().setTimeScale(0.0f);
    script().touchBegin(0, {640, 300});
    frames(1);
    for (int i = 1; i <= 3; ++i) {
        // A steady 20 px a frame, so the list has a speed when the finger lifts.
        script().touchMove(0, {640, 300.0f + 20.0f * static_cast<float>(i)});
        frames(1);
    }
    script().touchEnd(0);
    frames(1);
    const float released = content->anchoredPosition.y;
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 0.0f);
    frames(30);
    // Thirty frames with no touch must carry the list further while its speed drops.
    EXPECT_GT(content->anchoredPosition.y, released);
    EXPECT_LT(scroll->velocity().y, speed);
}

}  // namespace

// The wheel scrolls the list under the mouse (even over a row's button), stops at both ends,
// and leaves a list the mouse is not over alone.
TEST_F(ScrollRectTest, TheMouseWheelScrollsTheListUnderThePointer) {
    world().time().setTimeScale(0.0f);
    auto wheel = [&](Vec2 at, float notches) {
        script().pointerTo(at);
        script().scroll({0.0f, notches});
        frames(1);
    };
    wheel({640, 460}, -2.0f);  // towards the player: further down the list
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2.0f * scroll->scrollSensitivity);
    // x = 100 is left of the viewport, which spans 440..840, so the position keeps its earlier
    // value.
    wheel({100, 460}, -2.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 2.0f * scroll->scrollSensitivity) << "the mouse is beside the list";
    // More notches than the list is long, first down and then up, to reach the limits 700 and 0.
    wheel({640, 460}, -100.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 700.0f);
    wheel({640, 460}, 100.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0.0f);
    EXPECT_EQ(clicks, 0);
    // A frame without wheel input, after which the delta must read zero again.
    frames(1);
    EXPECT_EQ(eng::Input::of(world()).mouseScrollDelta(), Vec2(0.0f)) << "a notch counts for one frame";
}
