// Pooled templates: a destroyed instance is parked, not torn down, and the next instantiate
// hands it back clean; scene changes and the World's end destroy parked ones for real.
#include <functional>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace eng;
using testing_support::TestWorld;

namespace {

struct Spark : Component {
    std::vector<std::string>* out = nullptr;
    std::string tag;
    int pings = 0;
    int steps = 0;
    void rec(const char* what) { if (out) out->push_back(tag + ":" + what); }
    void registerCalls() override { bind("Ping", &Spark::Ping); }
    void Ping() { ++pings; }
    void awake() override { rec("awake"); }
    void onEnable() override { rec("enable"); }
    void onDisable() override { rec("disable"); }
    void onDestroy() override { rec("destroy"); }
    Routine ticking() {
        for (;;) {
            co_await nextFrame();
            ++steps;
        }
    }
};

// "Spark": a root and a child "Glow", each with a Spark writing to `log`.
void registerSpark(World& w, std::vector<std::string>& log) {
    w.resources().registerPooledTemplate("Spark", [&log](GameObject& root) {
        auto* s = root.addComponent<Spark>();
        s->out = &log;
        s->tag = "root";
        auto* g = root.world().createObject("Glow", &root)->addComponent<Spark>();
        g->out = &log;
        g->tag = "glow";
    });
}

class Pool : public TestWorld {
protected:
    std::vector<std::string> log;
    void SetUp() override { registerSpark(world(), log); }
    Resources& res() { return world().resources(); }
    size_t parked() { return res().parkedCount("Spark"); }
    // An instance, its destroy asked for and the frame run: parked.
    GameObject* parkOne() {
        GameObject* fx = res().instantiate("Spark");
        world().destroy(fx);
        frames(1);
        return fx;
    }
};

TEST_F(Pool, DestroyParksTheInstanceAndEveryRefToItEmpties) {
    GameObject* fx = res().instantiate("Spark", {1, 2, 3});
    Ref<GameObject> root(fx);
    Ref<GameObject> glow(&fx->transform().find("Glow")->gameObject());
    Ref<Spark> spark(fx->getComponent<Spark>());
    const size_t objects = world().objectCount();
    log.clear();
    world().destroy(fx);
    EXPECT_TRUE(root);  // until the end of the frame, as any destroy
    frames(1);
    EXPECT_FALSE(root);
    EXPECT_FALSE(glow);
    EXPECT_FALSE(spark);
    EXPECT_EQ(log, (std::vector<std::string>{"glow:disable", "root:disable"}));  // no onDestroy
    EXPECT_EQ(parked(), 1u);
    EXPECT_EQ(world().objectCount(), objects);
    EXPECT_EQ(world().find("Spark"), nullptr);
    EXPECT_EQ(world().findObjectOfType<Spark>(true), nullptr);  // not even among inactive ones
}

TEST_F(Pool, TheNextInstanceIsTheParkedOneStartingClean) {
    GameObject* holder = make("Holder");
    holder->transform().setPosition({10.0f, 0.0f, 0.0f});
    GameObject* fx = res().instantiate("Spark");
    auto* spark = fx->getComponent<Spark>();
    spark->invoke("Ping", 0.5f);
    spark->startRoutine(spark->ticking());
    fx->setName("Renamed");
    fx->transform().setLocalScale(Vec3(3.0f));
    fx->transform().setRotation(math::euler(0.0f, 90.0f, 0.0f));
    frames(2);
    world().destroy(fx);
    frames(1);
    const int steps = spark->steps;
    log.clear();

    GameObject* again = res().instantiate("Spark", {1.0f, 2.0f, 3.0f}, Quat(1, 0, 0, 0), holder);
    ASSERT_EQ(again, fx);  // the same storage
    EXPECT_EQ(parked(), 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"root:enable", "glow:enable"}));  // awake only once
    EXPECT_EQ(again->name(), "Spark");
    EXPECT_EQ(again->transform().parent(), &holder->transform());
    EXPECT_EQ(again->sceneId(), holder->sceneId());
    EXPECT_TRUE(again->activeInHierarchy());
    const Vec3 at = again->transform().position();
    EXPECT_NEAR(glm::distance(at, Vec3(1.0f, 2.0f, 3.0f)), 0.0f, 1e-5f);
    EXPECT_NEAR(std::abs(again->transform().rotation().w), 1.0f, 1e-5f);
    EXPECT_EQ(again->transform().localScale(), Vec3(1.0f));
    EXPECT_EQ(world().findObjectOfType<Spark>(), spark);
    seconds(1.0f);
    EXPECT_EQ(spark->pings, 0);       // the first life's scheduled call is gone
    EXPECT_EQ(spark->steps, steps);   // and so is its routine
}

// Each case ends with the instance destroyed for real: onDestroy ran, the pool keeps nothing
// and the object count is back to what it was before the instance.
TEST_F(Pool, ChangedTreesSceneChangesAndRedefinitionsDestroyForReal) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"a child was added", [this] {
             GameObject* fx = res().instantiate("Spark");
             world().createObject("Extra", fx);
             world().destroy(fx);
             frames(1);
         }},
        {"a component was removed", [this] {
             GameObject* fx = res().instantiate("Spark");
             world().destroy(fx->transform().find("Glow")->gameObject().getComponent<Spark>());
             frames(1);
             world().destroy(fx);
             frames(1);
         }},
        {"the scene changed while it was parked", [this] {
             parkOne();
             world().scenes().loadScene("Next");
             frames(1);
         }},
        {"the scene changed while it lived", [this] {
             res().instantiate("Spark");
             world().scenes().loadScene("Next");
             frames(1);
         }},
        {"the template was registered again", [this] {
             parkOne();
             registerSpark(world(), log);
             frames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetWorld();
        registerSpark(world(), log);
        world().scenes().registerScene("Next", [](World&) {});
        log.clear();
        c.run();
        EXPECT_NE(std::find(log.begin(), log.end(), "root:destroy"), log.end());
        EXPECT_EQ(parked(), 0u);
        EXPECT_EQ(world().objectCount(), 0u);
    }
}

TEST_F(Pool, TheWorldsEndDestroysParkedInstances) {
    std::vector<std::string> seen;
    {
        World w;
        registerSpark(w, seen);
        w.destroy(w.resources().instantiate("Spark"));
        w.runFrames(1);
        seen.clear();
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"glow:destroy", "root:destroy"}));
}

TEST_F(Pool, PreparedInstancesWaitUnwokenUntilFirstUsed) {
    {
        World::BuildBatch batch(world());  // as in a scene load
        res().prepare("Spark", 3);
    }
    EXPECT_EQ(parked(), 3u);
    EXPECT_TRUE(log.empty());
    const size_t objects = world().objectCount();
    res().instantiate("Spark");
    EXPECT_EQ(log, (std::vector<std::string>{"root:awake", "root:enable", "glow:awake", "glow:enable"}));
    EXPECT_EQ(world().objectCount(), objects);
    res().prepare("Spark", 2);  // two are waiting already
    EXPECT_EQ(world().objectCount(), objects);
    res().prepare("Nope", 2);   // not a pooled template: nothing
    EXPECT_EQ(world().objectCount(), objects);
}

}  // namespace
