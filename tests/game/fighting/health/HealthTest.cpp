// Health points, the change event and the health bars.
#include <vector>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/fighting/screens/HealthBar.h"
#include "game/fighting/health/HealthSystem.h"
#include "support/TestWorld.h"

namespace {

using yb::HealthSystem;

// Counts the "Death" messages its object receives.
class DeathCounter : public eng::Component {
public:
    int deaths = 0;

protected:
    // Every "Death" message adds one, repeats included, so the tests can tell one message from
    // two.
    void registerCalls() override { bind("Death", [this](const eng::CallArg&) { ++deaths; }); }
};

class HealthTest : public testing_support::TestWorld {
protected:
    // Listens before the first frame runs, so the announcement of the starting value is caught
    // too. The unit keeps the default of 20 points, and the numbers in the tests below rest on
    // that.
    void SetUp() override {
        unit_ = make("Unit");
        unit_->setTag("Player");
        health_ = unit_->addComponent<HealthSystem>();
        deaths_ = unit_->addComponent<DeathCounter>();
        HealthSystem::onHealthChange(world()).add([this](float p, eng::GameObject* u) {
            events_.push_back(p);
            EXPECT_EQ(u, unit_);
        });
    }
    eng::GameObject* unit_ = nullptr;
    HealthSystem* health_ = nullptr;
    DeathCounter* deaths_ = nullptr;
    // The announced values in order, each a fraction of the maximum from 0 to 1 and not a number
    // of points.
    std::vector<float> events_;
};

TEST_F(HealthTest, FirstFrameAnnouncesTheStartingValue) {
    frames(1);
    EXPECT_EQ(events_, (std::vector<float>{1.0f}));
}

TEST_F(HealthTest, DamageBeyondTheRemainingPointsLeavesZeroAndSendsDeathPerHit) {
    health_->SubstractHealth(15);
    EXPECT_EQ(health_->CurrentHp, 5);
    EXPECT_EQ(deaths_->deaths, 0);
    // Only 5 points are left, so the other 45 are dropped and the value stops at zero instead of
    // going negative.
    health_->SubstractHealth(50);
    EXPECT_EQ(health_->CurrentHp, 0);
    EXPECT_TRUE(health_->isDead());
    EXPECT_EQ(deaths_->deaths, 1);
    health_->SubstractHealth(1);  // hit again at zero: the receivers ignore the repeat
    EXPECT_EQ(deaths_->deaths, 2);
    // 5 of 20 points is 0.25, followed by a zero for each of the two later hits. No frame has run
    // in this test, so the starting 1.0 is not in the list.
    EXPECT_EQ(events_, (std::vector<float>{0.25f, 0.0f, 0.0f}));
}

TEST_F(HealthTest, InvulnerableKeepsItsPointsButStillAnnounces) {
    health_->invulnerable = true;
    health_->SubstractHealth(100);
    EXPECT_EQ(health_->CurrentHp, 20);
    EXPECT_EQ(deaths_->deaths, 0);
    // The hit changes nothing, yet it raises an event with the unchanged value, 20 / 20 = 1.
    EXPECT_EQ(events_, (std::vector<float>{1.0f}));
}

TEST_F(HealthTest, HealingStopsAtTheMaximum) {
    health_->SubstractHealth(4);
    health_->AddHealth(100);
    EXPECT_EQ(health_->CurrentHp, 20);
    // A negative amount is held at the other end: 20 - 100 stops at 0.
    health_->AddHealth(-100);
    EXPECT_EQ(health_->CurrentHp, 0);
}

TEST_F(HealthTest, FighterWithoutPointsReportsZeroNotNaN) {
    // With both at zero the plain fraction would be 0 / 0, which is NaN in floating point and
    // would reach every listener. The event has to carry 0 instead.
    health_->MaxHp = 0;
    health_->CurrentHp = 0;
    health_->SendUpdateEvent();
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_EQ(events_.back(), 0.0f);
}

// ---- Bars ------------------------------------------------------------------------------------------

class HealthBarTest : public testing_support::TestWorld {
protected:
    // Builds a bar of either kind. The batch stays open for the whole function, because isPlayer,
    // the slider and the name field are filled in after the component has been added.
    yb::HealthBar* bar(bool isPlayer) {
        eng::World::BuildBatch batch(world());
        eng::GameObject* root = make(isPlayer ? "PlayerBar" : "EnemyBar");
        auto* b = root->addComponent<yb::HealthBar>();
        b->isPlayer = isPlayer;
        b->HpSlider = make("Slider", root)->addComponent<eng::Slider>();
        b->nameField = make("Name", root)->addComponent<eng::Text>();
        return b;
    }
    eng::GameObject* enemy(const char* name) {
        eng::World::BuildBatch batch(world());
        eng::GameObject* go = make("Enemy");
        go->setTag("Enemy");
        go->addComponent<yb::EnemyAI>()->enemyName = name;
        go->setActive(false);  // a bare enemy: only its name and tag matter here
        return go;
    }
    // A bar counts as shown when its slider's object is active; the bar's own object is not what
    // is asked.
    static bool shown(yb::HealthBar* b) { return b->HpSlider->gameObject().activeSelf(); }
};

TEST_F(HealthBarTest, PlayerBarFollowsOnlyThePlayer) {
    yb::GlobalPlayerData::of(world()).PlayerName = "Striker";
    yb::HealthBar* b = bar(true);
    // Made after the bar, so the bar has to pick up a player that did not exist when it was built.
    eng::GameObject* player = make("Player");
    player->setTag("Player");
    auto* health = player->addComponent<yb::HealthSystem>();
    frames(1);
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(b->nameField->text, "Striker");
    health->SubstractHealth(10);  // through the change event
    EXPECT_FLOAT_EQ(b->HpSlider->value(), 0.5f);
    // Calls the bar directly with an enemy's value. It must keep the player's 10 / 20 = 0.5 and
    // not drop to 0.1.
    b->UpdateHealth(0.1f, enemy("Vito"));
    EXPECT_FLOAT_EQ(b->HpSlider->value(), 0.5f);
}

TEST_F(HealthBarTest, EnemyBarShowsTheLastEnemyHitAndHidesTwoSecondsAfterZero) {
    yb::HealthBar* b = bar(false);
    frames(1);
    EXPECT_FALSE(shown(b));
    eng::GameObject* vito = enemy("Vito");
    // This enemy has no health component of its own, so the test hands the bar its values by hand.
    b->UpdateHealth(0.6f, vito);
    EXPECT_TRUE(shown(b));
    EXPECT_EQ(b->nameField->text, "Vito");
    b->UpdateHealth(0.0f, vito);
    // The two waits lie on either side of the two-second delay: still shown at 1.9 s, hidden by
    // 2.1 s.
    seconds(1.9f);
    EXPECT_TRUE(shown(b));
    seconds(0.2f);
    EXPECT_FALSE(shown(b));
    EXPECT_EQ(b->nameField->text, "");
}

TEST_F(HealthBarTest, BarsIgnoreUnitsThatAreNeitherPlayerNorEnemy) {
    yb::HealthBar* b = bar(false);
    frames(1);
    // The crate carries neither tag, so even a value below full must not bring the bar up.
    b->UpdateHealth(0.3f, make("Crate"));
    EXPECT_FALSE(shown(b));
}

}  // namespace
