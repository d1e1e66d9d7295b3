// The main menu's promotion panel with the shipped catalogue: every entry leads to a page of the
// game's own site, and pressing an icon opens the page it shows.
#include <string>

#include "MenuFixture.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/RecordingUrlOpener.h"
#include "engine/ui/Image.h"
#include "game/ads/GamePromoItem.h"
#include "game/ads/PromotionalSplashScreenController.h"

using namespace yb;
using menu_tests::MenuTest;

namespace {

// The closing slash belongs to the test: without it, a longer host name that merely begins the
// same way would match too.
constexpr const char* OwnSite = "https://yardbrawler.example.com/";

TEST_F(MenuTest, ShippedCatalogueLeadsToTheGamesOwnPages) {
    openMenu();
    const auto* catalogue = PromotionalSplashScreenController::of(world());
    ASSERT_NE(catalogue, nullptr);
    EXPECT_EQ(catalogue->featuredGamesList.size(), 3u);
    EXPECT_EQ(catalogue->hotGamesList.size(), 3u);
    for (const auto* list : {&catalogue->featuredGamesList, &catalogue->hotGamesList})
        for (const GameIcons& entry : *list) {
            // A search limited to position 0 returns 0 only if the text starts with the prefix, so
            // a match further along does not count.
            EXPECT_EQ(entry.urlLink.rfind(OwnSite, 0), 0u) << entry.name << ": " << entry.urlLink;
            EXPECT_EQ(entry.icon.rfind("Promo", 0), 0u) << entry.name;
        }
}

TEST_F(MenuTest, PressingAPromotedIconOpensThePageItShows) {
    openMenu();
    eng::GameObject* featured = world().find("MainMenu/Screens/MainMenu/PromoPanel/FeaturedGames/FeaturedGame");
    ASSERT_NE(featured, nullptr);
    auto* item = featured->getComponent<GamePromoItem>();
    EXPECT_EQ(item->gameIconRef->name, "MISSIONS");
    EXPECT_EQ(item->iconImage->sprite, "PromoStar");

    // The hot icon is pressed before the wait and the featured one after it, when that has moved
    // on from its first entry. Opening a page leaves the menu on screen 0.
    run("press HotGame0\nwait 5\npress FeaturedGame\nexpect-screen 0\n");
    // The cast throws if the world has another kind of opener, which fails the test instead of
    // reading a wrong object.
    const auto& opened = dynamic_cast<eng::RecordingUrlOpener&>(*eng::PlatformServices::of(world()).urls).opened;
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], std::string(OwnSite) + "modes/daily");
    // Read after the script, so the reference is to the entry shown at the press, no longer
    // MISSIONS.
    EXPECT_EQ(opened[1], item->gameIconRef->urlLink) << "the page of the icon shown after its first change";
}

}  // namespace
