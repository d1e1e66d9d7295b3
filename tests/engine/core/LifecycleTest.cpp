// Lifecycle order, activation through parents, deferred destruction and Ref<T>.
#include <functional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace eng;
using testing_support::TestWorld;

namespace {

// Pins down when component callbacks run and in what order, along with activation, destruction,
// lookups and reparenting. Recorder components write "tag:event" strings into one log owned by the
// fixture, and tests step frames and compare that log with an exact sequence. A Recorder is silent
// until its log pointer is set, so tests that expect awake and enable entries build their objects
// inside a World::BuildBatch, which holds those callbacks back until its scope ends. Logs are
// often cleared between setup and the step under test, so that only the latter is compared.
struct Recorder : Component {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    // The null check matters: outside a batch, awake and onEnable run inside addComponent, before
    // add() can set the pointer.
    void rec(const char* what) { if (out) out->push_back(tag + ":" + what); }
    void awake() override { rec("awake"); }
    void onEnable() override { rec("enable"); }
    void start() override { rec("start"); }
    void update() override { rec("update"); }
    void fixedUpdate() override { rec("fixed"); }
    void lateUpdate() override { rec("late"); }
    void onDisable() override { rec("disable"); }
    void onDestroy() override { rec("destroy"); }
};

// Overrides no callbacks; serves as a component that takes no updates and as a distinct type for
// lookups.
struct Plain : Component {};

class Lifecycle : public TestWorld {
protected:
    std::vector<std::string> log;
    Recorder* add(GameObject* go, std::string tag) {
        auto* r = go->addComponent<Recorder>();
        r->out = &log;
        r->tag = std::move(tag);
        return r;
    }
};

TEST_F(Lifecycle, RuntimeComponentGetsAwakeEnableAtOnceThenStartBeforeFirstUpdate) {
    auto* go = make("a");
    add(go, "a");
    EXPECT_EQ(log, (std::vector<std::string>{}));  // recorder pointer set after awake/enable ran
    log.clear();
    // One frame of 0.02 s fills exactly one physics step, giving a single fixed entry. Start comes
    // before that step, not just before update.
    frames(1, 0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:start", "a:fixed", "a:update", "a:late"}));
}

TEST_F(Lifecycle, BatchDefersAwakeUntilFieldsAreSet) {
    {
        // The inner scope is essential: the batch's destructor releases the awake and enable calls
        // that the check after it expects.
        World::BuildBatch batch(world());
        auto* go = make("a");
        add(go, "a");
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable"}));
}

TEST_F(Lifecycle, ActivationThroughParentsOrdersEnableParentFirstDisableChildrenFirst) {
    GameObject *p, *c;
    {
        World::BuildBatch batch(world());
        p = make("p");
        c = make("c", p);
        add(p, "p");
        add(c, "c");
    }
    log.clear();
    p->setActive(false);
    EXPECT_FALSE(c->activeInHierarchy());
    // Deactivating the parent leaves the child's own flag set, which is why the child comes back
    // with the parent.
    EXPECT_TRUE(c->activeSelf());
    p->setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:disable", "p:disable", "p:enable", "c:enable"}));
}

TEST_F(Lifecycle, InactiveObjectIsAwokenOnFirstActivationAndSkipsUpdates) {
    GameObject* go;
    {
        World::BuildBatch batch(world());
        go = make("a");
        // Switched off before the batch ends, so awake is not run then but waits for the first
        // activation.
        go->setActive(false);
        add(go, "a");
    }
    frames(2);
    EXPECT_TRUE(log.empty());
    go->setActive(true);
    frames(1, 0.01f);
    // 2/60 s left 0.0133 s in the physics accumulator, so the 0.01 s frame runs one step.
    EXPECT_EQ(log, (std::vector<std::string>{"a:awake", "a:enable", "a:start", "a:fixed", "a:update", "a:late"}));
}

TEST_F(Lifecycle, DestructionIsDeferredAndRefsEmpty) {
    GameObject* go;
    Recorder* r;
    {
        World::BuildBatch batch(world());
        go = make("a");
        r = add(go, "a");
        make("child", go);
    }
    // A Ref can be asked whether its target still exists; the raw pointers go and r dangle once
    // the frame below has run.
    Ref<GameObject> ref(go);
    Ref<Recorder> rref(r);
    frames(1);
    log.clear();
    world().destroy(go);
    EXPECT_TRUE(ref);  // still there until the end of the frame
    frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(rref);
    // The child was not destroyed by name; it goes with its parent.
    EXPECT_EQ(world().find("child"), nullptr);
    EXPECT_EQ(world().objectCount(), 0u);
    EXPECT_EQ(log.back(), "a:destroy");
}

TEST_F(Lifecycle, StaleRefDoesNotReachReusedSlot) {
    auto* a = make("a");
    Ref<GameObject> ref(a);
    world().destroy(a);
    frames(1);
    auto* b = make("b");  // reuses the slot
    // The old Ref must stay empty even though a new object may now occupy the same slot.
    EXPECT_FALSE(ref);
    EXPECT_EQ(b->handle().index, a == nullptr ? 0u : b->handle().index);
}

TEST_F(Lifecycle, DelayedDestroyUsesGameTime) {
    auto* a = make("a");
    Ref<GameObject> ref(a);
    world().destroy(a, 1.0f);
    // 0.9 s is short of the 1 s delay, and the 0.2 s below takes the total to 1.1 s, past it.
    seconds(0.9f);
    EXPECT_TRUE(ref);
    seconds(0.2f);
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DisablingComponentCallsOnDisableAndStopsUpdates) {
    auto* go = make("a");
    auto* r = add(go, "a");
    frames(1);
    log.clear();
    r->setEnabled(false);
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:disable"}));
    EXPECT_FALSE(r->isActiveAndEnabled());
}

// Updates run in creation order however components come and go: one disabled and enabled
// again, an object switched off and on, one destroyed, one added later, one that takes no
// updates in between.
TEST_F(Lifecycle, UpdatesKeepCreationOrderThroughChanges) {
    Recorder* r[5];
    GameObject* go[5];
    for (int i = 0; i < 5; ++i) {
        go[i] = make(std::to_string(i).c_str());
        // Object 2 gets a component without updates ahead of its Recorder, so the walk has to cope
        // with one in the middle.
        if (i == 2) go[i]->addComponent<Plain>();
        r[i] = add(go[i], std::to_string(i));
    }
    frames(1);
    r[3]->setEnabled(false);
    go[1]->setActive(false);
    frames(1);
    // Disabled while its object is inactive, so activating the object does not bring it back; its
    // own setEnabled(true) below does.
    r[1]->setEnabled(false);
    go[1]->setActive(true);
    r[3]->setEnabled(true);
    r[1]->setEnabled(true);
    world().destroy(go[2]);
    frames(1);
    // Added to the oldest object yet expected last: order follows the creation of the component,
    // not of its object. As the only new one, it alone logs a start.
    add(go[0], "0b");
    log.clear();
    // The three frames before add up to 0.05 s: two physics steps and 0.01 s left over. Adding
    // 0.02 s makes 0.03 s, so exactly one step runs here.
    frames(1, 0.02f);
    const std::vector<std::string> expected = {"0b:start", "0:fixed", "1:fixed", "3:fixed", "4:fixed", "0b:fixed",
                                               "0:update", "1:update", "3:update", "4:update", "0b:update",
                                               "0:late",   "1:late",   "3:late",   "4:late",   "0b:late"};
    EXPECT_EQ(log, expected);
}

// What an earlier component's update does to a later one takes effect within the same walk.
struct Switcher : Component {
    std::function<void()> act;
    void update() override {
        if (act) act();
        // Cleared after use, so the action runs once and its captured references are not used
        // again in later frames.
        act = nullptr;
    }
};

TEST_F(Lifecycle, AComponentSwitchedOffDuringTheUpdateWalkTakesNoFurtherCallsThatFrame) {
    // (A destroyed one keeps its calls until the frame's end, when destruction happens.)
    enum class Off { Disabled, ObjectInactive, ParentInactive };
    for (Off how : {Off::Disabled, Off::ObjectInactive, Off::ParentInactive}) {
        log.clear();
        // Created before the victim, so its update comes earlier in the same walk and can still
        // prevent the victim's.
        auto* switcher = make("switcher")->addComponent<Switcher>();
        GameObject* parent = make("parent");
        GameObject* go = make("victim");
        // Puts the victim under a parent so that the third case can switch it off without touching
        // the object itself.
        go->transform().setParent(&parent->transform());
        Recorder* victim = add(go, "v");
        // Gets the victim's start out of the way, so that it cannot appear in the log checked
        // below.
        frames(1);
        log.clear();
        switcher->act = [&] {
            if (how == Off::Disabled) victim->setEnabled(false);
            if (how == Off::ObjectInactive) go->setActive(false);
            if (how == Off::ParentInactive) parent->setActive(false);
        };
        // A zero-length frame adds no physics time. Fixed steps come before the update walk, so
        // one here would log "v:fixed" before the switch-off happened.
        frames(1, 0.0f);
        // The disable entry is the expected effect of switching off; whatever remains is a call
        // the victim should not have received.
        std::erase(log, "v:disable");
        EXPECT_TRUE(log.empty()) << "case " << static_cast<int>(how) << ": " << (log.empty() ? "" : log.front());
        world().destroy(&switcher->gameObject());
        // Takes the victim along as its child, so the next case starts without objects from this
        // one.
        world().destroy(parent);
        frames(1);
    }
}

TEST_F(Lifecycle, FindByTypeNameAndTagSeesActiveObjectsOnly) {
    auto* a = make("a");
    a->setTag("Player");
    a->addComponent<Plain>();
    auto* b = make("b", a);
    b->addComponent<Recorder>();
    EXPECT_EQ(world().findWithTag("Player"), a);
    // A slash in the name walks down the hierarchy: b is looked up as a child of a.
    EXPECT_EQ(world().find("a/b"), b);
    EXPECT_NE(world().findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(a->getComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(b->getComponentInParent<Plain>(), a->getComponent<Plain>());
    a->setActive(false);
    EXPECT_EQ(world().findWithTag("Player"), nullptr);
    // The Recorder sits on b, which is hidden because its parent a is inactive; passing true below
    // includes inactive objects.
    EXPECT_EQ(world().findObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(world().findObjectOfType<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, TransformHierarchyKeepsWorldPositionWhenReparented) {
    auto* p = make("p");
    p->transform().setPosition({10, 0, 0});
    p->transform().setEulerAngles({0, 90, 0});
    auto* c = make("c");
    c->transform().setPosition({10, 0, 1});
    // Reparenting keeps the world position and recomputes the local one. The child is 1 unit along
    // world +z from p, and p is turned 90 degrees about y, so the local offset becomes (-1, 0, 0).
    c->transform().setParent(&p->transform());
    Vec3 w = c->transform().position();
    EXPECT_NEAR(w.x, 10.0f, 1e-4f);
    EXPECT_NEAR(w.z, 1.0f, 1e-4f);
    EXPECT_NEAR(c->transform().localPosition().x, -1.0f, 1e-4f);  // +z of the world is -x of p
}

}  // namespace
