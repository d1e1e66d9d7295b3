// Trigger events: once on entering and once on leaving, to both objects, only with a body.
#include <string>
#include <vector>

#include "PhysicsFixture.h"

using eng::Vec3;

namespace physics_test {
namespace {

// Records trigger events as text, the receiver's name first, then + for entering or - for leaving,
// then the other object's name. The fixture gives every log the same list, so one comparison
// covers who was told, how often and in what order. Tests place a zone and a unit, run frames or
// walk the unit, and compare the whole list. The list is only appended to, so later checks repeat
// the earlier entries.
struct TriggerLog : eng::Component {
    std::vector<std::string>* out = nullptr;
    void onTriggerEnter(eng::Collider& other) override { out->push_back(gameObject().name() + "+" + other.gameObject().name()); }
    void onTriggerExit(eng::Collider& other) override { out->push_back(gameObject().name() + "-" + other.gameObject().name()); }
};

class PhysicsTriggersTest : public PhysicsFixture {
protected:
    eng::BoxCollider* zone(Vec3 at) {
        auto* z = box("Zone", at, {1, 2, 4});
        z->isTrigger = true;
        // Handlers write straight through this pointer, so it has to be set before a step can
        // report anything.
        z->gameObject().addComponent<TriggerLog>()->out = &events;
        return z;
    }
    eng::Rigidbody* walker(Vec3 at) {
        auto* u = unit("Hero", at);
        u->gameObject().addComponent<TriggerLog>()->out = &events;
        return u;
    }
    // Walks the body along +x at 3 m/s for `secs`.
    void walk(eng::Rigidbody* u, float secs) {
        // The velocity is set again each frame so that contacts cannot slow the walk. For 0.4 s
        // this runs 24 frames and covers about 1.2 m.
        for (int i = 0; i < static_cast<int>(secs * 60.0f); ++i) {
            u->setVelocity({3, u->velocity().y, 0});
            frames(1);
        }
    }
    std::vector<std::string> events;
};

TEST_F(PhysicsTriggersTest, WalkingThroughEntersOnceAndLeavesOnceOnBothObjects) {
    floor();
    zone({2, 1, 0});
    auto* u = walker({0, 0, 0});
    // The zone spans x = 1.5 to 2.5. After 1.2 m the unit's front, 0.3 ahead of its centre, has
    // only come up to the near side.
    walk(u, 0.4f);
    EXPECT_TRUE(events.empty());
    walk(u, 0.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone+Hero", "Hero+Zone"}));
    // A solid box would have held the unit's centre at 1.5 - 0.3 = 1.2.
    EXPECT_GT(pos(u).x, 1.2f) << "a trigger does not block";
    walk(u, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone+Hero", "Hero+Zone", "Zone-Hero", "Hero-Zone"}));
}

TEST_F(PhysicsTriggersTest, WithoutABodyOnEitherSideNothingIsReported) {
    zone({0, 0, 0});
    auto* prop = box("Crate", {0, 0, 0}, {1, 1, 1});
    prop->gameObject().addComponent<TriggerLog>()->out = &events;
    frames(5);
    EXPECT_TRUE(events.empty());
    // Nothing has moved: the body alone makes the overlap that was already there count as an
    // entry.
    prop->gameObject().addComponent<eng::Rigidbody>()->isKinematic = true;
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone+Crate", "Crate+Zone"})) << "a kinematic body counts";
}

TEST_F(PhysicsTriggersTest, AColliderThatBecomesATriggerOrIsSwitchedOnReportsFromThen) {
    floor();
    auto* gate = zone({0, 1, 0});
    // Switched off before the first frame, so the unit standing inside it is neither pushed nor
    // reported.
    gate->isTrigger = false;
    gate->setEnabled(false);
    auto* u = walker({0, 0, 0});
    frames(5);
    EXPECT_TRUE(events.empty());
    gate->isTrigger = true;
    gate->setEnabled(true);
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone+Hero", "Hero+Zone"}));
    // Destroyed inside the trigger: no exit reaches anyone, and nothing breaks.
    world().destroy(&u->gameObject());
    frames(3);
    EXPECT_EQ(events.size(), 2u);
}

// Only its flag changes (it stays switched on): the step must take it into the sweep all the same.
TEST_F(PhysicsTriggersTest, AStaticBoxTurnedTriggerIsMetFromThen) {
    floor();
    zone({-10, 1, 0});  // another trigger, so that the sweep runs before the change
    auto* crate = box("Crate", {2, 1, 0}, {1, 2, 4});
    crate->gameObject().addComponent<TriggerLog>()->out = &events;
    auto* u = walker({0, 0, 0});
    frames(3);
    crate->isTrigger = true;
    // About 2.4 m of walking leaves the unit inside the crate's span of 1.5 to 2.5, so no exit is
    // expected yet.
    walk(u, 0.8f);
    EXPECT_EQ(events, (std::vector<std::string>{"Crate+Hero", "Hero+Crate"}));
}

TEST_F(PhysicsTriggersTest, TheLastTriggerTurningSolidStillSendsItsExits) {
    floor();
    auto* gate = zone({0, 1, 0});
    walker({0, 0, 0});
    frames(2);
    // No trigger is left in the world after this, yet the pair that had entered must still be
    // closed.
    gate->isTrigger = false;
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Zone+Hero", "Hero+Zone", "Zone-Hero", "Hero-Zone"}));
}

TEST_F(PhysicsTriggersTest, ATriggerOnABodyMeetsStaticCollidersThatAreNotTriggers) {
    floor();
    zone({-10, 1, 0});  // a trigger without a body, far off
    auto* crate = box("Crate", {3, 0.5f, 0}, {1, 1, 1});
    crate->gameObject().addComponent<TriggerLog>()->out = &events;
    auto* hero = walker({1.5f, 0.2f, 0});
    hero->useGravity = false;
    frames(3);
    EXPECT_TRUE(events.empty());
    auto* reach = hero->gameObject().addComponent<eng::SphereCollider>();
    reach->isTrigger = true;
    // Centred at (1.5, 0.7, 0), the sphere reaches down to y = -0.5 and out to x = 2.7, into the
    // floor and the crate. The floor carries no log, so its meeting gives one entry rather than
    // two. The unit's own capsule also lies inside the sphere and gives none.
    reach->setRadius(1.2f);
    reach->setCenter({0, 0.5f, 0});
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"Hero+Floor", "Crate+Hero", "Hero+Crate"}));
}

TEST_F(PhysicsTriggersTest, AHandlerThatDestroysTheEnteringObjectIsSafe) {
    struct KillZone : eng::Component {
        int kills = 0;
        void onTriggerEnter(eng::Collider& other) override {
            // Both units stand in the pit from the start, so destroying one during its event must
            // not cost the other its own. Counting here also shows that an object on its way out
            // is not reported twice.
            ++kills;
            world().destroy(&other.gameObject());
        }
    };
    floor();
    auto* pit = box("Pit", {0, 0.5f, 0}, {2, 1, 2});
    pit->isTrigger = true;
    auto* killer = pit->gameObject().addComponent<KillZone>();
    unit("A", {0, 0, 0});
    unit("B", {0.5f, 0, 0});
    frames(3);
    EXPECT_EQ(killer->kills, 2);
    EXPECT_EQ(world().find("A"), nullptr);
    EXPECT_EQ(world().find("B"), nullptr);
}

}  // namespace
}  // namespace physics_test
