// End to end: a lost fight is continued by a watched rewarded video. The player falls, the
// game-over screen offers the video, a scripted network plays it to the end, and the fight
// goes on with the player back on full health; a skipped video leaves the fight lost.
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/PlatformServices.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/level/GameOverUIHandler.h"
#include "support/FightWorld.h"

namespace {

class ContinueByVideo : public testing_support::FightWorld {
protected:
    void SetUp() override {
        FightWorld::SetUp();
        loadFight();
        seconds(8.0f);  // loading, count-down, the networks' start-up
    }
    eng::LocalAdNetwork& videoNet() {
        return dynamic_cast<eng::LocalAdNetwork&>(*eng::PlatformServices::of(world()).videoNet);
    }
    yb::PlayerCombat* player() { return world().findObjectOfType<yb::PlayerCombat>(); }
    // Knocks the player out and waits for the game-over screen's offer.
    yb::GameOverUIHandler* loseTheFight() {
        auto* health = player()->getComponent<yb::HealthSystem>();
        health->SubstractHealth(health->CurrentHp);
        seconds(yb::PlayerCombat::GameOverDelay + 1.0f);
        return world().findObjectOfType<yb::GameOverUIHandler>();
    }
};

TEST_F(ContinueByVideo, AWatchedVideoRevivesThePlayer) {
    ASSERT_NE(player(), nullptr);
    yb::GameOverUIHandler* offer = loseTheFight();
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(scene()->isGameOver);
    offer->WatchVideo();
    EXPECT_EQ(videoNet().count("show Rewarded"), 1);
    seconds(2.0f);
    auto* health = player()->getComponent<yb::HealthSystem>();
    EXPECT_EQ(health->CurrentHp, health->MaxHp);
    EXPECT_FALSE(scene()->isGameOver);
    EXPECT_EQ(world().findObjectOfType<yb::GameOverUIHandler>(), nullptr);
}

TEST_F(ContinueByVideo, ASkippedVideoLeavesTheFightLost) {
    videoNet().script.result = eng::AdResult::Skipped;
    yb::GameOverUIHandler* offer = loseTheFight();
    ASSERT_NE(offer, nullptr);
    offer->WatchVideo();
    seconds(2.0f);
    EXPECT_TRUE(scene()->isGameOver);
    EXPECT_EQ(player()->getComponent<yb::HealthSystem>()->CurrentHp, 0);
}

}  // namespace
