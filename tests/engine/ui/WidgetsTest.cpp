// Sliders, toggles, dropdowns and the listener lists they notify.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using eng::Vec2;

namespace {

// Receives widget events by operation name and records each value, so the tests can check both
// that a call arrived and how often.
class Settings : public eng::Component {
public:
    std::vector<float> values;
    std::vector<int> choices;

protected:
    void registerCalls() override {
        // These strings are the lookup keys and must match, letter for letter, the names the tests
        // pass to addValueCall, odd spelling included; a name without a match is skipped when the
        // event runs.
        bindFloat("sensitivityChanged", &Settings::onValue);
        bindInt("FuctionDropdown", &Settings::onChoice);
    }

private:
    void onValue(float v) { values.push_back(v); }
    void onChoice(int i) { choices.push_back(i); }
};

class WidgetsTest : public ui_test::UiFixture {};

TEST_F(WidgetsTest, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    eng::GameObject* root = canvas("Canvas");
    auto* slider = box("Sensitivity", root, {0, 0}, {400, 40})->addComponent<eng::Slider>();
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    slider->setRange(0.0f, 2.0f);

    slider->setValue(1.25f);
    slider->setValue(1.25f);  // unchanged: no notification
    slider->setValue(5.0f);
    slider->setValue(-1.0f);
    // The repeated 1.25 is silent, 5 is clamped to 2 and -1 to 0. Setting the range earlier added
    // no entry either.
    EXPECT_EQ(seen, (std::vector<float>{1.25f, 2.0f, 0.0f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.0f);

    slider->setValue(1.4f);
    // Switching to whole numbers rounds the current 1.4 to 1 and notifies, which is why the last
    // value seen below is 1. The silent 1.6 is still rounded, to 2.
    slider->setWholeNumbers(true);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->setValueWithoutNotify(1.6f);
    EXPECT_FLOAT_EQ(slider->value(), 2.0f);
    EXPECT_EQ(seen.back(), 1.0f) << "without notify";

    slider->setRange(0.0f, 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f) << "a smaller range clamps the value again";
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndMovesItsFillAndHandle) {
    eng::GameObject* root = canvas("Canvas");
    eng::GameObject* go = box("Slider", root, {0, 0}, {400, 40});  // canvas x 440..840
    auto* slider = go->addComponent<eng::Slider>();
    eng::GameObject* area = box("Fill Area", go, {0, 0}, {400, 40});
    auto* fill = make("Fill", area)->addComponent<eng::RectTransform>();
    // With no size of its own the fill gets its width from its anchors alone, so a value of 0.5
    // makes it half of the 400 wide area, 200.
    fill->sizeDelta = Vec2(0.0f);
    slider->fillRect = fill;
    imageBox("Background", go, {0, 0}, {400, 40});
    auto* settings = make("Settings")->addComponent<Settings>();
    slider->onValueChanged.addValueCall(*settings, "sensitivityChanged");

    // (540 - 440) / 400 = 0.25. The finger stays down for the rest of the test, so the later moves
    // continue the same drag.
    script().touchBegin(0, {540, 360});  // a quarter along
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    script().touchMove(0, {1000, 360});  // dragged past the end
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    EXPECT_EQ(settings->values, (std::vector<float>{0.25f, 1.0f}));
    EXPECT_EQ(fill->anchorMax, Vec2(1.0f, 1.0f));
    slider->setValue(0.5f);
    EXPECT_FLOAT_EQ(fill->canvasRect().width, 200.0f);

    // Switched off in the middle of the drag: the move to the left edge would otherwise set the
    // value to 0.
    slider->interactable = false;
    script().touchMove(0, {440, 360});
    frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

TEST_F(WidgetsTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    eng::GameObject* root = canvas("Canvas");
    eng::Image* bg = imageBox("Sound", root, {0, 0}, {60, 60});
    auto* toggle = bg->gameObject().addComponent<eng::Toggle>();
    eng::Image* check = imageBox("Checkmark", &bg->gameObject(), {0, 0}, {40, 40});
    // The checkmark lies over the middle of the toggle, where the taps land; it is taken out of
    // hit testing so that they reach the background.
    check->raycastTarget = false;
    toggle->checkmark = check;
    std::vector<bool> seen;
    toggle->onValueChanged.addListener([&](bool on) { seen.push_back(on); });

    // The toggle starts on, so the first tap turns it off and hides the checkmark.
    tapAt({640, 360});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    tapAt({640, 360});
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(check->enabled());
}

TEST_F(WidgetsTest, DropdownOpensAListAndTheChosenRowSetsTheValue) {
    eng::GameObject* root = canvas("Canvas");
    eng::Image* bg = imageBox("Language", root, {0, 200}, {300, 50});  // canvas 490..790 x 535..585
    auto* dropdown = bg->gameObject().addComponent<eng::Dropdown>();
    auto* caption = box("Label", &bg->gameObject(), {0, 0}, {300, 50})->addComponent<eng::Text>();
    dropdown->captionText = caption;
    dropdown->addOptions({"English", "Español", "Français"});
    auto* settings = make("Settings")->addComponent<Settings>();
    dropdown->onValueChanged.addValueCall(*settings, "FuctionDropdown");
    EXPECT_EQ(caption->text, "English");

    tapAt({640, 560});
    ASSERT_TRUE(dropdown->isExpanded());
    // Rows are 50 high and hang from the dropdown's lower edge at 535. The first spans 485 to 535
    // and the second 435 to 485, so its middle is 460. That row has index 1.
    tapAt({640, 535 - 50 - 25});  // the middle of the second row below the dropdown
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(caption->text, "Español");
    EXPECT_EQ(settings->choices, std::vector<int>{1});

    tapAt({640, 560});
    ASSERT_TRUE(dropdown->isExpanded());
    tapAt({100, 100});  // anywhere else closes it
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_EQ(dropdown->value(), 1);

    dropdown->setValue(7);
    EXPECT_EQ(dropdown->value(), 2) << "clamped to the options";
    dropdown->setValueWithoutNotify(0);
    // The clamped 7 was notified as 2, but the silent 0 was not. The caption follows the value in
    // both cases.
    EXPECT_EQ(settings->choices, (std::vector<int>{1, 2}));
    EXPECT_EQ(caption->text, "English");
}

TEST_F(WidgetsTest, ListenersChangedWhileAnEventRunsApplyFromTheNextOne) {
    eng::UIEvent<> event;
    int first = 0, added = 0;
    // Declared before the listener because the lambda captures it by reference and reads it only
    // when the event runs, after addListener has returned the id.
    eng::UIEvent<>::ListenerId self = 0;
    self = event.addListener([&] {
        ++first;
        // The listener removes itself while it is running and then still uses its captured event,
        // so the list must keep the callable alive until it returns. The listener added here has
        // to wait for the second invoke.
        event.removeListener(self);
        event.addListener([&] { ++added; });
    });
    event.invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0);
    event.invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST_F(WidgetsTest, ABoundHandlerThatIsGoneOrLacksTheOperationIsSkipped) {
    eng::UIEvent<> event;
    auto* settings = make("Settings")->addComponent<Settings>();
    event.addCall(*settings, "NoSuchOperation", "Play");
    eng::GameObject* doomed = make("Doomed");
    event.addCall(*doomed->addComponent<Settings>(), "sensitivityChanged");
    world().destroy(doomed);
    // Lets the destruction take effect first, so the event runs with one call whose operation is
    // unknown and one whose target is gone. Neither may stop the invoke.
    frames(1);
    event.invoke();
    EXPECT_TRUE(logged("has no operation named NoSuchOperation"));
}

}  // namespace
