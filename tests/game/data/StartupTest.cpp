// Start-up's missions download against a server on 127.0.0.1: the version check, every way the
// download can fail, and the whole start-up scene reaching the menu once.
#include "StartupFixture.h"
#include "engine/services/DataFolder.h"
#include "content/StartupScene.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/data/DataSettings.h"
#include "game/data/SplashLoadingManager.h"
#include "game/data/ZrGameDataLoaderInspector.h"

using namespace yb;
using testing_support::StartupFixture;
using testing_support::TestHttpServer;

namespace {

// The tests call startWith() and then finish(). `manager` belongs to the current World, so after
// restart() it must not be used until startWith() has set it again.
class MissionsDownload : public StartupFixture {
protected:
    // A start-up scene holding only the download, fetching `url`, with a local copy of version 2.
    void startWith(const std::string& url, const char* localVersion = "2") {
        // The local text has to be in place before the scene starts, because the download is
        // compared with it. It holds a single mission, which tells it apart from the shipped
        // file's three.
        world().resources().setText("MissionsMeta/MissionsDownloaded", missionsFile("local", localVersion));
        registerScenes([this, url](eng::World& w) {
            manager = w.createObject("SplashLoadingManager")->addComponent<SplashLoadingManager>();
            // Set while the scene is being built, a frame before its components start, so the
            // manager starts with its address known.
            manager->url = url;
        });
        startAt("Startup");
    }
    // Lets the request finish in real time, then the game clock run on.
    void finish() {
        // A failed assertion here leaves only this helper, not the test that called it.
        ASSERT_TRUE(pumpWhile([this] { return manager->isDownloading(); }));
        seconds(1.0f);
    }
    // The key appears only when a hosted file has been taken, so the tests use it as the sign that
    // the download won.
    bool versionStored() { return world().prefs().hasKey("MissionVersion"); }
    // Taken from the manager, so the tests plant and read the kept copy under the very name it
    // uses.
    static constexpr const char* StoredCopy = SplashLoadingManager::StoredMissions;

    SplashLoadingManager* manager = nullptr;
};

TEST_F(MissionsDownload, NewerHostedFileIsReadKeptAndReadAgainByTheNextStart) {
    const std::string file = missionsFile("hosted", "3");
    server.route("/Missions.txt", {200, file});
    startWith(server.url("/Missions.txt"));
    finish();
    EXPECT_TRUE(manager->finished());
    EXPECT_EQ(firstBriefing(), "hosted");
    EXPECT_EQ(reader().missionsList.size(), 1u);
    EXPECT_EQ(world().prefs().getFloat("MissionVersion"), 3.0f);
    EXPECT_TRUE(logged("ver3"));
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(world().prefs().getString("Language"), "English");
    // The download is kept exactly as served, including its version, which later starts compare
    // with.
    EXPECT_EQ(eng::DataFolder(dataDir()).read(StoredCopy), file);

    // Offline, the next start reads the kept copy; online with the same file, it fetches but
    // keeps what it has.
    restart();
    // The bundled text of this start says "local", so the "hosted" briefing can only come from the
    // file kept on disk.
    startWith(TestHttpServer::refusedUrl());
    finish();
    EXPECT_EQ(firstBriefing(), "hosted");
    EXPECT_EQ(menuLoads, 1);
    restart();
    startWith(server.url("/Missions.txt"));
    finish();
    EXPECT_EQ(firstBriefing(), "hosted");
    // The restart began with a new preference store, so a missing key means that this start did
    // not take the equal version 3 as newer.
    EXPECT_FALSE(versionStored());
    // The first and third starts asked the server; the second went to the refused address.
    EXPECT_EQ(server.hits("/Missions.txt"), 2);
}

struct KeepCase {
    const char* name;
    std::string hosted;  // the hosted file
    const char* local;   // version of the local copy (null: no "Version")
    const char* cause;   // the one warning that names what is wrong with the hosted file (null: none)
};
// Makes gtest show a case by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const KeepCase& c, std::ostream* os) { *os << c.name; }

class LocalCopyKept : public MissionsDownload, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(LocalCopyKept, WhenTheHostedFileIsNotNewerOrUnusable) {
    const auto& c = GetParam();
    server.route("/Missions.txt", {200, c.hosted});
    startWith(server.url("/Missions.txt"), c.local);
    finish();
    // The two files differ in their briefing text, which shows which one was loaded.
    EXPECT_EQ(firstBriefing(), "local");
    EXPECT_EQ(reader().missionsList.size(), 1u);
    EXPECT_FALSE(versionStored());
    EXPECT_FALSE(eng::DataFolder(dataDir()).exists(StoredCopy));
    EXPECT_EQ(menuLoads, 1);
    // The exact count matters: a file that is merely not newer must pass without a warning, and an
    // unusable one is reported once.
    const size_t expected = c.cause ? 1u : 0u;
    EXPECT_EQ(world().log().count("the hosted missions file is unusable"), expected);
    if (c.cause) {
        EXPECT_TRUE(logged(std::string("the hosted missions file is unusable, ") + c.cause));
    }
}

// The version goes into the text as it is, so hosted("3") writes a number, hosted("\"new\"") a
// string, and a null leaves the key out.
std::string hosted(const char* version) {
    std::string text = "{\"Mission1\": {\"MissionBriefings\": \"hosted\"}";
    if (version) text += std::string(", \"Version\": ") + version;
    return text + "}";
}

// The first four cases lose quietly: 2 against 2, 1 against 2, neither with a version, and a
// version that is no number. The rest are unusable, among them versions 9 and 5, which are higher
// than 2 but do not win on that alone. "Truncated" cuts the text after 30 characters, inside the
// "MissionBriefings" key. A cause ending in "(" leaves out the parser's own wording.
INSTANTIATE_TEST_SUITE_P(
    Versions, LocalCopyKept,
    ::testing::Values(KeepCase{"Equal", hosted("2"), "2", nullptr}, KeepCase{"Older", hosted("1"), "2", nullptr},
                      KeepCase{"BothMissing", hosted(nullptr), nullptr, nullptr},
                      KeepCase{"VersionNotANumber", hosted("\"new\""), "2", nullptr},
                      KeepCase{"NotJson", "<html>maintenance</html>", "2", "it is not JSON ("},
                      KeepCase{"Truncated", hosted("3").substr(0, 30), "2", "it is not JSON ("},
                      KeepCase{"Empty", "", "2", "it is empty"},
                      KeepCase{"NotAnObject", "[3]", "2", "it is not a JSON object"},
                      KeepCase{"NewerWithoutMissions", "{\"Version\": 9, \"Ads\": {}}", "2", "it holds no missions"},
                      KeepCase{"NewerWithABrokenStage",
                               "{\"Mission1\": {\"Stages\": [{\"stageTime\": \"soon\"}]}, \"Version\": 5}", "2",
                               "a number key holds a non-number"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MissionsDownload, ByteOrderMarkIsReadAsTheSameFile) {
    // These three bytes are the UTF-8 byte order mark. JSON does not allow them before the opening
    // brace, so they have to be passed over before parsing.
    server.route("/Missions.txt", {200, "\xEF\xBB\xBF" + missionsFile("hosted", "3")});
    startWith(server.url("/Missions.txt"));
    finish();
    EXPECT_EQ(firstBriefing(), "hosted");
    EXPECT_EQ(world().prefs().getFloat("MissionVersion"), 3.0f);
}

// Cases are built outside any fixture, where no server is running to give its address. They name
// the kind of address, and the test turns it into a URL.
enum class Address { Served, Refused, UnknownHost };
struct FailCase {
    const char* name;
    TestHttpServer::Reply reply;
    const char* cause;  // what the log line names
    Address address = Address::Served;
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class DownloadFails : public MissionsDownload, public ::testing::WithParamInterface<FailCase> {};

// Every failure still reaches the menu with the shipped missions loaded, saying what happened.
TEST_P(DownloadFails, FallsBackToTheShippedCopy) {
    const auto& c = GetParam();
    server.route("/Missions.txt", c.reply);
    // Has to come before startWith(), which sends the request. The short limit keeps the stalled
    // case from holding up the run.
    setRequestTimeout(0.3);
    switch (c.address) {
        case Address::Served: startWith(server.url("/Missions.txt")); break;
        case Address::Refused: startWith(TestHttpServer::refusedUrl()); break;
        // The "invalid" top-level domain is reserved and does not resolve, so the lookup fails on
        // any network.
        case Address::UnknownHost: startWith("http://missions.yard-brawler.invalid/Missions.txt"); break;
    }
    finish();
    EXPECT_TRUE(manager->finished());
    EXPECT_FALSE(versionStored());
    EXPECT_EQ(menuLoads, 1);
    EXPECT_TRUE(logged(std::string("ZR :: missions download failed: ") + c.cause));
    EXPECT_TRUE(logged(" not exists"));
    // Three missions mean the shipped file was loaded. The text planted by startWith() has only
    // one, so a failed download does not fall back to that.
    ASSERT_EQ(reader().missionsList.size(), 3u);
    EXPECT_EQ(reader().missionsList[0].stages.size(), 22u);
}

// "Stalled" sets the reply's third field, so the request runs into the time limit. "OverTheCap"
// sends 8 * 1024 * 1024 + 1 = 8388609 bytes, one more than allowed. The last two pass an empty
// reply because they do not reach the server.
INSTANTIATE_TEST_SUITE_P(
    Downloads, DownloadFails,
    ::testing::Values(FailCase{"NotFound", {404, "gone"}, "HTTP 404"},
                      FailCase{"Stalled", {200, "", true}, "Operation timed out after "},
                      FailCase{"OverTheCap", {200, std::string(8u * 1024u * 1024u + 1u, '{')}, "the download is larger than 8388608 bytes"},
                      FailCase{"Refused", {}, "Failed to connect to 127.0.0.1", Address::Refused},
                      FailCase{"UnknownHost", {}, "Could not resolve host: missions.yard-brawler.invalid", Address::UnknownHost}),
    [](const auto& info) { return std::string(info.param.name); });

// The kept copy is the local copy: compared against, and read when the download fails.
TEST_F(MissionsDownload, KeptCopyIsTheLocalCopy) {
    // The kept copy has version 5, the hosted file 4 and the bundled text 2. Version 4 would beat
    // the bundled text, so its loss shows that the comparison is made with the kept copy.
    ASSERT_TRUE(eng::DataFolder(dataDir()).write(StoredCopy, missionsFile("kept", "5")));
    server.route("/Missions.txt", {200, missionsFile("hosted", "4")});
    startWith(server.url("/Missions.txt"));
    finish();
    EXPECT_EQ(firstBriefing(), "kept");
    EXPECT_FALSE(versionStored());

    restart();
    startWith(TestHttpServer::refusedUrl());
    finish();
    EXPECT_EQ(firstBriefing(), "kept");
    EXPECT_TRUE(logged("path "));
}

TEST_F(MissionsDownload, DamagedKeptCopyGivesWayToTheShippedFile) {
    // The text breaks off inside a key, as a half-written file would. It is reported and passed
    // over, and the start still reaches the menu.
    ASSERT_TRUE(eng::DataFolder(dataDir()).write(StoredCopy, "{\"Mission1\": {\"Missi"));
    startWith(TestHttpServer::refusedUrl());
    finish();
    EXPECT_EQ(reader().missionsList.size(), 3u);
    EXPECT_TRUE(logged("the stored missions file is unusable, it is not JSON ("));
    EXPECT_EQ(menuLoads, 1);
}

// A link planted where the copy is kept cannot carry the download out of the data folder; the
// version is then not stored either, so the next start fetches the file again.
TEST_F(MissionsDownload, DownloadIsNotWrittenThroughALink) {
    // The target lies beside the data folder, not in it, so the fixture's cleanup does not reach
    // it and the test removes it itself at the end.
    const std::filesystem::path outside = dataDir().string() + "-outside";
    std::filesystem::create_directories(outside);
    // The link takes the place of the folder the kept copy goes into, so following it would put
    // the file in `outside`.
    std::filesystem::create_directory_symlink(outside, dataDir() / "MissionsMeta");
    server.route("/Missions.txt", {200, missionsFile("hosted", "3")});
    startWith(server.url("/Missions.txt"));
    finish();
    // Failing to keep the file does not discard it: this session still plays the downloaded
    // missions.
    EXPECT_EQ(firstBriefing(), "hosted");
    EXPECT_FALSE(versionStored());
    EXPECT_TRUE(logged("the downloaded missions file could not be kept: 'MissionsMeta' is a symbolic link"));
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    std::filesystem::remove_all(outside);
}

TEST_F(MissionsDownload, LocalRepoTakesTheShippedFileWithoutComparing) {
    // Version 9 would win any comparison with the local 2, so the result below shows that no
    // comparison took place.
    server.route("/Missions.txt", {200, missionsFile("hosted", "9")});
    world().resources().setText("MissionsMeta/MissionsDownloaded", missionsFile("local", "2"));
    // Built by hand instead of with startWith(), because the flag must be set before the manager
    // starts.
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
    // The second copy gets a working address, so it would add a hit on the server if it went on to
    // download.
    copy->url = server.url("/Missions.txt");
    frames(2);
    EXPECT_EQ(server.hits("/Missions.txt"), 1);
    EXPECT_EQ(reader().missionsList.size(), 1u);
    // The first manager is the one that stays, and the missions it loaded are left untouched.
    EXPECT_EQ(world().findObjectsOfType<SplashLoadingManager>(true).size(), 1u);
}

// --- The whole start-up scene -----------------------------------------------------------------------

class StartupScene : public StartupFixture {
protected:
    void start(const std::string& missionsUrl) {
        // The scene's builder takes only the World, so the address is handed over through the
        // settings before the scene is built.
        DataSettings::setMissionsUrl(world(), missionsUrl);
        registerScenes(content::buildStartupScene);
        startAt("Startup");
    }
    // Looked up on each call because the scene's builder creates the manager and hands no pointer
    // back to the fixture.
    SplashLoadingManager* manager() { return world().findObjectOfType<SplashLoadingManager>(true); }
};

TEST_F(StartupScene, WithoutNetworkReachesTheMenuQuicklyWithTheShippedData) {
    start(TestHttpServer::refusedUrl());
    ASSERT_TRUE(pumpWhile([this] { return manager()->isDownloading(); }));
    frames(2);
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
    // Waiting for the request moves no game time. A clock still under 0.5 s shows that the failed
    // download opens the menu itself and does not wait for the loading bar.
    EXPECT_LT(world().time().time(), 0.5f);
    seconds(20.0f);  // the splash and the loading bar run out: the menu does not open again
    EXPECT_EQ(menuLoads, 1);

    ASSERT_EQ(reader().missionsList.size(), 3u);
    for (const auto& m : reader().missionsList) EXPECT_EQ(m.stages.size(), 22u);
    EXPECT_TRUE(GameController::Instance(world()).eventManager);
    auto* table = GameController::Instance(world()).zrGameDataLoader.get();
    ASSERT_NE(table, nullptr);
    // Mission 3, level 22 is the last entry, so finding it shows that the table was filled to its
    // end.
    ASSERT_NE(table->level(3, 22), nullptr);
    EXPECT_EQ(table->level(3, 22)->bonusList.size(), 3u);
}

TEST_F(StartupScene, EmptyAddressSkipsTheDownload) {
    start("");
    // Three frames are enough because no request is sent that the test would have to wait for.
    frames(3);
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
    EXPECT_EQ(reader().missionsList.size(), 3u);
    EXPECT_TRUE(logged("no address"));
}

// The loading bar opens the menu on time however long the server takes; the download that
// times out later falls back without opening it again.
TEST_F(StartupScene, SlowServerStillOpensTheMenuOnceWithinTheLoadingTime) {
    // The server leaves this request unanswered, so only the time limit can end it.
    server.route("/Missions.txt", {200, "", true});
    setRequestTimeout(0.3);
    start(server.url("/Missions.txt"));
    // This moves game time, while the request's limit runs in real time. The menu therefore has to
    // open on the loading bar's clock, whether or not the request has ended.
    seconds(16.0f);  // the splash, then the loading bar's 10 s
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
    // Waits in real time for the download to give up, so that its late fallback happens before the
    // menu loads are counted.
    ASSERT_TRUE(pumpWhile([this] { return manager()->isDownloading(); }));
    seconds(1.0f);
    EXPECT_EQ(menuLoads, 1);
    EXPECT_EQ(reader().missionsList.size(), 3u);
    EXPECT_TRUE(logged("timed out"));
}

TEST_F(StartupScene, NewerHostedFileReachesTheReader) {
    // Version 7 is newer than the shipped file's 1, which is the local copy here because no other
    // text is planted.
    server.route("/Missions.txt", {200, missionsFile("hosted", "7")});
    start(server.url("/Missions.txt"));
    ASSERT_TRUE(pumpWhile([this] { return manager()->isDownloading(); }));
    seconds(1.0f);
    // Tests the whole path in the real scene: the address from the settings, the download, the
    // comparison and the reader.
    EXPECT_EQ(firstBriefing(), "hosted");
    EXPECT_EQ(world().prefs().getFloat("MissionVersion"), 7.0f);
    EXPECT_EQ(menuLoads, 1);
}

}  // namespace
