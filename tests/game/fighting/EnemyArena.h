/*
 * Builds the smallest world in which an EnemyAI can fight: a floor, a player who only records
 * blows, and enemies made on request. SetUp places the floor, player and scene controller and runs
 * one frame. A test then spawns enemies, calls startFight() and advances frames. Results are read
 * from the damages in blows, from the enemies' health and from the animator triggers that stay
 * set. All enemies of one test share a single animator controller.
 */
#pragma once
// A small fight for enemy tests: a floor, a stand-in player that records the blows it takes,
// enemies with bodies, capsules and health, and a running fight (scene controller started).
#include <vector>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameController.h"
#include "game/fighting/health/DamageObject.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/health/IDamagable.h"
#include "game/fighting/units/UnitAnimator.h"
#include "game/level/GameSceneController.h"
#include "support/TestWorld.h"

namespace enemy_test {

// Takes the blows aimed at the player and remembers their damage.
class HitRecorder : public eng::Component, public yb::IDamagable<yb::DamageObject> {
public:
    // Nothing is subtracted and nobody dies: the player outlasts any number of blows, and the
    // vector keeps their damage in order of arrival.
    void Hit(const yb::DamageObject& d) override { damages.push_back(d.damage); }
    std::vector<int> damages;
};

class EnemyArena : public testing_support::TestWorld {
protected:
    static constexpr float CapsuleRadius = 0.35f;

    void SetUp() override {
        auto& hub = yb::GameController::Instance(world());
        hub.SelectedMission = 2;  // no arena scene to load on top
        eng::GameObject* floor = make("Floor");
        floor->setLayer(eng::Physics::EnvironmentLayer);
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, the height at which the
        // player stands.
        floor->transform().setPosition({0.0f, -0.5f, 0.0f});
        floor->addComponent<eng::BoxCollider>()->setSize({200.0f, 1.0f, 40.0f});
        player = make("Player");
        player->setTag("Player");
        player->setLayer(eng::Physics::PlayerLayer);
        auto* capsule = player->addComponent<eng::CapsuleCollider>();
        // A height of 1.8 centred at 0.9 spans 0 to 1.8, so the object's position is at the feet.
        // Enemies use the same shape.
        capsule->setCenter({0.0f, 0.9f, 0.0f});
        capsule->setRadius(CapsuleRadius);
        capsule->setHeight(1.8f);
        blows = player->addComponent<HitRecorder>();
        player->addComponent<eng::Rigidbody>()->isKinematic = true;  // so gates see him walk in
        scene = make("GameSceneController")->addComponent<yb::GameSceneController>();
        frames(1);
    }

    // Kept apart from SetUp so that a test can place its enemies before the fight runs.
    void startFight() { scene->isGameStarted = true; }

    // The enemy is put together inside one batch that ends on return, after the AI's fields have
    // been set. The position is that of the feet, so y = 0 puts the enemy on the floor.
    yb::EnemyAI* spawnEnemy(eng::Vec3 at, int hp = 20) {
        eng::World::BuildBatch batch(world());
        eng::GameObject* go = make("Enemy");
        go->setTag("Enemy");
        go->setLayer(eng::Physics::EnemyLayer);
        go->transform().setPosition(at);
        go->addComponent<eng::Rigidbody>();
        auto* capsule = go->addComponent<eng::CapsuleCollider>();
        capsule->setCenter({0.0f, 0.9f, 0.0f});
        capsule->setRadius(CapsuleRadius);
        capsule->setHeight(1.8f);
        auto* health = go->addComponent<yb::HealthSystem>();
        // Both values are set together so that the enemy starts at full health whatever hp the
        // test asks for.
        health->MaxHp = health->CurrentHp = hp;
        // Animator and UnitAnimator sit on a child, not on the object with the body and the AI.
        // fired() reaches that animator through the AI's GFX.
        eng::GameObject* model = make("Model", go);
        model->addComponent<eng::Animator>()->setController(controller());
        model->addComponent<yb::UnitAnimator>();
        auto* ai = go->addComponent<yb::EnemyAI>();
        ai->enableAI = true;
        ai->randomizeValues = false;
        // Only the environment layer is in the mask, so the player and other enemies are not part
        // of it.
        ai->CollisionLayer = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
        ai->lookaheadDistance = 0.1f;
        ai->ignoreCliffs = true;
        return ai;
    }

    // A blow of the player's, as his attack box would deliver it.
    yb::DamageObject playerBlow(int damage = 1) {
        // The player is passed along as the source of the blow, so this needs SetUp to have run.
        yb::DamageObject d(damage, player);
        d.animTrigger = "Punch1";
        return d;
    }

    // Parameters only: triggers stay set, so a test can see which ones fired.
    std::shared_ptr<eng::AnimatorController> controller() {
        // Built on the first call and then shared. Each enemy still has its own Animator, which is
        // the one fired() asks.
        if (controller_) return controller_;
        controller_ = std::make_shared<eng::AnimatorController>();
        for (const char* t : {"Idle", "Defend", "Hit1", "Hit2", "KnockDown_Up", "KnockDown_Down", "KnockDown_End",
                              "StandUp", "GroundHit", "Death", "Attack1", "Attack2", "Attack3"})
            controller_->addTrigger(t);
        controller_->addBool("isDead");
        controller_->addFloat("MovementSpeed");
        // This is the only state and no transition is added, so nothing in the controller uses up
        // a trigger.
        controller_->addState("Idle", 1.0f, true);
        return controller_;
    }
    // Tells that a trigger was set at some point, not when or how often. GFX must already be
    // assigned, as it is dereferenced unchecked.
    static bool fired(yb::EnemyAI* ai, const char* trigger) {
        return ai->GFX->getComponent<eng::Animator>()->isTriggerSet(eng::Animator::stringToHash(trigger));
    }

    yb::EnemyManager& registry() { return yb::EnemyManager::of(world()); }

    eng::GameObject* player = nullptr;
    HitRecorder* blows = nullptr;
    yb::GameSceneController* scene = nullptr;
    std::shared_ptr<eng::AnimatorController> controller_;
};

}  // namespace enemy_test
