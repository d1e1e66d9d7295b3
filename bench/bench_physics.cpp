// Cost of the engine layers under a fight: a walled arena floor, a player and six enemies
// walking on capsules with the probes the fighters run every physics step, crates, trigger
// zones, animators on every unit, and scripted input. Reported per frame, with allocations.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "AllocCounter.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using eng::Vec3;

// What a fighter asks of physics each step: ground, wall and cliff probes, then a walk.
struct Walker : eng::Component {
    eng::Rigidbody* body = nullptr;
    eng::CapsuleCollider* capsule = nullptr;
    float dir = 1.0f;
    eng::LayerMask ground = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
    eng::LayerMask targets = eng::LayerMask::getMask({"Enemy", "DestroyableObject"});
    // A member rather than a local, so its storage can be kept from one frame's query to the next.
    std::vector<eng::Collider*> hits;
    int landed = 0;

    // Probes with the position left by earlier steps, turns round at a wall or a missing floor,
    // then sets the velocity, so a turn takes effect in the same step. It needs body and capsule
    // set before the first tick, as neither is checked.
    void fixedUpdate() override {
        auto& physics = eng::PhysicsWorld::of(world());
        const Vec3 p = transform().position();
        const float r = capsule->radius();
        // With r = 0.3 the lower sphere's centre is 0.2 above the feet, so the probe reaches 0.1
        // below them and still overlaps a floor the walker stands on.
        const bool grounded = physics.checkCapsule(p + capsule->center(), p + Vec3(0, r - 0.1f, 0), r, ground);
        // The centre is r + 0.1 up, which leaves the sphere's underside 0.1 above the feet; any
        // lower and the floor itself would count as a wall. It reaches 0.5 ahead.
        const bool wall = physics.checkSphere(p + Vec3(0, r + 0.1f, 0) + Vec3(dir * 0.2f, 0, 0), r, ground);
        eng::RaycastHit hit;
        // Starts 0.3 above the feet and half a metre ahead, so it finds floor down to 0.7 below
        // them.
        const bool floorAhead = physics.raycast(p + Vec3(dir * 0.5f, 0.3f, 0), {0, -1, 0}, 1.0f, ground, &hit);
        if (wall || !floorAhead) dir = -dir;
        landed += grounded;
        // The vertical speed is carried over so that walking does not cancel a fall; zero along z
        // keeps the walker in its lane.
        body->setVelocity({3.0f * dir, body->velocity().y, 0});
    }
    void update() override {
        // One attack box per frame, as a fighter's blow would test.
        eng::PhysicsWorld::of(world()).overlapBox(transform().position() + Vec3(dir * 0.8f, 1.0f, 0), {0.5f, 0.5f, 1.0f},
                                                  eng::math::identity(), targets, hits);
    }
};

// Builds the loop the units run through: Idle to Walk once the speed passes 0.1, either of them to
// Punch1 on the trigger, and Punch1 back to Idle when it has played out. Walk has no direct way
// back to Idle.
std::shared_ptr<eng::AnimatorController> fighterController() {
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "BenchFighter";
    c->addTrigger("Punch1").addBool("isGrounded").addFloat("MovementSpeed");
    c->addState("Idle", 1.0f, true).transitionTo("Walk").when("MovementSpeed", eng::ConditionMode::Greater, 0.1f);
    // back() is the state just added, so this line must come before the next addState.
    c->states.back().transitionTo("Punch1").when("Punch1");
    c->addState("Walk", 0.8f, true).event(0.2f, "FootStep").event(0.6f, "FootStep");
    c->states.back().transitionTo("Punch1").when("Punch1");
    auto& punch = c->addState("Punch1", 0.5f);
    punch.notifyOnExit = true;
    punch.event(0.2f, "Check4Hit").transitionTo("Idle").afterExitTime(1.0f);
    return c;
}

// Punches every second so the animators keep changing state.
struct Puncher : eng::Component {
    eng::Animator* anim = nullptr;
    int speedId = eng::Animator::stringToHash("MovementSpeed");
    int punchId = eng::Animator::stringToHash("Punch1");
    float next = 1.0f;
    void update() override {
        anim->setFloat(speedId, 3.0f);
        if (world().time().time() < next) return;
        anim->setTrigger(punchId);
        // Steps from the due time and not from the current time, so lateness does not add up: a
        // punch at 1.01 s is still followed by one due at 2.0 s. All units start at 1.0 and so
        // punch in the same frame.
        next += 1.0f;
    }
};

void addBox(eng::World& w, const char* name, Vec3 at, Vec3 size, int layer, bool trigger = false) {
    auto* go = w.createObject(name);
    go->setLayer(layer);
    go->transform().setPosition(at);
    auto* b = go->addComponent<eng::BoxCollider>();
    b->setSize(size);
    b->isTrigger = trigger;
}

// The floor's top lies at y = 0, where the units' feet start, and the walls' inner faces meet its
// ends at x = -20 and 20. The crates begin at z = 2.5, clear of the lanes, which lie between z = 0
// and 0.6.
void buildArena(eng::World& w) {
    const int env = eng::Physics::EnvironmentLayer;
    addBox(w, "Floor", {0, -0.5f, 0}, {40, 1, 8}, env);
    addBox(w, "WallL", {-20.5f, 1, 0}, {1, 2, 8}, env);
    addBox(w, "WallR", {20.5f, 1, 0}, {1, 2, 8}, env);
    for (int i = 0; i < 5; ++i)
        addBox(w, "Crate", {-12.0f + 6.0f * i, 0.5f, 3.0f}, {1, 1, 1}, eng::Physics::DestroyableObjectLayer);
    // On the default layer, which the walkers' ground mask leaves out, so their wall probe does
    // not turn them back here.
    addBox(w, "Gate", {10, 1, 0}, {1, 2, 8}, eng::Physics::DefaultLayer, true);
    addBox(w, "KillBox", {0, -5, 0}, {60, 1, 20}, eng::Physics::DefaultLayer, true);
    auto controller = fighterController();
    for (int i = 0; i < 7; ++i) {
        auto* go = w.createObject(i == 0 ? "Player" : "Enemy");
        go->setLayer(i == 0 ? eng::Physics::PlayerLayer : eng::Physics::EnemyLayer);
        // Unit 4, for example, starts at x = 3, z = 0.3. Even units set off to the right and odd
        // ones to the left, so neighbours meet.
        go->transform().setPosition({-15.0f + 4.5f * i, 0, 0.3f * (i % 3)});
        auto* cap = go->addComponent<eng::CapsuleCollider>();
        cap->setRadius(0.3f);
        cap->setHeight(1.8f);
        cap->setCenter({0, 0.9f, 0});
        auto* walker = go->addComponent<Walker>();
        walker->body = go->addComponent<eng::Rigidbody>();
        walker->capsule = cap;
        walker->dir = i % 2 ? -1.0f : 1.0f;
        auto* anim = go->addComponent<eng::Animator>();
        anim->setController(controller);
        go->addComponent<Puncher>()->anim = anim;
    }
}

void BM_FightFrame(benchmark::State& state) {
    eng::World world;
    buildArena(world);
    auto& script = eng::Input::of(world).scripted();
    for (int i = 0; i < 240; ++i) world.tick(1.0f / 60.0f);  // warm up: buffers reach their size
    // Read after the warm-up, so that building the arena and growing the buffers stay out of the
    // count.
    uint64_t before = bench::allocationCount();
    int64_t frames = 0;
    for (auto _ : state) {
        // Input follows the frame number, not the clock, so each run gets the same script: a tap
        // every 30 frames and a stick that changes side every 60.
        if (frames % 30 == 0) script.tap(eng::KeyCode::Z);
        script.setStick({frames % 120 < 60 ? 1.0f : -1.0f, 0.0f});
        world.tick(1.0f / 60.0f);
        ++frames;
    }
    const uint64_t allocs = bench::allocationCount() - before;
    state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(BM_FightFrame)->Unit(benchmark::kMicrosecond);

void BM_AttackBoxQuery(benchmark::State& state) {
    eng::World world;
    buildArena(world);
    // The only tick: the loop below never moves the world, so each query meets the same still
    // scene.
    world.tick(1.0f / 60.0f);
    auto& physics = eng::PhysicsWorld::of(world);
    const eng::LayerMask mask = eng::LayerMask::getMask({"Enemy", "DestroyableObject"});
    std::vector<eng::Collider*> hits;
    for (auto _ : state) {
        benchmark::DoNotOptimize(physics.overlapBox({0, 1, 0}, {0.5f, 0.5f, 1.0f}, eng::math::identity(), mask, hits));
    }
}
BENCHMARK(BM_AttackBoxQuery);

}  // namespace

BENCHMARK_MAIN();
