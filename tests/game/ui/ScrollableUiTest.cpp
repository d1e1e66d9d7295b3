// The list layout: container length, its place in the visible area and each entry's position.
#include "UiScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/ScrollableUi.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

class ScrollableUiTest : public TestWorld {
protected:
    // Builds a visible area with an empty content object inside it. The content starts at size
    // zero, so any length found later was set by the list, which measures its entries from the
    // registered template and the area from its parent.
    ScrollableUi* list(eng::Vec2 area, eng::Vec2 entry, int gap) {
        world().resources().registerTemplate("Entry", [entry](eng::GameObject& root) {
            root.addComponent<eng::RectTransform>()->sizeDelta = entry;
        });
        auto* view = make("View")->addComponent<eng::RectTransform>();
        view->sizeDelta = area;
        auto* content = make("Content", &view->gameObject());
        content->addComponent<eng::RectTransform>()->sizeDelta = {0.0f, 0.0f};
        auto* ui = content->addComponent<ScrollableUi>();
        ui->Gap = gap;
        return ui;
    }
    // Returns the entries' positions in child order, which is the order they were built in.
    std::vector<eng::Vec2> entries(ScrollableUi& ui) {
        std::vector<eng::Vec2> out;
        for (eng::Transform* t : ui.transform().children()) out.push_back(t->gameObject().getComponent<eng::RectTransform>()->anchoredPosition);
        return out;
    }
};

TEST_F(ScrollableUiTest, RowOfThreeIsThreeHundredThirtyLongWithEntriesEveryHundredTen) {
    auto* ui = list({500.0f, 100.0f}, {100.0f, 80.0f}, 10);
    ui->HorizontalScrollar(3, {"Entry"});
    auto* r = ui->getComponent<eng::RectTransform>();
    // Each entry counts with one gap, the last one included: 3 * (100 + 10) = 330.
    EXPECT_FLOAT_EQ(r->width(), 330.0f);
    EXPECT_FLOAT_EQ(r->anchoredPosition.x, (500.0f - 330.0f) / 2.0f);
    const auto pos = entries(*ui);
    ASSERT_EQ(pos.size(), 3u);
    // The first entry's centre lies half an entry inside the left end: -330 / 2 + 100 / 2 = -115.
    // Each further one is 100 + 10 to the right, which gives -5 and 105.
    EXPECT_FLOAT_EQ(pos[0].x, -115.0f);
    EXPECT_FLOAT_EQ(pos[1].x, -5.0f);
    EXPECT_FLOAT_EQ(pos[2].x, 105.0f);
    EXPECT_EQ(ui->transform().children()[1]->gameObject().name(), "Content item at (1)");
}

TEST_F(ScrollableUiTest, ColumnOfTwoFromTheTopAndABuildTwiceKeepsTheFirstSet) {
    auto* ui = list({100.0f, 600.0f}, {90.0f, 80.0f}, 20);
    ui->VerticalScrollar(2, {"Entry"});
    auto* r = ui->getComponent<eng::RectTransform>();
    // Two entries with a gap each: 2 * (80 + 20) = 200.
    EXPECT_FLOAT_EQ(r->height(), 200.0f);
    EXPECT_FLOAT_EQ(r->anchoredPosition.y, (600.0f - 200.0f) / 2.0f);
    auto pos = entries(*ui);
    ASSERT_EQ(pos.size(), 2u);
    // A column runs downwards from the top: 200 / 2 - 80 / 2 = 60, then 80 + 20 lower, at -40.
    EXPECT_FLOAT_EQ(pos[0].y, 60.0f);
    EXPECT_FLOAT_EQ(pos[1].y, -40.0f);
    // Builds again from the count and template of the first call. The old entries are not removed,
    // so the new pair lies at the same places and the children double to four.
    ui->ScrollView("vertical");
    pos = entries(*ui);
    ASSERT_EQ(pos.size(), 4u);
    EXPECT_FLOAT_EQ(pos[2].y, 60.0f);
    EXPECT_FLOAT_EQ(pos[3].y, -40.0f);
}

TEST_F(ScrollableUiTest, EmptyListIsZeroLongAtHalfTheArea) {
    auto* ui = list({400.0f, 300.0f}, {100.0f, 80.0f}, 10);
    ui->HorizontalScrollar(0, {"Entry"});
    EXPECT_FLOAT_EQ(ui->getComponent<eng::RectTransform>()->width(), 0.0f);
    // With length zero the place formula leaves half the area: (400 - 0) / 2 = 200.
    EXPECT_FLOAT_EQ(ui->getComponent<eng::RectTransform>()->anchoredPosition.x, 200.0f);
    EXPECT_TRUE(entries(*ui).empty());
    ui->ScrollView("diagonal");
    EXPECT_TRUE(entries(*ui).empty());
}

// A column of ten in a masked area, as the task and achievement screens build theirs: the
// wheel over the area scrolls the entries, by the UI script as a player's mouse would.
TEST_F(ScrollableUiTest, TheWheelScrollsABuiltColumnInItsArea) {
    world().resources().registerTemplate("Row", [](eng::GameObject& root) {
        root.addComponent<eng::RectTransform>()->sizeDelta = {300.0f, 80.0f};
        root.addComponent<eng::Image>();
    });
    eng::GameObject* canvas = make("Canvas");
    canvas->addComponent<eng::RectTransform>();
    canvas->addComponent<eng::Canvas>();
    eng::GameObject* area = make("ListArea", canvas);
    area->addComponent<eng::RectTransform>()->sizeDelta = {300.0f, 300.0f};
    area->addComponent<eng::Image>()->color = eng::Vec4(0.0f);
    area->addComponent<eng::RectMask>();
    auto* scroll = area->addComponent<eng::ScrollRect>();
    eng::GameObject* content = make("List", area);
    // The scroll area moves whatever this points to, so it has to be the same object that carries
    // the list.
    scroll->content = content->addComponent<eng::RectTransform>();
    auto* ui = content->addComponent<ScrollableUi>();
    ui->Gap = 20;
    // Ten rows make 10 * (80 + 20) = 1000 in an area 300 high, so there is enough hidden length
    // for the wheel to move.
    ui->VerticalScrollar(10, {"Row"});
    frames(1);
    // Read after a frame, so the start value includes any placement done by the scroll area
    // itself.
    const float top = scroll->content->anchoredPosition.y;

    // Two notches one way and one back leave a net -1, which moves the content by one sensitivity
    // step in positive y. The name is given once bare and once in quotes; both must find the area.
    app::UiScript down = app::UiScript::fromText("scroll -2 ListArea\nscroll 1 \"ListArea\"\n");
    // The limit of ten steps ends a script that never finishes, and the status check below then
    // reports it.
    for (int i = 0; i < 10 && down.step(world()) == app::UiScript::Status::Running; ++i) frames(1);
    ASSERT_EQ(down.status(), app::UiScript::Status::Passed);
    EXPECT_FLOAT_EQ(scroll->content->anchoredPosition.y, top + scroll->scrollSensitivity);

    app::UiScript wrong = app::UiScript::fromText("scroll 1 Nothing\n");
    // A target that does not exist fails the script in its first step, without waiting for it to
    // appear.
    wrong.step(world());
    EXPECT_EQ(wrong.status(), app::UiScript::Status::Failed);
}

}  // namespace
