// The animator state machine through the World's frames: triggers, bools and floats,
// exit time, clip events, loops, leave-state notification and a frozen clock.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/StateExitListener.h"
#include "support/TestWorld.h"

using eng::Animator;
using eng::AnimatorController;
using eng::ConditionMode;

namespace {

// Records the clip events and state exits that reach its object.
struct Recorder : eng::Component, eng::StateExitListener {
    // Events and exits share one list, so a test can check their order against each other.
    std::vector<std::string> calls;
    // Clip events find their method by these names; the string and int forms also pass on the
    // event's argument.
    void registerCalls() override {
        bind("Check4Hit", &Recorder::check4Hit);
        bind("Ready", &Recorder::ready);
        bindString("PlaySFX", &Recorder::playSfx);
        bindInt("Step", &Recorder::step);
    }
    void check4Hit() { calls.push_back("Check4Hit"); }
    void ready() { calls.push_back("Ready"); }
    void playSfx(const std::string& s) { calls.push_back("PlaySFX:" + s); }
    void step(int i) { calls.push_back("Step:" + std::to_string(i)); }
    void onStateExit(Animator&, const std::string& state) override { calls.push_back("exit:" + state); }
    size_t count(const std::string& s) const { return static_cast<size_t>(std::count(calls.begin(), calls.end(), s)); }
};

// Idle (looping) -> Punch1 on the "Punch1" trigger; Punch1 (0.5 s, blow at 0.2 s) returns
// to Idle at its end and notifies; Walk while "MovementSpeed" > 0.1; Death on the bool.
std::shared_ptr<AnimatorController> fighterController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Fighter";
    c->addTrigger("Punch1").addBool("Death").addFloat("MovementSpeed");
    // Idle comes first and is the state a fresh controller starts in. Together with Walk's
    // condition below, a speed of exactly 0.1 moves neither state.
    c->addState("Idle", 1.0f, true).transitionTo("Walk").when("MovementSpeed", ConditionMode::Greater, 0.1f);
    // transitionTo returned the transition, not the state, so Idle is reached again as the last
    // state added; this line must stay ahead of the next addState.
    c->states.back().transitionTo("Punch1").when("Punch1");
    c->addState("Walk", 0.8f, true).transitionTo("Idle").when("MovementSpeed", ConditionMode::Less, 0.1f);
    auto& punch = c->addState("Punch1", 0.5f);
    punch.notifyOnExit = true;
    // The later event is added first on purpose of order: firing must follow clip time, sound at
    // 0.1 s and blow at 0.2 s.
    punch.event(0.2f, "Check4Hit").event(0.1f, "PlaySFX", "Whoosh");
    // Exit time is a fraction of the clip, so 1.0 means the full 0.5 s.
    punch.transitionTo("Idle").afterExitTime(1.0f);
    // Death stays true once set; without the self-transition ban the state would start over each
    // frame. The target may be named before it is added, as the next line does.
    c->addAnyStateTransition("Death").when("Death").canTransitionToSelf = false;
    c->addState("Death", 1.0f);
    return c;
}

// Each test starts with a Unit in Idle, its recorder on the same object so that events and exits
// reach it.
class AnimatorTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        auto* go = make("Unit");
        rec = go->addComponent<Recorder>();
        anim = go->addComponent<Animator>();
        anim->setController(fighterController());
    }
    Animator* anim = nullptr;
    Recorder* rec = nullptr;
};

TEST_F(AnimatorTest, TriggerIsConsumedOnceAndTheAttackPlaysThrough) {
    EXPECT_EQ(anim->currentStateName(), "Idle");
    anim->setTrigger("Punch1");
    frames(1);
    EXPECT_TRUE(anim->isInState("Punch1"));
    EXPECT_FALSE(anim->isTriggerSet(Animator::stringToHash("Punch1")));
    // Longer than the 0.5 s clip, so both events and the return to Idle are over.
    seconds(0.6f);
    EXPECT_TRUE(anim->isInState("Idle"));
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"PlaySFX:Whoosh", "Check4Hit", "exit:Punch1"}));
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItOrItIsReset) {
    anim->play("Walk");
    // The speed keeps Walk from falling back to Idle while the trigger waits.
    anim->setFloat("MovementSpeed", 1.0f);
    anim->setTrigger("Punch1");
    frames(5);
    EXPECT_TRUE(anim->isInState("Walk")) << "Walk has no punch transition";
    anim->setFloat("MovementSpeed", 0.0f);
    // A frame takes one transition: Walk to Idle now, and Idle to Punch1 with the waiting trigger
    // on the next.
    frames(1);
    EXPECT_TRUE(anim->isInState("Idle"));
    frames(1);
    EXPECT_TRUE(anim->isInState("Punch1")) << "the trigger was still set";
    seconds(0.6f);
    anim->setTrigger("Punch1");
    // Set and reset with no frame between, so no transition ever sees the trigger.
    anim->resetTrigger("Punch1");
    frames(3);
    EXPECT_TRUE(anim->isInState("Idle"));
}

TEST_F(AnimatorTest, BoolAndFloatConditionsDriveTransitionsByNameOrId) {
    // The id and the name reach the same parameter: it is written by id here and read back by name
    // below.
    const int speed = Animator::stringToHash("MovementSpeed");
    anim->setFloat(speed, 0.1f);
    frames(2);
    EXPECT_TRUE(anim->isInState("Idle")) << "greater than, not equal";
    anim->setFloat(speed, 0.5f);
    frames(1);
    EXPECT_TRUE(anim->isInState(Animator::stringToHash("Walk")));
    EXPECT_FLOAT_EQ(anim->getFloat("MovementSpeed"), 0.5f);
    anim->setBool("Death", true);
    frames(1);
    EXPECT_TRUE(anim->isInState("Death"));
    // About half of Death's 1 s clip; a state restarted each frame would stay near zero.
    frames(30);
    EXPECT_TRUE(anim->isInState("Death"));
    EXPECT_GT(anim->normalizedTime(), 0.45f) << "the bool does not restart the state every frame";
}

TEST_F(AnimatorTest, ExitTimeHoldsTheAttackForItsWholeClip) {
    anim->setTrigger("Punch1");
    frames(1);
    seconds(0.45f);
    EXPECT_TRUE(anim->isInState("Punch1"));
    seconds(0.1f);
    EXPECT_TRUE(anim->isInState("Idle"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassEvenWhenAFrameStepsOverSeveral) {
    anim->setTrigger("Punch1");
    frames(1);
    rec->calls.clear();
    // The 0.3 s step crosses 0.1 s and 0.2 s at once; the next one runs past the clip's end and
    // must not fire them again.
    world().tick(0.3f);  // one long frame passes both events
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"PlaySFX:Whoosh", "Check4Hit"})) << "in clip order";
    world().tick(0.3f);
    EXPECT_EQ(rec->count("Check4Hit"), 1u);
}

TEST_F(AnimatorTest, ALoopingStateRepeatsItsEventsEveryLoop) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Run", 0.25f, true).event(0.0f, "Step", 1).event(0.125f, "Step", 2);
    anim->setController(c);
    // Sixteenths add up exactly in binary floats, so the run ends at 1.0 s sharp. Step 1 fires at
    // 0, 0.25, 0.5, 0.75 and 1.0, five times; step 2 at 0.125, 0.375, 0.625 and 0.875, four times.
    for (int i = 0; i < 16; ++i) world().tick(1.0f / 16.0f);  // four loops, ending where a fifth begins
    EXPECT_EQ(rec->count("Step:1"), 5u);
    EXPECT_EQ(rec->count("Step:2"), 4u);
    rec->calls.clear();
    // From 1.0 s to 1.3125 s the clip passes step 2 at 1.125 and step 1 at 1.25; the next step 2,
    // at 1.375, is not reached.
    world().tick(5.0f / 16.0f);  // more than a loop in one frame
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"Step:2", "Step:1"}));
}

TEST_F(AnimatorTest, TheLeaveNotificationComesOnlyFromFlaggedStates) {
    anim->setFloat("MovementSpeed", 1.0f);
    frames(2);
    // Walk is left here without notifyOnExit, so no exit is recorded.
    anim->setFloat("MovementSpeed", 0.0f);
    frames(2);
    EXPECT_EQ(rec->count("exit:Walk"), 0u);
    anim->setTrigger("Punch1");
    frames(1);
    // play leaves the state at once, without a frame, and well before the blow at 0.2 s.
    anim->play("Idle");  // cut short: still left
    EXPECT_EQ(rec->count("exit:Punch1"), 1u);
    EXPECT_EQ(rec->count("Check4Hit"), 0u);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesStateTimeAndTransitions) {
    anim->setTrigger("Punch1");
    frames(1);
    world().time().setTimeScale(0.0f);
    const float t = anim->normalizedTime();
    // Frames still run here, but with no time passing; the rest of the punch and its single blow
    // come after the scale returns to 1.
    seconds(2.0f);
    EXPECT_TRUE(anim->isInState("Punch1"));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), t);
    EXPECT_EQ(rec->count("Check4Hit"), 0u);
    world().time().setTimeScale(1.0f);
    seconds(0.6f);
    EXPECT_TRUE(anim->isInState("Idle"));
    EXPECT_EQ(rec->count("Check4Hit"), 1u);
}

TEST_F(AnimatorTest, UnknownNamesAreHarmlessAndReportedOnce) {
    // play reports an unknown state by returning false and leaves the current one running.
    EXPECT_FALSE(anim->play("Nowhere"));
    for (int i = 0; i < 3; ++i) anim->setBool("NoSuchBool", true);
    anim->setTrigger("MovementSpeed");  // wrong type
    frames(1);
    EXPECT_EQ(world().log().count("NoSuchBool"), 1u);
    EXPECT_TRUE(anim->isInState("Idle"));

    auto broken = std::make_shared<AnimatorController>();
    broken->name = "Broken";
    broken->addState("A", 1.0f).transitionTo("B");
    // Targets are checked when the controller is set, so the message is there before any frame;
    // the transition is then never taken.
    anim->setController(broken);
    EXPECT_TRUE(logged("unknown state 'B' in controller 'Broken'"));
    frames(2);
    EXPECT_TRUE(anim->isInState("A"));
}

TEST_F(AnimatorTest, IntConditionsAndAnimatorSpeed) {
    auto c = std::make_shared<AnimatorController>();
    c->addInt("Combo");
    c->addState("Ready", 1.0f, true).transitionTo("Second").when("Combo", ConditionMode::Equals, 2);
    // Conditions on one transition must all hold: 1 is non-zero and below 2, so it leads to Other,
    // while 2 leads to Second.
    c->states.back().transitionTo("Other").when("Combo", ConditionMode::NotEqual, 0).when("Combo", ConditionMode::Less, 2);
    c->addState("Second", 2.0f);
    c->addState("Other", 1.0f);
    anim->setController(c);
    anim->setInteger("Combo", 2);
    frames(1);
    EXPECT_TRUE(anim->isInState("Second"));
    anim->speed = 2.0f;
    // At double speed, 0.5 s plays 1 s of the 2 s clip, which is 0.5 of its length.
    seconds(0.5f);
    EXPECT_NEAR(anim->normalizedTime(), 0.5f, 0.02f) << "1 s of clip in 0.5 s";
    anim->play("Ready");
    // Combo still holds 2 from above; it changes before the next frame, so Ready goes to Other and
    // not to Second.
    anim->setInteger("Combo", 1);
    frames(1);
    EXPECT_TRUE(anim->isInState("Other"));
}

TEST_F(AnimatorTest, SwitchedOffItPausesAndKeepsItsPlace) {
    anim->setTrigger("Punch1");
    frames(6);
    const float t = anim->normalizedTime();
    anim->gameObject().setActive(false);
    // Longer than what is left of the punch, so a clock running while switched off would show.
    seconds(1.0f);
    anim->gameObject().setActive(true);
    EXPECT_TRUE(anim->isInState("Punch1"));
    EXPECT_FLOAT_EQ(anim->normalizedTime(), t);
}

// Any-state transitions on triggers, on a trigger's absence and on exit time alone, in frames
// where no parameter changes and in frames where one does.
TEST_F(AnimatorTest, AnyStateTransitionsHoldOnTriggersAbsentTriggersAndExitTime) {
    auto c = std::make_shared<AnimatorController>();
    c->addTrigger("Hit").addTrigger("Calm").addFloat("Noise");
    c->addState("Idle", 1.0f, true);
    c->addState("Hurt", 0.5f);
    c->addState("Restless", 0.5f);
    c->addState("Bored", 1.0f, true);
    c->addAnyStateTransition("Hurt").when("Hit");
    // Calm is never set in this test, so Noise alone decides when this transition holds.
    c->addAnyStateTransition("Restless").when("Calm", ConditionMode::IfNot).when("Noise", ConditionMode::Greater, 0.5f);
    // An exit time of 2.0 means two lengths of whichever state is playing.
    c->addAnyStateTransition("Bored").afterExitTime(2.0f).canTransitionToSelf = false;
    anim->setController(c);

    frames(3);
    EXPECT_TRUE(anim->isInState("Idle")) << "nothing holds while no parameter changes";
    anim->setFloat("Noise", 1.0f);
    frames(1);
    EXPECT_TRUE(anim->isInState("Restless")) << "a trigger left unset satisfies IfNot";
    // Noise drops before the same frame as Hit; otherwise the Restless transition would hold as
    // well.
    anim->setFloat("Noise", 0.0f);
    anim->setTrigger("Hit");
    frames(1);
    EXPECT_TRUE(anim->isInState("Hurt"));
    // Two lengths of Hurt take 1.0 s. Hurt does not loop, yet its time keeps counting past the
    // clip's end, so the exit time is reached.
    seconds(1.2f);
    EXPECT_TRUE(anim->isInState("Bored")) << "exit time alone, with every parameter still";
}

}  // namespace
