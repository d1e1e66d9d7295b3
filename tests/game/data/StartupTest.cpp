// Start-up's missions download against a server on 127.0.0.1: the version check, every way the
// download can fail, and the whole start-up scene reaching the menu once.
#include "StartupFixture.h"
#include "content/StartupScene.h"
#include "game/core/GameController.h"
#include "game/data/DataSettings.h"
#include "game/data/SplashLoadingManager.h"
#include "game/data/ZrGameDataLoaderInspector.h"

using namespace yb;
using testing_support::StartupFixture;
using testing_support::TestHttpServer;

namespace {

class MissionsDownload : public StartupFixture {
protected:
    // A start-up scene holding only the download, fetching `url`, with a local copy of version 2.
    void startWith(const std::string& url, const char* localVersion = "2") {
        world().resources().setText("MissionsMeta/MissionsDownloaded", missionsFile("local", localVersion));
        registerScenes([this, url](eng::World& w) {
            manager = w.createObject("SplashLoadingManager")->addComponent<SplashLoadingManager>();
            manager->url = url;
        });
        startAt("Startup");
    }
    // Lets the request finish in real time, then the game clock run on.
    void finish() {
        ASSERT_TRUE(pumpWhile([this] { return manager->isDownloading(); }));
        seconds(1.0f);
    }
    bool versionStored() { return world().prefs().hasKey("MissionVersion"); }

    SplashLoadingManager* manager = nullptr;
};

TEST_F(MissionsDownload, NewerHostedFileIsReadAndItsVersionStored) {
    server.route("/Missions.txt", {200, missionsFile("hosted", "3")});
    startWith(server.url("/Missions.txt"));
    finish();
    EXPECT_TRUE(manager->finished());
    EXPECT_EQ(firstBriefing(), "hosted");
    EXPECT_EQ(reader().missionsList.size(), 1u);
    EXPECT_EQ(world().prefs().getFloat("MissionVersion"), 3.0f);
    EXPECT_TRUE(logged("ver3"));
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(world().prefs().getString("Language"), "English");
}

struct KeepCase {
    const char* name;
    std::string hosted;  // the hosted file
    const char* local;   // version of the local copy (null: no "Version")
};
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class LocalCopyKept : public MissionsDownload, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(LocalCopyKept, WhenTheHostedFileIsNotNewer) {
    const auto& c = GetParam();
    server.route("/Missions.txt", {200, c.hosted});
    startWith(server.url("/Missions.txt"), c.local);
    finish();
    EXPECT_EQ(firstBriefing(), "local");
    EXPECT_FALSE(versionStored());
    EXPECT_EQ(menuLoads, 1);
}

std::string hosted(const char* version) {
    std::string text = "{\"Mission1\": {\"MissionBriefings\": \"hosted\"}";
    if (version) text += std::string(", \"Version\": ") + version;
    return text + "}";
}

INSTANTIATE_TEST_SUITE_P(Versions, LocalCopyKept,
                         ::testing::Values(KeepCase{"Equal", hosted("2"), "2"}, KeepCase{"Older", hosted("1"), "2"},
                                           KeepCase{"BothMissing", hosted(nullptr), nullptr},
                                           KeepCase{"VersionNotANumber", hosted("\"new\""), "2"},
                                           // not JSON: no version, so never newer
                                           KeepCase{"NotJson", "<html>maintenance</html>", "2"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailCase {
    const char* name;
    TestHttpServer::Reply reply;
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class DownloadFails : public MissionsDownload, public ::testing::WithParamInterface<FailCase> {};

// Every failure still reaches the menu with the shipped missions loaded.
TEST_P(DownloadFails, FallsBackToTheShippedCopy) {
    server.route("/Missions.txt", GetParam().reply);
    startWith(server.url("/Missions.txt"));
    if (GetParam().reply.stall) seconds(9.0f);  // past the 8 s time-out on the game's clock
    finish();
    EXPECT_TRUE(manager->finished());
    EXPECT_FALSE(versionStored());
    EXPECT_EQ(menuLoads, 1);
    ASSERT_EQ(reader().missionsList.size(), 3u);
    EXPECT_EQ(reader().missionsList[0].stages.size(), 22u);
}

INSTANTIATE_TEST_SUITE_P(
    Downloads, DownloadFails,
    ::testing::Values(FailCase{"NotFound", {404, "gone"}}, FailCase{"Stalled", {200, "", true}},
                      FailCase{"OverTheCap", {200, std::string(8u * 1024u * 1024u + 1u, '{')}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionsDownload, RefusedConnectionFallsBackQuickly) {
    startWith(TestHttpServer::refusedUrl());
    finish();
    EXPECT_TRUE(logged("ZR :: missions download failed"));
    EXPECT_TRUE(logged(" not exists"));
    EXPECT_EQ(reader().missionsList.size(), 3u);
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(MissionsDownload, NewerFileWithABrokenStageIsRefused) {
    server.route("/Missions.txt", {200, missionsFile("hosted", "5", "{\"stageTime\": \"soon\"}")});
    startWith(server.url("/Missions.txt"));
    finish();
    EXPECT_EQ(firstBriefing(), "local");
    EXPECT_EQ(reader().missionsList.size(), 1u);
    EXPECT_FALSE(versionStored());
    EXPECT_TRUE(logged("missions file rejected"));
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(MissionsDownload, LocalRepoTakesTheShippedFileWithoutComparing) {
    server.route("/Missions.txt", {200, missionsFile("hosted", "9")});
    world().resources().setText("MissionsMeta/MissionsDownloaded", missionsFile("local", "2"));
    registerScenes([this](eng::World& w) {
        manager = w.createObject("SplashLoadingManager")->addComponent<SplashLoadingManager>();
        manager->url = server.url("/Missions.txt");
        manager->checkFromLocalRepo = true;
    });
    startAt("Startup");
    finish();
    EXPECT_EQ(reader().missionsList.size(), 3u);  // the shipped "MissionsMeta/Missions"
    EXPECT_FALSE(versionStored());
    EXPECT_EQ(menuLoads, 1);
}

TEST_F(MissionsDownload, SecondCopyRemovesItselfAndFetchesNothing) {
    server.route("/Missions.txt", {200, missionsFile("hosted", "3")});
    startWith(server.url("/Missions.txt"));
    finish();
    auto* copy = make("SplashLoadingManager")->addComponent<SplashLoadingManager>();
    copy->url = server.url("/Missions.txt");
    frames(2);
    EXPECT_EQ(server.hits("/Missions.txt"), 1);
    EXPECT_EQ(reader().missionsList.size(), 1u);
    EXPECT_EQ(world().findObjectsOfType<SplashLoadingManager>(true).size(), 1u);
}

// --- The whole start-up scene -----------------------------------------------------------------------

class StartupScene : public StartupFixture {
protected:
    void start(const std::string& missionsUrl) {
        DataSettings::setMissionsUrl(world(), missionsUrl);
        registerScenes(content::buildStartupScene);
        startAt("Startup");
    }
    SplashLoadingManager* manager() { return world().findObjectOfType<SplashLoadingManager>(true); }
};

TEST_F(StartupScene, WithoutNetworkReachesTheMenuQuicklyWithTheShippedData) {
    start(TestHttpServer::refusedUrl());
    ASSERT_TRUE(pumpWhile([this] { return manager()->isDownloading(); }));
    frames(2);
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
    EXPECT_LT(world().time().time(), 0.5f);
    seconds(20.0f);  // the splash and the loading bar run out: the menu does not open again
    EXPECT_EQ(menuLoads, 1);

    ASSERT_EQ(reader().missionsList.size(), 3u);
    for (const auto& m : reader().missionsList) EXPECT_EQ(m.stages.size(), 22u);
    auto* table = GameController::Instance(world()).zrGameDataLoader.get();
    ASSERT_NE(table, nullptr);
    ASSERT_NE(table->level(3, 22), nullptr);
    EXPECT_EQ(table->level(3, 22)->bonusList.size(), 3u);
}

TEST_F(StartupScene, EmptyAddressSkipsTheDownload) {
    start("");
    frames(3);
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
    EXPECT_EQ(reader().missionsList.size(), 3u);
    EXPECT_TRUE(logged("no address"));
}

TEST_F(StartupScene, SlowServerStillOpensTheMenuOnceWithinTheLoadingTime) {
    server.route("/Missions.txt", {200, "", true});
    start(server.url("/Missions.txt"));
    seconds(9.0f);
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
    seconds(10.0f);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(reader().missionsList.size(), 3u);
}

TEST_F(StartupScene, NewerHostedFileReachesTheReader) {
    server.route("/Missions.txt", {200, missionsFile("hosted", "7")});
    start(server.url("/Missions.txt"));
    ASSERT_TRUE(pumpWhile([this] { return manager()->isDownloading(); }));
    seconds(1.0f);
    EXPECT_EQ(firstBriefing(), "hosted");
    EXPECT_EQ(world().prefs().getFloat("MissionVersion"), 7.0f);
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
