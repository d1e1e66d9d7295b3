// End to end: stored cash buys the second character on the selection screen, "fight" chooses
// it, and the bot then fights a real stage as him: his name on the timeline, his damage in the
// hits, his fighter on the arena.
#include <memory>
#include <regex>
#include <set>

#include "AutoplayBot.h"
#include "content/Scenes.h"
#include "content/economy/Catalogues.h"
#include "content/economy/CharacterScreen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/core/Timeline.h"
#include "game/economy/StoreManager.h"
#include "game/economy/ZRCharacterManager.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/level/GameSceneController.h"
#include "game/ui/ZrCharacterSelectionUI.h"
#include "support/TestWorld.h"

namespace {

class CharacterFight : public testing_support::TestWorld {
protected:
    void TearDown() override {
        // The bot was built on this World, so it must be destroyed before the base class takes the
        // World down.
        bot_.reset();
        TestWorld::TearDown();
    }
    yb::GameSceneController* scene() { return world().findObjectOfType<yb::GameSceneController>(); }
    std::unique_ptr<app::AutoplayBot> bot_;
};

TEST_F(CharacterFight, TheBoughtSecondCharacterFightsWithHisNameAndHisDamage) {
    yb::content::registerScenes(world());
    // Exactly the second character's price, so the purchase passes the wallet's check at its limit
    // and the balance expected below is 0.
    world().prefs().setInt("TotalCash", 1500);
    world().createObject("Wallet")->addComponent<yb::StoreManager>();
    yb::content::placeEconomyCatalogues(world());
    eng::GameObject* canvas = world().createObject("Canvas");
    canvas->addComponent<eng::RectTransform>()->stretchToFill();
    canvas->addComponent<eng::Canvas>();
    yb::ZrCharacterSelectionUI* screen = nullptr;
    {
        // The inner braces end the batch before the first frame is run, while screen stays usable
        // outside them.
        eng::World::BuildBatch batch(world());
        screen = &yb::content::buildCharacterScreen(world(), *canvas);
    }
    // Gives the screen's start() a frame to run before the clicks, which need its catalogue and
    // wallet.
    frames(1);
    // Nothing has been selected yet, so the screen begins at index 0 and one step right reaches
    // index 1, the value expected in SelectedCharacter.
    screen->RightClicked();
    screen->CharacterBuyClicked();
    screen->NextClicked();
    EXPECT_EQ(world().prefs().getInt("TotalCash", -1), 0);
    EXPECT_EQ(world().prefs().getInt("SelectedCharacter", -1), 1);
    // Buying redraws the screen, and the redraw of an owned character fills GlobalPlayerData, so
    // the name is set before any fight is loaded.
    EXPECT_EQ(yb::GlobalPlayerData::of(world()).PlayerName, "Striker");

    auto& hub = yb::GameController::Instance(world());
    // Mission and level are chosen before the scene is loaded, so that the loading fight finds
    // them.
    hub.SelectedMission = 1;
    hub.SelectedLevel = 1;
    world().scenes().loadScene("Game");
    bot_ = std::make_unique<app::AutoplayBot>(world());
    frames(60);
    const yb::PlayerCombat* fighter = world().findObjectOfType<yb::PlayerCombat>();
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(fighter->gameObject().name(), "PlayerStriker");
    // Winning level 1 of mission 1 is recognised by the progress line for 1_2, the level after it.
    auto won = [this] {
        for (const std::string& line : yb::Timeline::of(world()).lines())
            if (line.find("progress stored: 1_2") != std::string::npos) return true;
        return false;
    };
    // Checks every 60 frames and gives up after 7200, so a bot that never wins fails the test
    // instead of hanging it.
    for (int i = 0; i < 60 * 120 && !won(); i += 60) frames(60);
    ASSERT_TRUE(won());

    // The Striker's chains hit for 2, 2, 3 and 3, 3 and his damage level 0 adds 3.
    const std::set<int> strikerBlows{5, 6};
    const std::regex enemyHit(R"(\] (\w+) is hit for (\d+))");
    bool fightsAsStriker = false;
    int hits = 0;
    for (const std::string& line : yb::Timeline::of(world()).lines()) {
        fightsAsStriker |= line.find("player fights as Striker") != std::string::npos;
        std::smatch m;
        // Captures the victim's name and the damage. Lines where the player is the victim are left
        // out, because they carry the enemies' damage.
        if (!std::regex_search(line, m, enemyHit) || m[1] == "player") continue;
        ++hits;
        const int damage = std::stoi(m[2]);
        EXPECT_TRUE(strikerBlows.count(damage) || damage == 3) << line;  // 3: jump or ground attack
    }
    EXPECT_TRUE(fightsAsStriker);
    // Without this, a timeline with no enemy hits would pass the damage check unseen, as the loop
    // would have compared nothing.
    EXPECT_GT(hits, 0);
}

}  // namespace
