#pragma once
// A floor and helpers to place bodies and colliders for the physics tests.
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/TestWorld.h"

namespace physics_test {

class PhysicsFixture : public testing_support::TestWorld {
protected:
    eng::PhysicsWorld& physics() { return eng::PhysicsWorld::of(world()); }

    // A 40 x 1 x 10 slab whose top face is y = 0, on the "Environment" layer.
    eng::BoxCollider* floor() {
        auto* go = make("Floor");
        go->setLayer(eng::Physics::EnvironmentLayer);
        go->transform().setPosition({0, -0.5f, 0});
        auto* box = go->addComponent<eng::BoxCollider>();
        box->setSize({40, 1, 10});
        return box;
    }
    eng::BoxCollider* box(const char* name, eng::Vec3 pos, eng::Vec3 size, int layer = 0) {
        auto* go = make(name);
        go->setLayer(layer);
        go->transform().setPosition(pos);
        auto* b = go->addComponent<eng::BoxCollider>();
        b->setSize(size);
        return b;
    }
    // A fighter-like unit: origin at the feet, a 1.8 m capsule of radius 0.3 above it.
    eng::Rigidbody* unit(const char* name, eng::Vec3 feet, int layer = eng::Physics::PlayerLayer) {
        auto* go = make(name);
        go->setLayer(layer);
        go->transform().setPosition(feet);
        auto* cap = go->addComponent<eng::CapsuleCollider>();
        cap->setRadius(0.3f);
        cap->setHeight(1.8f);
        cap->setCenter({0, 0.9f, 0});
        return go->addComponent<eng::Rigidbody>();
    }
    eng::Vec3 pos(eng::Component* c) { return c->transform().position(); }
};

}  // namespace physics_test
