// Combat effects: easing helpers, blinking, self-removal, projectiles, blob shadows, pushes.
#include "tests/game/fighting/EnemyArena.h"
#include "content/effects/FightEffects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/effects/FlickerEffect.h"
#include "game/fighting/effects/MathUtilities.h"
#include "game/fighting/pickups/Projectile.h"
#include "game/fighting/units/SimpleBlobShadow.h"
#include "game/fighting/effects/TimeToLive.h"

using namespace yb;
using enemy_test::EnemyArena;

namespace {

// Exercises the small effects around a fight by running real frames in the enemy arena and looking
// at what is left in the world. Where an effect removes its own object, the test holds a
// counted-down life against the clock and checks a reference just before and just after the end.
// The shadow tests move the bone or the ground and read the shadow's transform after a frame or
// two. The easing helpers need no world and are checked as plain functions from a table.
class Effects : public EnemyArena {};

// One point on an easing curve: the function, how far along it is, and the result expected when
// easing from 2 to 4.
struct EaseCase {
    float (*fn)(float, float, float);
    float v, expected;
};

class EffectsEasing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EffectsEasing, KnownPoints) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(c.fn(2.0f, 4.0f, c.v), c.expected, 1e-4f);
}

// Sinerp follows a quarter sine, so halfway gives 2 + 2 * sin(45 degrees), about 3.414; Coserp
// mirrors it with 1 - cos. CoSinLerp is v * v * (3 - 2v): at 0.25 that is 0.0625 * 2.5 = 0.15625,
// giving 2.3125. The last row would come out as 0 if the input were not held at zero or above.
INSTANTIATE_TEST_SUITE_P(EffectsCurves, EffectsEasing,
                         ::testing::Values(EaseCase{MathUtilities::Sinerp, 0.0f, 2.0f}, EaseCase{MathUtilities::Sinerp, 1.0f, 4.0f},
                                           EaseCase{MathUtilities::Sinerp, 0.5f, 2.0f + 2.0f * 0.70710678f},
                                           EaseCase{MathUtilities::Coserp, 0.5f, 2.0f + 2.0f * (1.0f - 0.70710678f)},
                                           EaseCase{MathUtilities::CoSinLerp, 0.5f, 3.0f},
                                           EaseCase{MathUtilities::CoSinLerp, 0.25f, 2.0f + 2.0f * 0.15625f},
                                           EaseCase{MathUtilities::Sinerp, -1.0f, 2.0f}));  // never below the start

TEST_F(Effects, FlickerBlinksItsObjectsThenHidesThemAndGoes) {
    eng::Ref<eng::GameObject> root = make("Vanish");
    eng::GameObject* body = make("Body", root.get());
    auto* flicker = root->addComponent<FlickerEffect>();
    flicker->GFX = {body};
    flicker->pauzeBeforeStart = 0.5f;
    flicker->Duration = 1.0f;
    flicker->DestroyOnFinish = true;
    seconds(0.45f);
    // Still inside the 0.5 s pause, so blinking has not begun.
    EXPECT_TRUE(body->activeSelf());
    int changes = 0;
    bool last = true;
    for (int i = 0; i < 50; ++i) {
        frames(1);
        // The body is a child of the root and goes with it, so its pointer must not be used once
        // the root is gone.
        if (!root) break;
        // Counts switches between shown and hidden, not frames spent hidden; four or more prove
        // real blinking and not a single hide.
        changes += body->activeSelf() != last;
        last = body->activeSelf();
    }
    EXPECT_GE(changes, 4);
    seconds(0.3f);
    EXPECT_FALSE(root);
}

TEST_F(Effects, EffectTemplatesFadeAndRemoveThemselves) {
    content::registerFightEffects(world());
    for (const char* name : {"HitEffect", "DefendEffect", "DustEffectLand", "DustEffectJump"}) {
        eng::Ref<eng::GameObject> fx = world().resources().instantiate(name, {0.0f, 1.0f, 0.0f});
        ASSERT_TRUE(fx) << name;
        std::vector<eng::RenderShape*> shapes;
        fx->getComponentsInChildren(shapes);
        ASSERT_FALSE(shapes.empty()) << name;
        // The starting alpha differs between templates, so fading is measured against the effect's
        // own first value.
        const float alpha = shapes.front()->color.a;
        seconds(0.15f);
        EXPECT_LT(shapes.front()->color.a, alpha) << name;
        seconds(0.6f);
        EXPECT_FALSE(fx) << name;
    }
}

// An effect shown again on a recycled object looks and lasts like a new one.
TEST_F(Effects, RecycledEffectStartsOverFullyVisibleForItsWholeLife) {
    content::registerFightEffects(world());
    eng::GameObject* first = world().resources().instantiate("HitEffect", {0.0f, 1.0f, 0.0f});
    std::vector<eng::RenderShape*> shapes;
    first->getComponentsInChildren(shapes);
    ASSERT_FALSE(shapes.empty());
    const float alpha = shapes.front()->color.a;
    const float startScale = first->transform().localScale().x;
    seconds(0.4f);  // faded out and gone (life 0.25 s)
    // The spent effect is parked for reuse, not freed, which is why the raw pointers taken above
    // can still be read.
    ASSERT_EQ(world().resources().parkedCount("HitEffect"), 1u);

    eng::Ref<eng::GameObject> fx = world().resources().instantiate("HitEffect", {3.0f, 1.5f, 0.0f});
    // Proves that this is the recycled object; with a fresh one the checks below would say nothing
    // about resetting.
    ASSERT_EQ(fx.get(), first);
    EXPECT_FLOAT_EQ(shapes.front()->color.a, alpha);
    EXPECT_FLOAT_EQ(fx->transform().localScale().x, startScale);
    EXPECT_FLOAT_EQ(fx->transform().position().x, 3.0f);
    seconds(0.2f);
    EXPECT_TRUE(fx);
    EXPECT_LT(shapes.front()->color.a, alpha);
    // 0.3 s after the second showing, past the 0.25 s life. The life is counted from this showing
    // and not from the first.
    seconds(0.1f);
    EXPECT_FALSE(fx);
}

TEST_F(Effects, ProjectileHurtsEnemiesAndPassesThroughEverythingElse) {
    EnemyAI* enemy = spawnEnemy({-4.0f, 0.0f, 0.0f});
    eng::GameObject* crate = make("Crate");
    crate->transform().setPosition({-2.0f, 1.0f, 0.0f});
    crate->addComponent<eng::BoxCollider>();
    frames(1);

    eng::Ref<eng::GameObject> shot = make("Shot");
    shot->transform().setPosition({0.0f, 1.0f, 0.0f});
    shot->addComponent<eng::Rigidbody>();
    shot->addComponent<eng::SphereCollider>()->setRadius(0.1f);
    auto* p = shot->addComponent<Projectile>();  // sets off on its first frame
    // Right means toward smaller x, so the shot flies from 0 past the crate at -2 to the enemy at
    // -4.
    p->direction = DIRECTION::Right;
    p->destroyOnHit = true;
    p->damage = playerBlow(3);

    seconds(0.3f);
    EXPECT_TRUE(shot);  // went through the crate
    EXPECT_LT(shot->transform().position().x, -2.2f);
    seconds(0.3f);
    EXPECT_FALSE(shot);
    // 20 health less the 3 of this blow: the enemy was hurt once.
    EXPECT_EQ(enemy->getComponent<HealthSystem>()->CurrentHp, 17);
}

TEST_F(Effects, BlobShadowSitsOnTheGroundAndGrowsWithHeight) {
    eng::GameObject* bone = make("Bone");
    bone->transform().setPosition({1.0f, 1.0f, 0.5f});
    eng::GameObject* shadowGo = make("Shadow");
    auto* mesh = shadowGo->addComponent<eng::RenderShape>();
    auto* shadow = shadowGo->addComponent<SimpleBlobShadow>();
    shadow->FollowBone = bone;
    shadow->GroundLayerMask = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
    shadow->Yoffset = 0.02f;
    frames(1);
    // The floor's top is at 0, so the height is the offset alone. It keeps the shadow just clear
    // of the surface.
    EXPECT_NEAR(shadowGo->transform().position().y, 0.02f, 1e-4f);
    EXPECT_NEAR(shadowGo->transform().position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(shadowGo->transform().localScale().x, 1.5f, 1e-4f);  // 1 + 1 m / 2
    EXPECT_TRUE(mesh->visible);
    bone->transform().setPosition({500.0f, 1.0f, 0.0f});  // off the floor
    frames(1);
    // With no ground under the bone there is nowhere to lie, so the mesh is hidden and the object
    // stays.
    EXPECT_FALSE(mesh->visible);
}

// A bone that stays put or only bobs keeps its ground without a new ray; the shadow must still
// follow ground that moves, appears or goes away under it.
TEST_F(Effects, BlobShadowFollowsGroundChangesUnderAStillBone) {
    eng::GameObject* bone = make("Bone");
    bone->transform().setPosition({3.0f, 2.0f, 0.0f});
    eng::GameObject* shadowGo = make("Shadow");
    auto* mesh = shadowGo->addComponent<eng::RenderShape>();
    auto* shadow = shadowGo->addComponent<SimpleBlobShadow>();
    shadow->FollowBone = bone;
    shadow->GroundLayerMask = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
    frames(2);
    EXPECT_NEAR(shadowGo->transform().position().y, 0.0f, 1e-4f);

    bone->transform().setPosition({3.0f, 1.5f, 0.0f});  // sinks: the same floor below
    frames(1);
    // The size follows the new height over the same floor: 1 + 1.5 / 2 = 1.75.
    EXPECT_NEAR(shadowGo->transform().localScale().x, 1.75f, 1e-4f);

    eng::GameObject* step = make("Step");
    step->setLayer(eng::Physics::EnvironmentLayer);
    // Centre 0.25 plus half of the 0.5 m height puts the top at 0.5. Raising the centre to 0.5
    // later puts it at 0.75. The bone stays still throughout, so the change has to be noticed from
    // the ground's side.
    step->transform().setPosition({3.0f, 0.25f, 0.0f});
    auto* box = step->addComponent<eng::BoxCollider>();
    box->setSize({1.0f, 0.5f, 1.0f});
    frames(1);
    EXPECT_NEAR(shadowGo->transform().position().y, 0.5f, 1e-4f);  // a step put under the bone

    step->transform().setPosition({3.0f, 0.5f, 0.0f});
    frames(1);
    EXPECT_NEAR(shadowGo->transform().position().y, 0.75f, 1e-4f);  // the step raised

    box->setEnabled(false);
    frames(1);
    EXPECT_NEAR(shadowGo->transform().position().y, 0.0f, 1e-4f);  // back on the floor
    EXPECT_TRUE(mesh->visible);
}

// The shadow lies along the ground it sits on, and stands upright again on flat ground.
TEST_F(Effects, BlobShadowTiltsWithASlopeAndLevelsOffAgain) {
    eng::GameObject* bone = make("Bone");
    bone->transform().setPosition({3.0f, 2.0f, 0.0f});
    eng::GameObject* shadowGo = make("Shadow");
    shadowGo->addComponent<eng::RenderShape>();
    auto* shadow = shadowGo->addComponent<SimpleBlobShadow>();
    shadow->FollowBone = bone;
    shadow->GroundLayerMask = eng::LayerMask::of(eng::Physics::EnvironmentLayer);
    frames(1);
    EXPECT_NEAR(shadowGo->transform().up().y, 1.0f, 1e-4f);

    eng::GameObject* ramp = make("Ramp");
    ramp->setLayer(eng::Physics::EnvironmentLayer);
    ramp->transform().setPosition({3.0f, 0.3f, 0.0f});
    ramp->transform().setRotation(glm::angleAxis(30.0f * eng::math::Deg2Rad, eng::Vec3(0, 0, 1)));
    auto* box = ramp->addComponent<eng::BoxCollider>();
    box->setSize({2.0f, 0.2f, 2.0f});
    frames(2);
    EXPECT_NEAR(shadowGo->transform().up().y, std::cos(30.0f * eng::math::Deg2Rad), 1e-3f);
    // Turning straight up by 30 degrees about z gives (-sin 30, cos 30), or (-0.5, 0.866). The
    // sign of x shows that it leans the same way as the ramp.
    EXPECT_NEAR(shadowGo->transform().up().x, -0.5f, 1e-3f);

    box->setEnabled(false);
    frames(1);
    EXPECT_NEAR(shadowGo->transform().up().y, 1.0f, 1e-4f);
}

TEST_F(Effects, AHitPushLastsAnEighthOfASecond) {
    EnemyAI* enemy = spawnEnemy({1.0f, 0.0f, 0.0f});
    frames(1);
    enemy->Hit(playerBlow(1));  // faces the player (Right) and is pushed away, toward +x
    seconds(0.06f);
    auto* body = enemy->getComponent<eng::Rigidbody>();
    EXPECT_GT(body->velocity().x, 1.0f);
    // 0.26 s after the hit, well past the eighth of a second, so the push must have died down. The
    // position check then shows that it really moved the body.
    seconds(0.2f);
    EXPECT_LT(std::abs(body->velocity().x), 0.5f);
    EXPECT_GT(enemy->transform().position().x, 1.1f);
}

TEST_F(Effects, TimeToLiveRemovesItsObject) {
    eng::Ref<eng::GameObject> go = make("Spark");
    go->addComponent<TimeToLive>(0.5f);
    seconds(0.45f);
    EXPECT_TRUE(go);
    seconds(0.1f);
    EXPECT_FALSE(go);
}

}  // namespace
