// The shipped player fighters and settings: every template builds a complete fighter whose
// clips land their blows within the attack and end after it.
#include <string>

#include "content/fighters/PlayerFighter.h"
#include "engine/anim/AnimatorController.h"
#include "game/fighting/scene/GameSettings.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "tests/game/fighting/PlayerFixture.h"

namespace player_test {
namespace {

// Needs no arena, since it examines the fighters' data and the objects their templates build
// without playing a fight.
class PlayerContentTest : public testing_support::TestWorld {};

TEST_F(PlayerContentTest, EveryShippedFighterIsCompleteAndItsBlowsLandInsideTheAttack) {
    const auto fighters = yb::content::loadPlayerFighters(world());
    // The checks below run once for each fighter, so an empty or short list would let them pass
    // without testing anything.
    ASSERT_GE(fighters.size(), 3u);
    for (const auto& f : fighters) {
        SCOPED_TRACE(f.templateName);
        ASSERT_GE(f.punches.size(), 3u);  // the power punch uses the third
        ASSERT_GE(f.kicks.size(), 2u);
        // The animator is built from the same data as the attacks, so prepare can report a broken
        // graph before single states are looked at.
        auto controller = yb::content::buildPlayerAnimator(f);
        std::string problem;
        EXPECT_TRUE(controller->prepare(&problem)) << problem;
        // Ties an attack to the clip it triggers. Its assertions leave only this lambda, so the
        // fighter's other attacks are still examined.
        auto check = [&](const yb::content::PlayerAttackSpec& a) {
            ASSERT_TRUE(a.damage.usable());
            EXPECT_GT(a.damage.damage, 0);
            EXPECT_GT(a.damage.CollSize, 0.0f);
            // A negative index means that no state bears the trigger's name. It must be ruled out
            // before the index is cast and used below.
            const int s = controller->stateIndex(a.damage.animTrigger);
            ASSERT_GE(s, 0);
            const eng::AnimatorState& clip = controller->states[static_cast<size_t>(s)];
            // The jump kick still needs usable damage and a state of its own, but is exempt from
            // the event timing that follows.
            if (a.damage.animTrigger == f.jumpKick.damage.animTrigger) return;
            // The order matters: the hit check must come before the attack's duration is over and
            // Ready after it. For a duration of 0.5, a hit check at 0.2 and Ready at 0.6 would
            // pass.
            ASSERT_EQ(clip.events.size(), 2u);
            EXPECT_EQ(clip.events[0].functionName, "Check4Hit");
            EXPECT_LT(clip.events[0].time, a.damage.duration);
            EXPECT_EQ(clip.events[1].functionName, "Ready");
            EXPECT_GT(clip.events[1].time, a.damage.duration);
        };
        for (const auto& a : f.punches) check(a);
        for (const auto& a : f.kicks) check(a);
        for (const auto* a : {&f.jumpKick, &f.groundPunch, &f.groundKick}) check(*a);
        EXPECT_TRUE(f.groundPunch.damage.isGroundAttack);
        EXPECT_TRUE(f.groundKick.damage.isGroundAttack);
    }
}

TEST_F(PlayerContentTest, TemplatesSpawnTaggedFightersOnThePlayerLayer) {
    yb::content::registerPlayerTemplates(world());
    for (const char* name : {"Player", "PlayerStriker", "PlayerBruiser"}) {
        eng::GameObject* p = world().resources().instantiate(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(p->compareTag("Player"));
        EXPECT_EQ(p->layer(), eng::Physics::PlayerLayer);
        EXPECT_NE(p->getComponent<yb::PlayerCombat>(), nullptr);
        EXPECT_NE(p->getComponent<yb::PlayerMovement>(), nullptr);
        EXPECT_NE(p->getComponentInChildren<yb::UnitAnimator>(), nullptr);
        // Each fighter is gone before the next is made, so two tagged players do not share the
        // world.
        world().destroy(p);
        frames(1);
    }
    // Registering the players also brings in the input manager and the weapon pick-ups, so a
    // caller need not register those separately.
    EXPECT_TRUE(world().resources().hasTemplate("InputManager"));
    EXPECT_TRUE(world().resources().hasTemplate("WeaponPickup_Bat"));
}

TEST_F(PlayerContentTest, SettingsAssetAndChosenFighterDefaults) {
    auto shipped = yb::GameSettings::load(world());
    ASSERT_TRUE(shipped.has_value());
    EXPECT_FLOAT_EQ(shipped->timeScale, 1.0f);
    EXPECT_EQ(shipped->framerate, 60);
    EXPECT_FLOAT_EQ(shipped->MusicVolume, 0.7f);
    // Only two values are given. The frame rate is left out and must come back as its default of
    // 60.
    world().resources().setText("GameSettings", R"({"SFXVolume": 0.5, "showFPSCounter": true})");
    auto partial = yb::GameSettings::load(world());
    ASSERT_TRUE(partial.has_value());
    EXPECT_FLOAT_EQ(partial->SFXVolume, 0.5f);
    EXPECT_TRUE(partial->showFPSCounter);
    EXPECT_EQ(partial->framerate, 60);
    world().resources().setText("GameSettings", "not json");
    // Text that cannot be parsed gives no settings at all, unlike missing values, which are filled
    // with defaults.
    EXPECT_FALSE(yb::GameSettings::load(world()).has_value());
    EXPECT_EQ(yb::GlobalPlayerData::of(world()).PlayerName, "Player");
}

}  // namespace
}  // namespace player_test
