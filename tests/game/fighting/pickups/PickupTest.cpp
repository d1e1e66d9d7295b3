// Health and weapon pick-ups, breakable props and kill boxes.
#include <string>
#include <vector>

#include "content/fighters/Pickups.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/fighting/pickups/BreakableObject.h"
#include "game/fighting/pickups/HealthPickup.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/fighting/health/KillBox.h"
#include "game/fighting/pickups/WeaponPickup.h"
#include "tests/game/fighting/PlayerFixture.h"

namespace player_test {
namespace {

// Records the range messages a player receives.
class RangeListener : public eng::Component {
public:
    // Messages in the order they arrived, as "in" or "out", so a test can check repeats and order
    // as well as presence.
    std::vector<std::string> heard;

protected:
    // Both handlers ignore their argument. The listener must sit on the player's object, since the
    // pick-up's messages are sent there.
    void registerCalls() override {
        bind("ItemInRange", [this](const eng::CallArg&) { heard.push_back("in"); });
        bind("ItemOutOfRange", [this](const eng::CallArg&) { heard.push_back("out"); });
    }
};

// Base for the pick-up, prop and kill box tests. The derived fixtures prepare their templates or
// scene in SetUp and leave the objects under test to each test.
class PickupTest : public testing_support::TestWorld {
protected:
    eng::GameObject* player(const eng::Vec3& at, bool withHealth = true) {
        eng::GameObject* p = make("Hero");
        p->setTag("Player");
        p->transform().setPosition(at);
        if (withHealth) {
            auto* h = p->addComponent<yb::HealthSystem>();
            // A low starting value, so that healing shows: with RestoreHP at 8 the expected result
            // is 5 + 8 = 13.
            h->CurrentHp = 5;
        }
        return p;
    }
};

TEST_F(PickupTest, HealthPickupHealsAPlayerInReachAndDisappears) {
    eng::GameObject* hero = player({5.0f, 0.0f, 0.0f});
    eng::GameObject* kit = make("Kit");
    kit->addComponent<yb::HealthPickup>()->RestoreHP = 8;
    // At a distance of 5 the kit must do nothing, so the unchanged 5 below shows that the later
    // healing comes from moving closer.
    frames(2);
    EXPECT_EQ(hero->getComponent<yb::HealthSystem>()->CurrentHp, 5);
    hero->transform().setPosition({0.5f, 0.0f, 0.0f});
    frames(2);
    EXPECT_EQ(hero->getComponent<yb::HealthSystem>()->CurrentHp, 13);
    EXPECT_EQ(world().find("Kit"), nullptr);
}

TEST_F(PickupTest, HealthPickupWithoutHealthSystemIsStillUsedUp) {
    // The player stands in reach from the start but has nothing to heal. The kit must report that
    // and still disappear.
    player({0.2f, 0.0f, 0.0f}, false);
    make("Kit")->addComponent<yb::HealthPickup>();
    frames(2);
    EXPECT_TRUE(logged("no health system found on GameObject 'Hero'."));
    EXPECT_EQ(world().find("Kit"), nullptr);
}

TEST_F(PickupTest, HealthPickupOnlySeesPlayersPresentWhenItStarted) {
    make("Kit")->addComponent<yb::HealthPickup>();
    // This frame lets the kit start while no player exists. The player then appears right on top
    // of it, so distance cannot be why the kit stays.
    frames(1);
    player({0.0f, 0.0f, 0.0f});
    frames(2);
    EXPECT_NE(world().find("Kit"), nullptr);
}

TEST_F(PickupTest, WeaponPickupTellsEachApproachAndDepartureOnce) {
    eng::GameObject* hero = player({3.0f, 0.0f, 0.0f});
    auto* ears = hero->addComponent<RangeListener>();
    make("Bat")->addComponent<yb::WeaponPickup>();
    frames(2);
    // Starting from 3.0, out of reach, 0.5 gives "in", 0.4 adds nothing, 2.0 is outside, 2.5 adds
    // nothing, 0.3 gives the second "in" and 0.2 adds nothing. The single "out" may come at 1.0 or
    // at 2.0, as the list reads the same either way.
    const float path[] = {0.5f, 0.4f, 1.0f, 2.0f, 2.5f, 0.3f, 0.2f};  // 1.0 is exactly the reach
    for (float x : path) {
        hero->transform().setPosition({x, 0.0f, 0.0f});
        // One frame for each position, so that the pick-up sees every step of the path and not
        // just the last.
        frames(1);
    }
    EXPECT_EQ(ears->heard, (std::vector<std::string>{"in", "out", "in"}));
}

class PickupBreakableTest : public PickupTest {
protected:
    void SetUp() override {
        world().resources().registerTemplate("Drop", [](eng::GameObject& root) {
            root.setName("Drop");
            // Gravity is off so that the launch velocity can still be read unchanged a frame
            // later; a falling body would no longer show exactly 8 upward.
            root.addComponent<eng::Rigidbody>()->useGravity = false;
        });
    }
    // Makes a prop that drops the template above. The fields are set before the first frame runs,
    // so the component starts with the test's values.
    yb::BreakableObject* crate(float chance, bool destroyOnHit = false) {
        eng::GameObject* go = make("Crate");
        go->addComponent<eng::BoxCollider>();
        auto* b = go->addComponent<yb::BreakableObject>();
        b->spawnItem = {"Drop"};
        b->spawnChance = chance;
        b->destroyOnHit = destroyOnHit;
        return b;
    }
};

TEST_F(PickupBreakableTest, DropChanceOfAllOrNothing) {
    // The two ends of the percentage range take chance out of the test: twenty blows must give
    // exactly twenty drops at 100 and none at 0.
    for (float chance : {100.0f, 0.0f}) {
        resetWorld();
        // SetUp is called by hand because each round works in a reset world, which needs the Drop
        // template registered again.
        SetUp();
        yb::BreakableObject* b = crate(chance);
        frames(1);
        EXPECT_EQ(b->gameObject().layer(), eng::Physics::DestroyableObjectLayer);
        yb::DamageObject blow(1, nullptr);
        // destroyOnHit is false here, so the same crate takes all twenty blows and each one
        // decides anew about a drop.
        for (int i = 0; i < 20; ++i) b->Hit(blow);
        frames(1);
        int dropped = 0;
        // Counting bodies counts drops, because the crate is given a collider but no Rigidbody.
        for (eng::Rigidbody* body : world().findObjectsOfType<eng::Rigidbody>()) {
            ++dropped;
            EXPECT_EQ(body->velocity(), eng::Vec3(0.0f, 8.0f, 0.0f));
        }
        EXPECT_EQ(dropped, chance > 0.0f ? 20 : 0) << "chance " << chance;
    }
}

TEST_F(PickupBreakableTest, DestroyOnHitRemovesTheProp) {
    yb::BreakableObject* b = crate(0.0f, true);
    frames(1);
    b->Hit(yb::DamageObject(1, nullptr));
    // The frame after the blow lets the removal finish before the crate is looked up by name.
    frames(1);
    EXPECT_EQ(world().find("Crate"), nullptr);
}

class PickupKillBoxTest : public PickupTest {
protected:
    void SetUp() override {
        // The kill box is built by a registered scene rather than by the test, so that a restart
        // has something to load and builds a new box.
        world().scenes().registerScene("Pit", [](eng::World& w) {
            eng::GameObject* box = w.createObject("KillBox");
            box->transform().setPosition({0.0f, -5.0f, 0.0f});
            auto* trigger = box->addComponent<eng::BoxCollider>();
            trigger->isTrigger = true;
            // Centred at y -5 and 2 high, the trigger reaches from -6 up to -4. Its top lies 1
            // below the point where faller places its objects.
            trigger->setSize({20.0f, 2.0f, 20.0f});
            box->addComponent<yb::KillBox>()->RestartOnPlayerKill = true;
        });
        world().scenes().loadScene("Pit");
        frames(1);
    }
    // The tag doubles as the object's name, so tests can find it by the same word. The body makes
    // it fall and the capsule touches the trigger.
    eng::GameObject* faller(const char* tag) {
        eng::GameObject* go = make(tag);
        go->setTag(tag);
        go->transform().setPosition({0.0f, -3.0f, 0.0f});
        go->addComponent<eng::Rigidbody>();
        go->addComponent<eng::CapsuleCollider>();
        return go;
    }
};

TEST_F(PickupKillBoxTest, EnemyFallingInIsRemovedWithoutARestart) {
    // The reference follows this one box. A lookup by name could not tell it from the box that a
    // restart builds.
    eng::Ref<eng::GameObject> box(world().find("KillBox"));
    faller("Enemy");
    seconds(1.0f);
    EXPECT_EQ(world().find("Enemy"), nullptr);
    EXPECT_TRUE(box);  // the scene was not loaded again
}

TEST_F(PickupKillBoxTest, PlayerFallingInRestartsTheScene) {
    eng::Ref<eng::GameObject> box(world().find("KillBox"));
    faller("Player");
    seconds(1.0f);
    // The player was made by the test and not by the scene, so the restart does not bring him
    // back, while a new KillBox appears.
    EXPECT_EQ(world().find("Player"), nullptr);
    EXPECT_FALSE(box);  // the scene was built again (at once: there is no fader to wait for)
    EXPECT_NE(world().find("KillBox"), nullptr);
}

// ---- The shipped props, used by a real fighter -----------------------------------------------------

class PickupContentTest : public PlayerArena {
protected:
    // The arena must stand before the player is spawned, and the prop templates must be registered
    // before a test places one. The half second lets the player settle.
    void SetUp() override {
        PlayerArena::SetUp();
        yb::content::registerPickupTemplates(world());
        spawnPlayer();
        seconds(0.5f);
    }
    // One complete press: it waits for the player to leave IDLE, then for his return. Without the
    // first wait the second would succeed at once, before the press had taken effect. Picking up a
    // weapon passes through the same two steps.
    void swing() {
        tap(eng::KeyCode::Z);
        ASSERT_TRUE(runUntil([&] { return state() != yb::UNITSTATE::IDLE; }, 0.1f));
        ASSERT_TRUE(runUntil([&] { return state() == yb::UNITSTATE::IDLE; }, 1.5f));
    }
};

TEST_F(PickupContentTest, BatIsPickedUpIntoTheHandAndWearsWithEverySwing) {
    ASSERT_NE(yb::content::placeProp(world(), "WeaponPickup_Bat", {0.3f, 0.0f, 0.0f}), nullptr);
    frames(2);
    swing();  // picks it up
    ASSERT_TRUE(combat().currentWeapon);
    yb::Weapon& bat = *combat().currentWeapon;
    EXPECT_EQ(bat.degenerateType, yb::DEGENERATETYPE::DEGENERATEONUSE);
    ASSERT_TRUE(bat.playerHandModelObject);
    EXPECT_TRUE(bat.playerHandModelObject->transform().isChildOf(combat().weaponBone->transform()));
    // Copied before the loop, since swinging lowers the count and the last swing takes the weapon
    // away.
    const int uses = bat.timesToUse;
    for (int i = 0; i < uses; ++i) swing();
    frames(2);
    EXPECT_FALSE(combat().currentWeapon);
    EXPECT_NE(world().find("BatBroken"), nullptr);
}

TEST_F(PickupContentTest, PipeWearsOnlyWhenItConnects) {
    yb::content::placeProp(world(), "WeaponPickup_Pipe", {0.3f, 0.0f, 0.0f});
    frames(2);
    swing();
    ASSERT_TRUE(combat().currentWeapon);
    const int uses = combat().currentWeapon->timesToUse;
    swing();  // nothing in front
    EXPECT_EQ(combat().currentWeapon->timesToUse, uses);
    // The dummy comes only now, so the swing before it was sure to miss. It stands at smaller x,
    // the side the player faces.
    spawnDummy(-1.0f);
    swing();
    EXPECT_EQ(combat().currentWeapon->timesToUse, uses - 1);
}

TEST_F(PickupContentTest, PunchedCrateBreaksIntoPieces) {
    // At x -1 the crate is in front of the player, who has no weapon, so swing is a plain punch.
    eng::GameObject* crate = yb::content::placeProp(world(), "Crate", {-1.0f, 0.0f, 0.0f});
    ASSERT_NE(crate, nullptr);
    frames(1);
    swing();
    frames(1);
    EXPECT_EQ(world().find("Crate"), nullptr);
    EXPECT_NE(world().find("CrateBroken"), nullptr);
}

TEST_F(PickupContentTest, RecycledRemainsFlyApartAndFallLikeNewOnes) {
    // Local poses of the pieces now and after a moment of falling.
    const auto piecesOver = [&](eng::GameObject& remains) {
        std::vector<eng::Vec3> poses;
        for (int pass = 0; pass < 2; ++pass) {
            for (eng::Transform* piece : remains.transform().children()) poses.push_back(piece->localPosition());
            if (pass == 0) seconds(0.3f);
        }
        return poses;
    };
    eng::GameObject* first = world().resources().instantiate("CrateBroken", {-2.0f, 1.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    const std::vector<eng::Vec3> fresh = piecesOver(*first);
    seconds(3.0f);  // they lie, then go
    ASSERT_EQ(world().resources().parkedCount("CrateBroken"), 1u);
    eng::GameObject* again = world().resources().instantiate("CrateBroken", {-2.0f, 1.0f, 0.0f});
    EXPECT_EQ(world().resources().parkedCount("CrateBroken"), 0u);  // the same pieces, handed back
    // Exact equality is meant. A piece handed back with a leftover position or speed from its
    // first use would differ in one of the two passes.
    EXPECT_EQ(piecesOver(*again), fresh);
}

}  // namespace
}  // namespace player_test
