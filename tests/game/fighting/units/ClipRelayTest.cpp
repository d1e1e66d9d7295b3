// The model's clip events reach the fighting component of its unit by name: a shooting clip
// fires from the player's hand along his facing, a unit without one gets a plain shot at hit height.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/fighting/pickups/Projectile.h"
#include "tests/game/fighting/PlayerFixture.h"

namespace {

using namespace player_test;

class ClipRelayTest : public PlayerArena {
protected:
    void SetUp() override {
        PlayerArena::SetUp();
        world().resources().registerTemplate("TestShot", [](eng::GameObject& root) {
            root.addComponent<eng::Rigidbody>();
            root.addComponent<eng::SphereCollider>()->setRadius(0.1f);
            root.addComponent<yb::Projectile>();
        });
    }
    yb::Projectile* lastShot() {
        std::vector<yb::Projectile*> shots = world().findObjectsOfType<yb::Projectile>();
        return shots.empty() ? nullptr : shots.back();
    }
};

TEST_F(ClipRelayTest, APlayersHitFrameLandsHisBlowAndHisShotFliesAlongHisFacing) {
    spawnPlayer();
    seconds(0.5f);
    yb::UnitAnimator* model = player_->getComponentInChildren<yb::UnitAnimator>();
    ASSERT_NE(model, nullptr);

    Dummy* dummy = spawnDummy(-0.9f);  // in front: he faces smaller x
    tap(eng::KeyCode::Z);
    ASSERT_TRUE(runUntil([&] { return !dummy->damages.empty(); }, 1.0f));
    const size_t blows = dummy->damages.size();
    model->Check4Hit();  // the punch clip's hit frame, relayed once more
    EXPECT_EQ(dummy->damages.size(), blows + 1);

    ASSERT_TRUE(model->call("SpawnProjectile", eng::CallArg("TestShot")));
    yb::Projectile* shot = lastShot();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->direction, combat().getCurrentDirection());
    ASSERT_TRUE(combat().weaponBone);  // leaves his hand, not the model's hit height
    const eng::Vec3 hand = combat().weaponBone->transform().position();
    EXPECT_NEAR(shot->transform().position().x, hand.x, 1e-4f);
    EXPECT_NEAR(shot->transform().position().y, hand.y, 1e-4f);
    EXPECT_GT(std::abs(hand.y - (model->transform().position().y + yb::UnitAnimator::HitEffectHeight)), 0.05f);
}

TEST_F(ClipRelayTest, AUnitWithoutAFightingComponentGetsAPlainShotAndAWarning) {
    eng::GameObject* unit = make("Unit");
    eng::GameObject* modelObj = make("Model");
    modelObj->transform().setParent(&unit->transform());
    auto* model = modelObj->addComponent<yb::UnitAnimator>();
    frames(1);

    model->SpawnProjectile("TestShot");
    yb::Projectile* shot = lastShot();
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->transform().position().y, yb::UnitAnimator::HitEffectHeight);
    model->Check4Hit();  // nobody answers: logged, nothing else happens
    model->Ready();
}

}  // namespace
