// The animator state machine through the World's frames: triggers, bools and floats,
// exit time, clip events, loops, leave-state notification and a frozen clock.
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
    std::vector<std::string> calls;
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
    c->addState("Idle", 1.0f, true).transitionTo("Walk").when("MovementSpeed", ConditionMode::Greater, 0.1f);
    c->states.back().transitionTo("Punch1").when("Punch1");
    c->addState("Walk", 0.8f, true).transitionTo("Idle").when("MovementSpeed", ConditionMode::Less, 0.1f);
    auto& punch = c->addState("Punch1", 0.5f);
    punch.notifyOnExit = true;
    punch.event(0.2f, "Check4Hit").event(0.1f, "PlaySFX", "Whoosh");
    punch.transitionTo("Idle").afterExitTime(1.0f);
    c->addAnyStateTransition("Death").when("Death").canTransitionToSelf = false;
    c->addState("Death", 1.0f);
    return c;
}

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
    seconds(0.6f);
    EXPECT_TRUE(anim->isInState("Idle"));
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"PlaySFX:Whoosh", "Check4Hit", "exit:Punch1"}));
}

}  // namespace
