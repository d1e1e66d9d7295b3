// Calls by name, scheduled calls, routines and the clock.
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace eng;
using testing_support::TestWorld;

namespace {

// Checks the ways a component's code can run indirectly or later: calls by name, timed invokes,
// and coroutine routines that suspend on game time, real time, frames or physics steps. Target
// counts the calls that reach it and logs how far its routines got; the Calls fixture gives each
// test a new one. Tests then advance the world by frames or seconds and compare those counters.
// Messages and the first stretch of a routine run at once, while the rest needs the world to be
// stepped.
struct Target : Component {
    int deaths = 0, ticks = 0, lastInt = 0;
    std::vector<std::string> steps;
    // Ties the strings used by sendMessage, invoke and cancelInvoke to methods; a call that
    // carries an int goes through bindInt.
    void registerCalls() override {
        bind("Death", &Target::Death);
        bind("Tick", &Target::Tick);
        bindInt("SetInt", &Target::SetInt);
    }
    void Death() { ++deaths; }
    void Tick() { ++ticks; }
    void SetInt(int v) { lastInt = v; }

    Routine waits() {
        steps.push_back("begin@" + std::to_string(world().time().frameCount()));
        co_await wait(1.0);
        steps.push_back("game@" + std::to_string(world().time().time()));
        co_await nextFrame();
        steps.push_back("frame");
        // Runs the child routine to its end before going on. The child waits a frame of its own,
        // and this routine resumes on the frame after the child has finished.
        co_await child();
        steps.push_back("after-child");
    }
    Routine child() {
        co_await nextFrame();
        steps.push_back("child");
    }
    Routine realtime() {
        co_await waitRealtime(0.5);
        steps.push_back("real");
    }
    Routine physics() {
        co_await nextPhysicsStep();
        steps.push_back(world().time().inFixedStep() ? "in-physics" : "outside");
        co_await endOfFrame();
        steps.push_back("end");
    }
    // Has no exit of its own, so it ends when it is stopped, or its object is deactivated or
    // destroyed.
    Routine forever() {
        for (;;) {
            co_await nextFrame();
            ++ticks;
        }
    }
};

class Calls : public TestWorld {
protected:
    Target* t = nullptr;
    void SetUp() override { t = make("t")->addComponent<Target>(); }
};

TEST_F(Calls, SendMessageReachesEveryComponentThatKnowsTheName) {
    auto* other = t->gameObject().addComponent<Target>();
    t->gameObject().sendMessage("Death");
    t->gameObject().sendMessage("NobodyKnowsThis");  // no receiver required
    t->gameObject().sendMessage("SetInt", 7);
    EXPECT_EQ(t->deaths, 1);
    EXPECT_EQ(other->deaths, 1);
    EXPECT_EQ(other->lastInt, 7);
}

TEST_F(Calls, InvokeRunsOnceAfterDelayInGameTime) {
    t->invoke("Death", 3.0f);
    seconds(2.9f);
    EXPECT_EQ(t->deaths, 0);
    EXPECT_TRUE(t->isInvoking("Death"));
    // Brings the total to 3.1 s, just past the delay of 3; the further 5 s below show that the
    // call does not repeat.
    seconds(0.2f);
    EXPECT_EQ(t->deaths, 1);
    seconds(5.0f);
    EXPECT_EQ(t->deaths, 1);
    EXPECT_FALSE(t->isInvoking("Death"));
}

TEST_F(Calls, InvokeRepeatingAndCancelByNameOrAll) {
    t->invokeRepeating("Tick", 1.0f, 0.5f);
    t->invoke("Death", 10.0f);
    // The extra 0.05 s keeps frame rounding from missing the third call at 2.0.
    seconds(2.05f);
    EXPECT_EQ(t->ticks, 3);  // 1.0, 1.5, 2.0
    t->cancelInvoke("Tick");
    seconds(1.0f);
    EXPECT_EQ(t->ticks, 3);
    EXPECT_TRUE(t->isInvoking("Death"));
    // Without a name it drops every pending call. Death was due at 10 s; the clock goes on to
    // about 13 s without it.
    t->cancelInvoke();
    seconds(10.0f);
    EXPECT_EQ(t->deaths, 0);
}

TEST_F(Calls, TimeScaleZeroStopsGameTimePhysicsAndInvokes) {
    t->invoke("Death", 0.5f);
    world().time().setTimeScale(0.0f);
    // Expresses fixed time as a number of 0.02 s steps, so the later comparison shows whether
    // physics advanced.
    int fixedBefore = static_cast<int>(world().time().fixedTime() / 0.02f);
    seconds(2.0f);
    EXPECT_EQ(t->deaths, 0);
    EXPECT_FLOAT_EQ(world().time().time(), 0.0f);
    EXPECT_EQ(static_cast<int>(world().time().fixedTime() / 0.02f), fixedBefore);
    EXPECT_GT(world().time().unscaledTime(), 1.9f);
    world().time().setTimeScale(1.0f);
    // No game time passed during the pause, so the invoke still has its full 0.5 s to wait.
    seconds(0.6f);
    EXPECT_EQ(t->deaths, 1);
}

TEST_F(Calls, FixedStepIsTwentyMillisecondsOfScaledTime) {
    struct Counter : Component {
        int n = 0;
        void fixedUpdate() override { ++n; }
    };
    auto* c = make("c")->addComponent<Counter>();
    frames(60, 1.0f / 60.0f);  // one second
    // 1 s / 0.02 s = 50 steps; the tolerance of one covers a remainder carried between frames. At
    // half scale the same frames give 25.
    EXPECT_NEAR(c->n, 50, 1);
    world().time().setTimeScale(0.5f);
    int before = c->n;
    frames(60, 1.0f / 60.0f);
    EXPECT_NEAR(c->n - before, 25, 1);
}

TEST_F(Calls, RoutineWaitsGameTimeFramesAndChildren) {
    t->startRoutine(t->waits());
    EXPECT_EQ(t->steps.size(), 1u);  // ran at once up to its first wait
    seconds(1.0f);
    ASSERT_GE(t->steps.size(), 2u);
    // rfind with position 0 tests for a prefix, so the decimals of the logged time do not matter.
    EXPECT_EQ(t->steps[1].rfind("game@1", 0), 0u);
    frames(1);
    EXPECT_EQ(t->steps.back(), "frame");
    frames(1);
    EXPECT_EQ(t->steps.back(), "child");
    frames(1);
    EXPECT_EQ(t->steps.back(), "after-child");
}

TEST_F(Calls, RealtimeWaitIgnoresTimeScale) {
    world().time().setTimeScale(0.0f);
    t->startRoutine(t->realtime());
    seconds(0.4f);
    EXPECT_TRUE(t->steps.empty());
    seconds(0.2f);
    EXPECT_EQ(t->steps, (std::vector<std::string>{"real"}));
}

TEST_F(Calls, PhysicsStepAndEndOfFrameWaits) {
    t->startRoutine(t->physics());
    // One 0.02 s frame holds exactly one physics step, so both waits finish within it, the physics
    // one first.
    frames(1, 0.02f);
    EXPECT_EQ(t->steps, (std::vector<std::string>{"in-physics", "end"}));
}

TEST_F(Calls, RoutinesStopWhenDeactivatedOrStopped) {
    t->startRoutine(t->forever());
    frames(3);
    EXPECT_EQ(t->ticks, 3);
    t->gameObject().setActive(false);
    // Reactivating does not revive the routine: deactivation ended it for good, and ticks stays at
    // 3.
    t->gameObject().setActive(true);
    frames(3);
    EXPECT_EQ(t->ticks, 3);
    RoutineId id = t->startRoutine(t->forever());
    frames(2);
    t->stopRoutine(id);
    frames(2);
    EXPECT_EQ(t->ticks, 5);
    t->startRoutine(t->forever());
    // Stopped before any frame ran; forever() counts only after its first wait, so ticks keeps its
    // 5.
    t->stopAllRoutines();
    frames(2);
    EXPECT_EQ(t->ticks, 5);
}

TEST_F(Calls, RoutineOfDestroyedObjectStops) {
    t->startRoutine(t->forever());
    frames(1);
    world().destroy(&t->gameObject());
    frames(3);
    // The object is gone by now and t must not be read, so the test asks the world instead.
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(Calls, SeededRandomIsRepeatableAndHalfOpen) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 200; ++i) {
        int x = a.range(0, 3);
        EXPECT_EQ(x, b.range(0, 3));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 3);
        if (c.range(0, 1000) != a.range(0, 1000)) differs = true;
        // Draws and discards a value to keep b at the same point in its sequence as a, which the
        // comparison at the top of the loop relies on.
        b.range(0, 1000);
        float f = a.range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
        b.range(2.0f, 4.0f);
    }
    EXPECT_TRUE(differs);
    // An empty range returns its lower bound.
    EXPECT_EQ(a.range(5, 5), 5);
}

}  // namespace
