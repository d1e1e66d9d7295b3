#pragma once
// A small arena for the player's tests: a floor, the input manager, and one fighter built from
// the content builder, driven through scripted keys and the World's clock.
#include <string>
#include <vector>

#include "content/fighters/PlayerFighter.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighting/health/DamageObject.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/health/IDamagable.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/player/PlayerCombat.h"
#include "game/fighting/player/PlayerMovement.h"
#include "game/fighting/units/UnitAnimator.h"
#include "game/fighting/player/UnitState.h"
#include "support/TestWorld.h"

namespace player_test {

// A target that counts the blows it takes.
class Dummy : public eng::Component, public yb::IDamagable<yb::DamageObject> {
public:
    std::vector<int> damages;
    void Hit(const yb::DamageObject& d) override { damages.push_back(d.damage); }
};

class PlayerArena : public testing_support::TestWorld {
protected:
    void SetUp() override {
        floor_ = make("Floor");
        floor_->setLayer(eng::Physics::EnvironmentLayer);
        floor_->transform().setPosition({0.0f, -0.5f, 0.0f});
        floor_->addComponent<eng::BoxCollider>()->setSize({80.0f, 1.0f, 20.0f});
        make("InputManager")->addComponent<yb::InputManager>();
    }

    // The fighter, standing on the floor at the origin; `tune` adjusts the data first.
    template <class Tune>
    eng::GameObject* spawnPlayer(Tune tune) {
        yb::content::PlayerFighterSpec spec = yb::content::defaultPlayerFighter();
        tune(spec);
        eng::World::BuildBatch batch(world());
        player_ = make("Player");
        yb::content::buildPlayerFighter(*player_, spec);
        return player_;
    }
    eng::GameObject* spawnPlayer() {
        return spawnPlayer([](yb::content::PlayerFighterSpec&) {});
    }

    // A static damageable on the enemy layer, `x` metres from the player at chest height.
    Dummy* spawnDummy(float x) {
        eng::GameObject* go = make("Dummy");
        go->setLayer(eng::Physics::EnemyLayer);
        go->transform().setPosition({x, 1.0f, 0.0f});
        go->addComponent<eng::BoxCollider>()->setSize({0.6f, 2.0f, 0.6f});
        return go->addComponent<Dummy>();
    }

    // A yard wall (4 m high, 0.5 m thick, along z) whose near face is at x, on the player's side
    // toward greater x.
    eng::GameObject* wallFacing(float x) {
        eng::GameObject* wall = make("Wall");
        wall->setLayer(eng::Physics::EnvironmentLayer);
        wall->transform().setPosition({x + 0.25f, 2.0f, 0.0f});
        wall->addComponent<eng::BoxCollider>()->setSize({0.5f, 4.0f, 20.0f});
        return wall;
    }
    float capsuleRadius() { return player_->getComponent<eng::CapsuleCollider>()->radius(); }
    // A heavy fighter-sized body touching the player from smaller x, to be walked into him.
    eng::Rigidbody* spawnPusher() {
        eng::GameObject* go = make("Pusher");
        go->setLayer(eng::Physics::EnemyLayer);
        const eng::Vec3 at = player_->transform().position();
        go->transform().setPosition({at.x - 2.0f * capsuleRadius(), at.y, at.z});
        auto* capsule = go->addComponent<eng::CapsuleCollider>();
        capsule->setRadius(capsuleRadius());
        capsule->setHeight(1.8f);
        capsule->setCenter({0.0f, 0.9f, 0.0f});
        auto* body = go->addComponent<eng::Rigidbody>();
        body->mass = 20.0f;
        return body;
    }

    // A blow from `attacker` as an enemy would deliver it.
    yb::DamageObject blowFrom(eng::GameObject* attacker, int damage = 1) {
        yb::DamageObject d(damage, attacker);
        d.animTrigger = "Attack";
        return d;
    }

    eng::ScriptedInput& keys() { return eng::Input::of(world()).scripted(); }
    void tap(eng::KeyCode k) { keys().tap(k); }

    yb::PlayerCombat& combat() { return *player_->getComponent<yb::PlayerCombat>(); }
    yb::PlayerMovement& movement() { return *player_->getComponent<yb::PlayerMovement>(); }
    yb::HealthSystem& health() { return *player_->getComponent<yb::HealthSystem>(); }
    eng::Rigidbody& body() { return *player_->getComponent<eng::Rigidbody>(); }
    yb::UNITSTATE state() { return player_->getComponent<yb::UnitState>()->currentState; }
    const std::string& animState() { return player_->transform().find("GFX")->gameObject().getComponent<eng::Animator>()->currentStateName(); }
    float now() { return world().time().time(); }

    // Runs frames until `pred` holds or `limit` seconds pass; true when it held.
    template <class Pred>
    bool runUntil(Pred pred, float limit) {
        const float end = now() + limit;
        while (now() < end) {
            frames(1);
            if (pred()) return true;
        }
        return false;
    }

    eng::GameObject* floor_ = nullptr;
    eng::GameObject* player_ = nullptr;
};

}  // namespace player_test
