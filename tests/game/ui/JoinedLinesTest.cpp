// Lines joined from pieces in code (a key the player bound, a board's title, a player's name)
// come out as one phrase of the shown language, and the daily tasks' day line keeps clear of
// the screen's title in every language and window shape.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "MenuFixture.h"
#include "UiScriptWidgets.h"
#include "content/retention/RetentionManagers.h"
#include "content/screens/FightUI.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/Localization.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/Resources.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/core/DesktopSettings.h"
#include "game/fighting/screens/UIManager.h"
#include "game/retention/GamesServiceView.h"
#include "game/ui/Languages.h"

namespace {

class JoinedLinesTest : public menu_tests::MenuTest {
protected:
    void SetUp() override { world().resources().setTextRoot(std::filesystem::path(YB_CONTENT_DIR) / "resources"); }
    void showIn(const char* language) {
        yb::Languages::setFacilityLanguage(world(), language);
        eng::Localization::of(world()).refreshAll();
    }
    std::string textOf(const char* path) { return textOf(world().find(path), path); }
    std::string viewText(const char* path) {
        auto* view = world().findObjectOfType<yb::GamesServiceView>();
        eng::Transform* t = view ? view->transform().find(path) : nullptr;
        return textOf(t ? &t->gameObject() : nullptr, path);
    }
    static std::string textOf(eng::GameObject* go, const char* path) {
        eng::Text* t = go ? go->getComponent<eng::Text>() : nullptr;
        return t ? t->text : "<no " + std::string(path) + ">";
    }
};

TEST_F(JoinedLinesTest, TheLoadingScreensControlsAreOnePhraseWithTheReboundKeysInTheShownLanguage) {
    yb::DesktopSettings::setKey(world(), yb::FightAction::Punch, eng::KeyCode::Q);
    yb::DesktopSettings::setKey(world(), yb::FightAction::Left, eng::KeyCode::A);
    showIn("German");
    eng::GameObject* canvas = make("Canvas");
    yb::content::buildLoadingScreen(world(), *canvas, *canvas->addComponent<yb::UIManager>());
    EXPECT_EQ(textOf("Canvas/Loading/Hint"),
              "A Pfeil rechts Pfeil hoch Pfeil runter gehen  -  Q Schlag  -  X Tritt  -  V Power-Schlag  -  "
              "C Block (halten)  -  Leertaste Sprung  -  P Pause");
    EXPECT_EQ(textOf("Canvas/Loading/PickUpHint"),
              "Schlag (Q) neben einer Waffe hebt sie auf  -  lauf über ein Medi-Pack, um dich zu heilen");

    // A change of language rewrites the lines; the arrows, all bound again, read as one word.
    yb::DesktopSettings::resetKeys(world());
    showIn("Russian");
    frames(1);
    EXPECT_EQ(textOf("Canvas/Loading/Hint").rfind("Стрелки ходьба  -  Z удар рукой  -  ", 0), 0u) << textOf("Canvas/Loading/Hint");
    seconds(5.0f);  // the briefing has typed itself out, in the shown language
    EXPECT_EQ(textOf("Canvas/Loading/Briefing"), "Зачисти каждую волну, пока не вышло время.");
}

TEST_F(JoinedLinesTest, TheLeaderboardsTitleNameAndRowsFollowTheLanguage) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("yb-joined-lines-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    auto& games = eng::PlatformServices::of(world()).games;
    games = std::make_unique<eng::LocalGamesService>(folder, world().log());
    yb::content::placeRetentionManagers(world());  // the managers that sign in and open the service's views
    openMenu();
    games->reportScore(1200, "yard_brawler_total_xp", [](bool) {});
    const std::string name = games->localPlayerName();
    showIn("German");
    run("press LeaderBoard\n");
    EXPECT_EQ(viewText("Card/Title"), "BESTENLISTE  GESAMT-EP");
    EXPECT_EQ(viewText("Card/Player"), "Angemeldet als " + name);
    EXPECT_EQ(viewText("Card/Row 0"), "1.  " + name + "   1200 EP");
    showIn("Japanese");
    frames(1);
    EXPECT_EQ(viewText("Card/Title"), "ランキング  合計XP");
    EXPECT_EQ(viewText("Card/Player"), name + " としてサインイン中");
    std::filesystem::remove_all(folder);
}

bool overlaps(const eng::Vec4& a, const eng::Vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

struct Shape {
    int width;
    int height;
};

class DayLineLayoutTest : public JoinedLinesTest, public testing::WithParamInterface<Shape> {};

TEST_P(DayLineLayoutTest, TheDayCountSitsBetweenTheTitleAndTheListAndTheBackButtonBelowIt) {
    eng::EventSystem::of(world()).setScreenSize(GetParam().width, GetParam().height);
    openMenu();
    run("wait 3\npress DailyTask\nexpect-screen 10\nwait 1\n");  // the banner strip is up by then
    // Texts shrink to their one-line rectangles, so rectangles apart keep every language apart.
    eng::Vec4 title, day, list;
    ASSERT_TRUE(app::shownObjectPixels(world(), "Title", title));
    ASSERT_TRUE(app::shownObjectPixels(world(), "DayCount", day));
    ASSERT_TRUE(app::shownObjectPixels(world(), "ListArea", list));
    ASSERT_TRUE(eng::PlatformServices::of(world()).adMob->bannerVisible());
    EXPECT_FALSE(overlaps(title, day));
    EXPECT_FALSE(overlaps(day, list));
    EXPECT_LE(day.y + day.w, title.y) << "the day line is under the title";
    for (const app::ShownButton& b : app::shownButtons(world())) {
        if (b.name != "Back") continue;
        EXPECT_FALSE(overlaps(b.pixels, list)) << "a back button over the list";
    }
}

INSTANTIATE_TEST_SUITE_P(WideAndSquarish, DayLineLayoutTest, testing::Values(Shape{1280, 720}, Shape{800, 600}));

}  // namespace
