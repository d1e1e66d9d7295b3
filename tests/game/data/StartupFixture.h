#pragma once
// A World with the start-up scenes registered, a local HTTP server, a data folder of its own,
// and a count of how often the main menu was opened.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/services/WebRequest.h"
#include "engine/services/WebRequestTestServer.h"
#include "game/data/DataSettings.h"
#include "game/data/MissionReader.h"
#include "support/TestWorld.h"

namespace testing_support {

class StartupFixture : public TestWorld {
protected:
    StartupFixture() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dataDir_ = std::filesystem::path(::testing::TempDir()) / ("yb-data-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(dataDir_);
        std::filesystem::create_directories(dataDir_);
        prepare();
    }
    ~StartupFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(dataDir_, ec);
    }

    // Registers the scenes of the build: "Startup" built by `startup`, then the menu.
    void registerScenes(std::function<void(eng::World&)> startup) {
        auto& scenes = world().scenes();
        scenes.registerScene("Startup", std::move(startup));
        scenes.registerScene("MainMenuNew", [](eng::World& w) { w.createObject("MainMenu"); });
        scenes.registerAlias("MainMenu", "MainMenuNew");
        scenes.addSceneLoadedListener([this](const eng::Scene& s, eng::LoadSceneMode) {
            if (s.name == "MainMenuNew") ++menuLoads;
        });
    }
    // The scene is built at the end of the first frame; its components start in the second.
    void startAt(const char* scene) {
        world().scenes().loadScene(scene);
        frames(2);
    }

    // A real socket answers in real time: while `busy` holds, the test waits on the live
    // requests as the headless runner does (each bounded by its time-out), then runs a frame
    // that moves no game time so that the game sees the answer.
    bool pumpWhile(const std::function<bool()>& busy) {
        for (int i = 0; i < MaxRounds && busy(); ++i) {
            eng::WebRequest::waitForLive(world());
            frames(1, 0.0f);
        }
        return !busy();
    }
    // A start-up download that gives up after this many wall-clock seconds.
    void setRequestTimeout(double seconds) { yb::DataSettings::setRequestTimeout(world(), seconds); }

    // The shipped copy as the local comparison base, with the given version (or none).
    std::string missionsFile(const char* briefing, const char* version, const char* stage = "{\"stage\": 1}") {
        std::string text = std::string("{\"Mission1\": {\"MissionBriefings\": \"") + briefing + "\", \"Stages\": [" + stage + "]}";
        if (version) text += std::string(", \"Version\": ") + version;
        return text + "}";
    }
    yb::MissionReader& reader() { return yb::MissionReader::Instance(world()); }
    std::string firstBriefing() {
        auto* m = reader().getMissionWithIndex(1);
        return m ? m->missionBriefings : "<none>";
    }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    // A later start of the game: a fresh World (and store) on the same data folder.
    void restart() {
        resetWorld();
        prepare();
        menuLoads = 0;
    }

    static constexpr int MaxRounds = 1000;
    TestHttpServer server;
    int menuLoads = 0;

private:
    void prepare() { world().app().persistentDataPath = dataDir_; }
    std::filesystem::path dataDir_;
};

}  // namespace testing_support
