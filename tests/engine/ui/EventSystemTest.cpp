// Pointer events: what a finger or the mouse hits, and what the widgets do with it.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"

using eng::Button;
using eng::Vec2;

namespace {

// Records the events it receives, as "down", "up", "click", "drag x,y", ...
class Recorder : public eng::Component,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler,
                 public eng::PointerClickHandler,
                 public eng::BeginDragHandler,
                 public eng::DragHandler,
                 public eng::EndDragHandler {
public:
    std::vector<std::string> log;
    Vec2 lastPosition{0.0f};
    void onPointerDown(const eng::PointerEventData& e) override { note("down", e); }
    void onPointerUp(const eng::PointerEventData& e) override { note("up", e); }
    void onPointerClick(const eng::PointerEventData& e) override { note("click", e); }
    void onBeginDrag(const eng::PointerEventData& e) override { note("begin", e); }
    void onDrag(const eng::PointerEventData& e) override { note("drag", e); }
    void onEndDrag(const eng::PointerEventData& e) override { note("end", e); }

private:
    void note(const char* what, const eng::PointerEventData& e) {
        // Only the kind of event is added to the log. The position is overwritten each time, so it
        // belongs to the latest event.
        log.push_back(what);
        lastPosition = e.position;
    }
};

// A handler component with an operation taking the action string, as screens bind buttons.
class Screen : public eng::Component {
public:
    std::vector<std::string> actions;
    void clicks(const std::string& a) { actions.push_back(a); }

protected:
    // Gives the method a name, so that a button's onClick can reach it through addCall with a
    // component, that name and a string argument.
    void registerCalls() override { bindString("ButtonClicks", &Screen::clicks); }
};

class EventSystemTest : public ui_test::UiFixture {};

// All the boxes are centred on (640, 360), the middle of the 1280x720 canvas, so one point meets
// all three. The test takes away the front one step by step and looks at what is hit next.
TEST_F(EventSystemTest, TheTopmostTargetIsHitByCanvasOrderThenDrawOrder) {
    eng::GameObject* low = canvas("Low", 0);
    eng::GameObject* high = canvas("High", 5);
    eng::Image* under = imageBox("Under", high, {0, 0}, {200, 200});
    eng::Image* over = imageBox("Over", high, {0, 0}, {100, 100});
    imageBox("Behind", low, {0, 0}, {400, 400});
    const Vec2 centre{640, 360};

    EXPECT_EQ(events().raycast(centre), over) << "later sibling draws on top";
    over->raycastTarget = false;
    EXPECT_EQ(events().raycast(centre), under) << "not a raycast target";
    // The group sits on the same object as the image and takes it out of raycasts, although its
    // own raycastTarget is still on.
    under->gameObject().addComponent<eng::CanvasGroup>()->blocksRaycasts = false;
    EXPECT_EQ(events().raycast(centre)->gameObject().name(), "Behind") << "group lets rays through";
    // -1 puts this canvas below "Low", which has order 0.
    high->getComponent<eng::Canvas>()->sortingOrder = -1;
    over->raycastTarget = true;
    std::vector<eng::Graphic*> all;
    events().raycastAll(centre, all);
    // "Behind" and "Over". "Under" is still left out by its group.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->gameObject().name(), "Behind") << "the other canvas now sorts above";
    high->setActive(false);
    EXPECT_EQ(events().raycast(centre)->gameObject().name(), "Behind");
    // "Behind" covers 440..840 x 160..560, so nothing lies under (10, 10).
    EXPECT_EQ(events().raycast({10, 10}), nullptr);
}

TEST_F(EventSystemTest, AButtonFiresOncePerClickAndOnlyWhileInteractable) {
    eng::GameObject* root = canvas("Canvas");
    eng::Image* img = imageBox("Back", root, {0, 0}, {200, 80});
    auto* button = img->gameObject().addComponent<Button>();
    auto* screen = make("TopBar")->addComponent<Screen>();
    // Two kinds of listener hang on the same event: a call by name with a fixed argument, and a
    // plain function. One click must run each of them once.
    button->onClick.addCall(*screen, "ButtonClicks", "Back");
    int code = 0;
    button->onClick.addListener([&] { ++code; });

    click({640, 360});
    EXPECT_EQ(screen->actions, std::vector<std::string>{"Back"});
    EXPECT_EQ(code, 1);

    tapAt({650, 370});
    EXPECT_EQ(code, 2) << "a finger clicks like the mouse";

    // Two separate ways to switch the button off: first its own flag, then, with that flag on
    // again, a group on the canvas above it. The count must stay at 2 through both clicks.
    button->interactable = false;
    click({640, 360});
    button->interactable = true;
    root->addComponent<eng::CanvasGroup>()->interactable = false;
    click({640, 360});
    EXPECT_EQ(code, 2);
    // The button's own flag is true here, so the state comes from the group on its ancestor.
    EXPECT_EQ(button->state(), eng::SelectionState::Disabled);
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    eng::GameObject* root = canvas("Canvas");
    // A is centred at (440, 360) and B at (840, 360), each 100 wide, which gives the touch points
    // used below.
    auto* a = imageBox("A", root, {-200, 0}, {100, 100})->gameObject().addComponent<Button>();
    auto* b = imageBox("B", root, {200, 0}, {100, 100})->gameObject().addComponent<Button>();
    int clicksA = 0, clicksB = 0;
    a->onClick.addListener([&] { ++clicksA; });
    b->onClick.addListener([&] { ++clicksB; });

    script().touchBegin(0, {440, 360});
    // Each touch step gets its own frame, so the press is handled before the finger moves on.
    frames(1);
    EXPECT_TRUE(a->isPressed());
    script().touchMove(0, {840, 360});
    frames(1);
    script().touchEnd(0);
    frames(1);
    // Neither the button that was pressed nor the one under the release may fire, so the sum has
    // to be zero.
    EXPECT_EQ(clicksA + clicksB, 0) << "released over another button";
    EXPECT_FALSE(a->isPressed());

    script().touchBegin(0, {440, 360});
    frames(1);
    // The finger has not left A, so a normal touchEnd here would have clicked. Only the cancel
    // prevents it.
    script().touchCancel(0);
    frames(1);
    EXPECT_EQ(clicksA, 0) << "a cancelled touch never clicks";
}

TEST_F(EventSystemTest, ALabelPassesItsClickToTheButtonBelowIt) {
    eng::GameObject* root = canvas("Canvas");
    eng::Image* img = imageBox("Play", root, {0, 0}, {300, 100});
    auto* button = img->gameObject().addComponent<Button>();
    // The label is a child of the button's object and covers it completely, so it is drawn on top
    // and takes the hit. It has no click handler of its own, and the click goes up to the button.
    auto* label = box("Label", &img->gameObject(), {0, 0}, {300, 100})->addComponent<eng::Text>("PLAY");
    label->raycastTarget = true;  // even a label that takes rays
    int n = 0;
    button->onClick.addListener([&] { ++n; });
    tapAt({640, 360});
    EXPECT_EQ(n, 1);
    EXPECT_EQ(events().raycast({640, 360}), label);
}

TEST_F(EventSystemTest, EachFingerIsItsOwnPointerSoStickAndButtonWorkTogether) {
    eng::GameObject* root = canvas("Canvas");
    auto* stick = imageBox("Stick", root, {-440, -200}, {200, 200})->gameObject().addComponent<Recorder>();
    auto* punch = imageBox("Punch", root, {440, -200}, {120, 120})->gameObject().addComponent<Recorder>();
    // Canvas centre plus box position: 640 - 440 = 200 and 360 - 200 = 160 for the stick, 640 +
    // 440 = 1080 for the punch button.
    const Vec2 stickCentre{200, 160}, punchCentre{1080, 160};

    script().touchBegin(0, stickCentre);
    frames(1);
    script().touchMove(0, stickCentre + Vec2(4, 0));  // below the drag threshold
    frames(1);
    script().touchMove(0, stickCentre + Vec2(60, 30));
    script().touchBegin(1, punchCentre);
    frames(1);
    // The 4 px move left no trace. The move by (60, 30) passes the threshold and gives both
    // "begin" and the first "drag" in one frame.
    EXPECT_EQ(stick->log, (std::vector<std::string>{"down", "begin", "drag"}));
    EXPECT_EQ(stick->lastPosition, stickCentre + Vec2(60, 30));
    EXPECT_EQ(punch->log, std::vector<std::string>{"down"});

    script().touchEnd(1);
    // The stick spans x 100..300, and this puts the finger at (500, 190), over neither image.
    script().touchMove(0, stickCentre + Vec2(300, 30));  // drags keep going outside the stick
    frames(1);
    EXPECT_EQ(punch->log, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_EQ(stick->log.back(), "drag");
    // Finger 0 still counts as over the UI, because it is dragging the stick, even though no image
    // lies under it now.
    EXPECT_TRUE(events().isPointerOverUI(0));

    script().touchEnd(0);
    frames(1);
    // "up" comes before "end", and both go to the stick, where the press began.
    EXPECT_EQ(stick->log, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "end"}))
        << "released away from the stick: no click";
    // A lifted finger leaves no pointer record behind.
    EXPECT_EQ(events().pointer(0), nullptr);
}

TEST_F(EventSystemTest, TheMouseIsIgnoredWhileAFingerIsDown) {
    eng::GameObject* root = canvas("Canvas");
    auto* rec = imageBox("Pad", root, {0, 0}, {200, 200})->gameObject().addComponent<Recorder>();
    // The finger is down at (10, 10), outside the pad, while the mouse presses in the middle of
    // it. Events in the log could therefore only come from the mouse.
    script().touchBegin(0, {10, 10});
    script().pointerTo({640, 360});
    script().mouseDown(0);
    frames(1);
    EXPECT_TRUE(rec->log.empty());
    script().touchEnd(0);
    script().mouseUp(0);
    // Finger and mouse button are released together. The second frame shows that the ignored press
    // is not delivered late, once no finger is down.
    frames(2);
    EXPECT_TRUE(rec->log.empty());
}

TEST_F(EventSystemTest, ScreenPixelsMapOntoTheReferenceCanvas) {
    eng::Input::of(world()).setScreenSize(2560, 1440);
    eng::GameObject* root = canvas("Canvas");
    auto* corner = box("Corner", root, {0, 0}, {100, 100})->getComponent<eng::RectTransform>();
    corner->anchorMin = corner->anchorMax = corner->pivot = {1, 1};  // canvas 1180..1280 x 620..720
    // The image gives the ray something to hit, and the recorder on the same object receives the
    // events.
    auto* rec = corner->gameObject().addComponent<eng::Image>()->gameObject().addComponent<Recorder>();
    tapAt({2500, 1400});
    EXPECT_EQ(rec->log, (std::vector<std::string>{"down", "up", "click"}));
    // The screen is twice the canvas in both directions: 2500 / 2 = 1250 and 1400 / 2 = 700.
    // Handlers get canvas units, not pixels.
    EXPECT_EQ(rec->lastPosition, Vec2(1250, 700));
    // This is (640, 360) on the canvas, outside the corner box, so the log keeps its three
    // entries. Without the scaling, the point would be off the canvas.
    tapAt({1280, 720});
    EXPECT_EQ(rec->log.size(), 3u);
}

}  // namespace
