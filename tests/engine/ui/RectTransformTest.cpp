// Anchors, pivots, offsets and scales give the rectangles the screens are laid out with.
#include "UiFixture.h"

using eng::Rect;
using eng::RectTransform;
using eng::Vec2;
using eng::Vec3;

namespace {

class RectTransformTest : public ui_test::UiFixture {};

// Rectangles are x, y, width, height with the origin at the lower left and y pointing up.
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // on the canvas, under a full-canvas parent
};

// Size is the span between the anchors plus sizeDelta, and the pivot is the point that
// anchoredPosition moves. Top-left case: the anchor is (0, 720), the pivot lands on (20, 710), and
// with the pivot at the top the box covers y 660..710. Stretched case: 1280 - 40 = 1240 wide and
// 720 - 20 = 700 high, which leaves margins of 20 and 10 around the centred pivot.
TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectangleOnTheCanvas) {
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {540, 310, 200, 100}},
        {"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, -50}, {200, 100}, {640, 260, 200, 100}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {20, -10}, {100, 50}, {20, 660, 100, 50}},
        {"bottom-right, pivot bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 40}, {1215, 5, 60, 40}},
        {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10, 1240, 700}},
        {"top bar: stretched across, fixed height", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}, {0, 640, 1280, 80}},
        {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 640, 720}},
    };
    eng::GameObject* root = canvas("Canvas");
    for (const auto& c : cases) {
        // Each case makes a new object straight under the canvas, so no value carries over from
        // the case before.
        auto* rt = make(c.what, root)->addComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        EXPECT_EQ(rt->canvasRect(), c.expected) << c.what;
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleAndScale) {
    eng::GameObject* root = canvas("Canvas");
    eng::GameObject* panel = box("Panel", root, {100, 0}, {400, 200});  // canvas 340..740 x 260..460
    panel->transform().setLocalScale(Vec3(2.0f));
    auto* corner = make("Corner", panel)->addComponent<RectTransform>();
    corner->anchorMin = corner->anchorMax = Vec2(1.0f);  // the panel's upper-right corner
    corner->pivot = Vec2(1.0f);
    corner->sizeDelta = {50, 20};
    // The panel is scaled around its pivot (740, 360): it spans 340..1140 x 160..560.
    EXPECT_EQ(corner->canvasRect(), (Rect{1040, 520, 100, 40}));
    EXPECT_EQ(corner->canvasScale(), Vec2(2.0f));

    // A plain object in between keeps its parent's rectangle.
    eng::GameObject* group = make("Group", panel);
    // The group has no RectTransform, so the fill stretches over the scaled panel: 340..1140 x
    // 160..560.
    auto* fill = make("Fill", group)->addComponent<RectTransform>();
    fill->stretchToFill();
    EXPECT_EQ(fill->canvasRect(), (Rect{340, 160, 800, 400}));
}

TEST_F(RectTransformTest, OffsetsAndSizeRoundTrip) {
    eng::GameObject* root = canvas("Canvas");
    auto* rt = box("Window", root, {0, 0}, {10, 10})->getComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    // An off-centre pivot, so the offsets only come back right if the pivot is taken into account
    // when they are turned into position and size.
    rt->pivot = {0.25f, 0.75f};
    rt->setOffsetMin({30, 20});
    rt->setOffsetMax({-50, -40});
    EXPECT_EQ(rt->offsetMin(), Vec2(30, 20));
    EXPECT_EQ(rt->offsetMax(), Vec2(-50, -40));
    // The left and lower edges are at 30 and 20, the right at 1280 - 50 = 1230 and the upper at
    // 720 - 40 = 680, which makes 1200 x 660.
    EXPECT_EQ(rt->canvasRect(), (Rect{30, 20, 1200, 660}));

    rt->stretchToFill();
    EXPECT_EQ(rt->canvasRect(), eng::Canvas::referenceRect());
    EXPECT_EQ(rt->sizeDelta, Vec2(0.0f));

    // Axis 0 is the width. The anchors still span the full 1280, so the size is reached through a
    // sizeDelta of -280, not 1000.
    rt->setSizeWithCurrentAnchors(0, 1000.0f);
    EXPECT_FLOAT_EQ(rt->width(), 1000.0f);
}

TEST_F(RectTransformTest, LocalPositionIsThePivotRelativeToTheParentsPivot) {
    eng::GameObject* root = canvas("Canvas");
    auto* rt = box("Item", root, {0, 0}, {100, 100})->getComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = {0, 0};  // anchored at the lower-left corner, 640x360 from the centre
    rt->anchoredPosition = {40, 60};
    // The parent's pivot is the canvas centre: 40 - 640 = -600 and 60 - 360 = -300.
    EXPECT_EQ(rt->localPosition(), Vec3(-600, -300, 0));
    rt->setLocalPosition({0, 0, 0});
    // Setting the local position writes anchoredPosition. The pivot is now on the canvas centre,
    // 640 and 360 from the lower-left anchor.
    EXPECT_EQ(rt->anchoredPosition, Vec2(640, 360));
    // Local points are measured from the item's pivot, now at (640, 360), so (650, 370) is (10,
    // 10), and (-10, 0) maps back to (630, 360).
    EXPECT_EQ(rt->canvasToLocal({650, 370}), Vec2(10, 10));
    EXPECT_EQ(rt->localToCanvas({-10, 0}), Vec2(630, 360));
}

TEST_F(RectTransformTest, ViewportFitsTheReferenceCanvasIntoAnyScreen) {
    const auto same = eng::Canvas::viewportFor(eng::CanvasScaleMode::Fit, 1280, 720);
    EXPECT_EQ(same.screenToCanvas({100, 200}), Vec2(100, 200));
    const auto wide = eng::Canvas::viewportFor(eng::CanvasScaleMode::Fit, 1920, 720);  // bars left and right
    // Fit uses the smaller of 1920 / 1280 = 1.5 and 720 / 720 = 1. The canvas stays 1280 wide and
    // the 640 left over is split into two bars of 320.
    EXPECT_EQ(wide.offset, Vec2(320, 0));
    EXPECT_EQ(wide.screenToCanvas({320, 0}), Vec2(0, 0));
    const auto big = eng::Canvas::viewportFor(eng::CanvasScaleMode::Fit, 2560, 1440);
    EXPECT_EQ(big.canvasToScreen({640, 360}), Vec2(1280, 720));
    const auto stretch = eng::Canvas::viewportFor(eng::CanvasScaleMode::Stretch, 640, 720);
    // Stretch scales each axis by itself: x by 640 / 1280 = 0.5, so 320 becomes 640, and y by 1,
    // so 360 stays.
    EXPECT_EQ(stretch.screenToCanvas({320, 360}), Vec2(640, 360));
}

}  // namespace
