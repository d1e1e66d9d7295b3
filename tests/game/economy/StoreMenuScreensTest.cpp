// The store, weapons and cash window as a player sees them on the menu: captions that read
// right, and a cash window whose buttons come to rest whole above the window's foot.
#include "content/economy/Catalogues.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/economy/StoreManager.h"
#include "game/ui/NotEnoughCreditUI.h"
#include "tests/game/ui/MenuFixture.h"

using namespace yb;

namespace {

class StoreMenu : public menu_tests::MenuTest {
protected:
    StoreManager& wallet() { return *GameController::Instance(world()).storeManager.get(); }
    // Whether a shown text reads exactly this (the script's expect matches parts of texts).
    bool showsExactly(const std::string& caption) {
        for (eng::Text* t : world().findObjectsOfType<eng::Text>())
            if (t->text == caption) return true;
        return false;
    }
};

constexpr float BannerStrip = 30.0f;  // canvas units the desktop's banner takes at the window's foot

TEST_F(StoreMenu, OffersSayOneItemInTheSingularAndWeaponStatsReadAsWords) {
    content::placeEconomyCatalogues(world());  // the start-up scene places them in a run
    openMenu("1_1");
    run("wait 6\npress StoreInApp\nwait 1\n");
    EXPECT_TRUE(showsExactly("1 PACK"));
    EXPECT_TRUE(showsExactly("3 PACKS"));
    run("press MISSILES\n");
    EXPECT_TRUE(showsExactly("1 MISSILE"));
    EXPECT_TRUE(showsExactly("5 MISSILES"));
    run("press \"AIR STRIKES\"\n");
    EXPECT_TRUE(showsExactly("1 AIR STRIKE"));
    screens().setScreen(UIScreensHandler::MainMenu);
    run("wait 1\npress Guns\nwait 1\nexpect-screen 13\n");
    EXPECT_TRUE(showsExactly("Clip Size"));
    EXPECT_TRUE(showsExactly("Total Bullets"));
}

TEST_F(StoreMenu, CashWindowButtonsRestWholeAboveTheBannerStrip) {
    openMenu("1_1");
    run("wait 6\npress StoreInApp\n");
    wallet().addCash(300 - wallet().GetTotalCashCount());
    run("press Offer2\npress Buy\nwait 2\n");  // 5 packs for 800: short
    auto* window = world().findObjectOfType<NotEnoughCreditUI>();
    ASSERT_NE(window, nullptr);
    for (eng::RectTransform* button : {window->videoBtn.get(), window->crossBtn.get()}) {
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->canvasRect().y, BannerStrip);
    }
    EXPECT_EQ(wallet().GetTotalCashCount(), 300);
    run("press Close\n");
    EXPECT_EQ(world().findObjectOfType<NotEnoughCreditUI>(), nullptr);
}

}  // namespace
