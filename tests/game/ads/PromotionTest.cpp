/*
 * Builds a promotion panel in a test world and checks which catalogue page a button shows, when
 * the featured button changes, and which address a click opens. A test puts the catalogue in the
 * world first, if it wants one, then the panel, and then runs frames or seconds so that the
 * controller can fill its button lists. What a button shows is read back from the page it refers
 * to. Opened addresses come from the recording opener held by the world's platform services.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/services/PlatformServices.h"
#include "engine/services/RecordingUrlOpener.h"
#include "engine/ui/Image.h"
#include "game/ads/GamePromoItem.h"
#include "game/ads/PromotionalSplashScreenController.h"
#include "game/ads/PromotionalSplashUIController.h"
#include "support/TestWorld.h"

namespace {

using yb::GameIcons;
using yb::GamePromoItem;
using yb::PromotionalSplashUIController;

// One name yields three values that can be told apart later: "hot1" gives the name hot1, an
// address ending in hot1 and the sprite Promohot1.
GameIcons page(const std::string& name) { return {name, "https://yardbrawler.example.com/" + name, "Promo" + name}; }

class PromotionTest : public testing_support::TestWorld {
protected:
    // Numbering starts at 0 in each list, so catalogue(3, 0) holds featured0 to featured2 and no
    // hot pages.
    void catalogue(int featured, int hot) {
        auto* c = make("Catalogue")->addComponent<yb::PromotionalSplashScreenController>();
        for (int i = 0; i < featured; ++i) c->featuredGamesList.push_back(page("featured" + std::to_string(i)));
        for (int i = 0; i < hot; ++i) c->hotGamesList.push_back(page("hot" + std::to_string(i)));
    }
    // A panel as a scene builds it: the areas and their buttons first, the controller last.
    PromotionalSplashUIController* panel(int featuredButtons, int hotButtons, bool showFeature = true) {
        // The batch stays open until the return, so both roots and showFeature are set before it
        // closes, although the controller is added earlier.
        eng::World::BuildBatch batch(world());
        eng::GameObject* go = make("Panel");
        eng::GameObject* featured = make("Featured", go);
        eng::GameObject* hot = make("Hot", go);
        for (int i = 0; i < featuredButtons; ++i) item(featured);
        for (int i = 0; i < hotButtons; ++i) item(hot);
        auto* ui = go->addComponent<PromotionalSplashUIController>();
        ui->splashPromoRoot = featured;
        ui->gamesPromoRoot = hot;
        ui->showFeature = showFeature;
        return ui;
    }
    // The image starts with the sprite PromoTile, which no catalogue page uses, so a button that
    // was never filled can be recognised by it.
    void item(eng::GameObject* area) {
        eng::GameObject* go = make("Item", area);
        auto* image = go->addComponent<eng::Image>();
        image->sprite = "PromoTile";
        go->addComponent<GamePromoItem>()->iconImage = image;
    }
    // The cast is to a reference: with another kind of opener it throws std::bad_cast instead of
    // giving back an unusable list.
    std::vector<std::string>& opened() {
        return dynamic_cast<eng::RecordingUrlOpener&>(*eng::PlatformServices::of(world()).urls).opened;
    }
    static std::string shown(const eng::Ref<GamePromoItem>& item) {
        return item->gameIconRef ? item->gameIconRef->name : "none";
    }
};

TEST_F(PromotionTest, FeaturedButtonRotatesEveryThreeSecondsFromFour) {
    catalogue(3, 0);
    PromotionalSplashUIController* ui = panel(1, 0);
    frames(1);
    ASSERT_EQ(ui->splashPromoItem.size(), 1u);
    const eng::Ref<GamePromoItem>& button = ui->splashPromoItem[0];
    EXPECT_EQ(shown(button), "featured0");
    EXPECT_EQ(button->iconImage->sprite, "Promofeatured0");

    // A marker put on the button between changes shows exactly when the panel changes it.
    const GameIcons marker{"marker", "", "PromoTile"};
    std::set<std::string> picked;
    float dueAt = PromotionalSplashUIController::FirstChangeSeconds;
    float now = 0.0f;
    // Each pass looks 0.1 s before and 0.1 s after the due time. With a first change at 4 s and
    // one every 3 s, the first pass runs 3.9 s and then 0.2 s, so now is 4.1; the second waits 7 -
    // 4.1 - 0.1 = 2.8 s.
    for (int change = 0; change < 30; ++change) {
        button->SetInitials(marker);
        seconds(dueAt - now - 0.1f);
        EXPECT_EQ(shown(button), "marker") << "changed early before " << dueAt << " s";
        seconds(0.2f);
        now = dueAt + 0.1f;
        EXPECT_NE(shown(button), "marker") << "no change at " << dueAt << " s";
        picked.insert(shown(button));
        dueAt += PromotionalSplashUIController::ChangeEverySeconds;
    }
    // The sets are compared whole: each of the three pages must have come up at least once in the
    // 30 changes, and nothing else may have.
    EXPECT_EQ(picked, (std::set<std::string>{"featured0", "featured1", "featured2"}));
}

TEST_F(PromotionTest, HotButtonsBeyondTheCatalogueKeepWhatTheyHadAndOpenNothing) {
    catalogue(1, 2);
    PromotionalSplashUIController* ui = panel(1, 4);
    frames(1);
    ASSERT_EQ(ui->gamePromoItems.size(), 4u);
    EXPECT_EQ(shown(ui->gamePromoItems[0]), "hot0");
    EXPECT_EQ(shown(ui->gamePromoItems[1]), "hot1");
    for (int i : {2, 3}) {
        EXPECT_EQ(shown(ui->gamePromoItems[i]), "none");
        EXPECT_EQ(ui->gamePromoItems[i]->iconImage->sprite, "PromoTile");
        ui->gamePromoItems[i]->Clicked();
    }
    // Checked before button 1 is clicked, so the empty list can only be the result of the two
    // clicks on unfilled buttons.
    EXPECT_TRUE(opened().empty());
    ui->gamePromoItems[1]->Clicked();
    EXPECT_EQ(opened(), (std::vector<std::string>{"https://yardbrawler.example.com/hot1"}));
}

TEST_F(PromotionTest, PanelWithoutFeatureHidesItsAreaAndNeverRotates) {
    catalogue(3, 1);
    PromotionalSplashUIController* ui = panel(1, 1, false);
    frames(1);
    EXPECT_FALSE(ui->splashPromoRoot->activeSelf());
    EXPECT_TRUE(ui->gamesPromoRoot->activeSelf());
    // The button is in the list even though its area is hidden, so it can still be marked.
    const eng::Ref<GamePromoItem>& button = ui->splashPromoItem[0];
    button->SetInitials({"marker", "", "PromoTile"});
    // Long enough for the first change and several later ones to have fallen due.
    seconds(30.0f);
    EXPECT_EQ(shown(button), "marker");
}

TEST_F(PromotionTest, WithoutACatalogueButtonsStayBareAndNothingRotates) {
    PromotionalSplashUIController* ui = panel(1, 1);
    seconds(10.0f);
    EXPECT_FALSE(ui->refSplashScreen);
    EXPECT_EQ(shown(ui->splashPromoItem[0]), "none");
    EXPECT_EQ(ui->splashPromoItem[0]->iconImage->sprite, "PromoTile");
}

}  // namespace
