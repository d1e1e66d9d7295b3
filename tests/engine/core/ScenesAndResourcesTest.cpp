// Scene loads at the end of the frame, additive scenes, survivors; templates and text resources.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TestWorld.h"

using namespace eng;
using testing_support::TestWorld;

namespace {

// Keeps a copy of speed taken when awake runs, so a test can tell a value set beforehand from one
// set too late. A speedAtAwake of -1 means awake has not run.
struct Marker : Component {
    int speed = 1;
    int speedAtAwake = -1;
    void awake() override { speedAtAwake = speed; }
};

class Scenes : public TestWorld {
protected:
    void SetUp() override {
        auto& s = world().scenes();
        // Registration order fixes the build indices the tests rely on: Startup is 0, Game is 1,
        // Arena_Yard is 2. The alias takes no index of its own and answers with Game's.
        s.registerScene("Startup", [](World& w) { w.createObject("boot"); });
        s.registerScene("Game", [](World& w) {
            auto* m = w.createObject("arena")->addComponent<Marker>();
            m->speed = 7;  // set by the builder before awake
        });
        s.registerScene("Arena_Yard", [](World& w) { w.createObject("yard"); });
        s.registerAlias("MainMenu", "Game");
    }
};

TEST_F(Scenes, BuildPositionsFollowRegistrationAndAliasesResolve) {
    EXPECT_EQ(world().scenes().buildIndexOf("Startup"), 0);
    EXPECT_EQ(world().scenes().buildIndexOf("Arena_Yard"), 2);
    EXPECT_EQ(world().scenes().buildIndexOf("MainMenu"), 1);
    // An unknown name is a soft failure: the call returns false and the name appears in the log.
    EXPECT_FALSE(world().scenes().loadScene("Nowhere"));
    EXPECT_TRUE(logged("Nowhere"));
}

TEST_F(Scenes, SingleLoadHappensAtEndOfFrameAndReplacesAllButSurvivors) {
    world().scenes().loadScene(0);
    EXPECT_EQ(world().find("boot"), nullptr);  // not before the end of the frame
    frames(1);
    ASSERT_NE(world().find("boot"), nullptr);
    auto* keeper = make("keeper");
    world().dontDestroyOnLoad(keeper);
    // The child is never marked itself, so finding it after the load shows that a survivor keeps
    // its whole subtree.
    make("keeperChild", keeper);
    world().scenes().loadScene("Game");
    frames(1);
    EXPECT_EQ(world().find("boot"), nullptr);
    EXPECT_NE(world().find("keeper/keeperChild"), nullptr);
    EXPECT_EQ(world().scenes().activeScene().name, "Game");
    auto* m = world().findObjectOfType<Marker>();
    ASSERT_NE(m, nullptr);
    // Seeing 7, not the default 1, proves that awake waited until the scene builder had finished
    // with the component.
    EXPECT_EQ(m->speedAtAwake, 7);
}

TEST_F(Scenes, AdditiveLoadKeepsActiveSceneUntilSetActive) {
    world().scenes().loadScene("Game");
    frames(1);
    world().scenes().loadScene("Arena_Yard", LoadSceneMode::Additive);
    frames(1);
    EXPECT_NE(world().find("arena"), nullptr);
    EXPECT_NE(world().find("yard"), nullptr);
    EXPECT_EQ(world().scenes().activeScene().name, "Game");
    EXPECT_TRUE(world().scenes().setActiveScene("Arena_Yard"));
    // A new object belongs to whichever scene is active at that moment, so this one must carry the
    // yard's id although Game is still loaded.
    auto* made = make("new");
    EXPECT_EQ(made->sceneId(), world().scenes().getSceneByName("Arena_Yard")->id);
    world().scenes().loadScene("Startup");  // single: both go
    frames(1);
    EXPECT_EQ(world().find("yard"), nullptr);
    EXPECT_EQ(world().find("arena"), nullptr);
}

TEST_F(Scenes, TemplatesBuildWithFieldsSetBeforeAwake) {
    world().resources().registerTemplate("HitEffect", [](GameObject& root) {
        root.addComponent<Marker>()->speed = 3;
        root.world().createObject("spark", &root);
    });
    // The position goes to the root, hence the check for y = 2 below, and awake has already run
    // when instantiate returns, with no frame needed.
    auto* a = world().resources().instantiate("HitEffect", {1, 2, 3});
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getComponent<Marker>()->speedAtAwake, 3);
    EXPECT_FLOAT_EQ(a->transform().position().y, 2.0f);
    EXPECT_NE(a->transform().find("spark"), nullptr);
    EXPECT_EQ(world().resources().instantiate(Template{"Nope"}), nullptr);
    EXPECT_TRUE(logged("no template named 'Nope'"));
}

TEST_F(Scenes, TextResourcesAreFoundByNameWithoutExtension) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("yb-res-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::create_directories(root / "MissionsMeta");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before loadText reads it.
    std::ofstream(root / "MissionsMeta" / "Missions.txt") << "{\"Version\": 1}";
    world().resources().setTextRoot(root);
    auto text = world().resources().loadText("MissionsMeta/Missions");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, "{\"Version\": 1}");
    EXPECT_FALSE(world().resources().loadText("MissionsMeta/Other"));
    fs::remove_all(root);
}

}  // namespace
