// The list-driven downloader against a server on 127.0.0.1: current files, an update, a first
// fetch without local copy, offline, a name that would leave the data folder, a damaged file.
#include <fstream>

#include "StartupFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/StartUp.h"

using namespace yb;
using testing_support::StartupFixture;
using testing_support::TestHttpServer;

namespace {

// Hosted and local files are both made here, so a test can compare the stored file with the served
// text character by character.
std::string versionFile(int v) { return "<?xml version=\"1.0\"?><meta><version>" + std::to_string(v) + "</version></meta>"; }

// `list` and `label` are filled in by the scene's builder, so they are null until startWith() or
// startAt() has run. After that run() drives the downloads and note() gathers the texts shown on
// the way.
class StartUpList : public StartupFixture {
protected:
    // One list entry: the file's name and the path it is served under.
    struct Entry {
        std::string file;
        std::string path;
    };
    void startWith(const std::vector<Entry>& entries) {
        registerScenes([this, entries](eng::World& w) {
            eng::GameObject* go = w.createObject("StartUp");
            list = go->addComponent<StartUp>();
            // `files` and `url` are parallel lists filled in step: index i names a file and the
            // address it comes from. An empty path gives an empty address, not the server's root.
            for (const auto& e : entries) {
                list->files.push_back(e.file);
                list->url.push_back(e.path.empty() ? std::string() : server.url(e.path));
            }
            list->progress = w.createObject("Progress", go)->addComponent<eng::Text>();
            list->bar = w.createObject("Bar", go)->addComponent<eng::Image>();
            eng::GameObject* button = w.createObject("ActionButton", go);
            list->ActionButton = button->addComponent<eng::Button>();
            label = w.createObject("Label", button)->addComponent<eng::Text>("Next");
        });
        startAt("Startup");
    }
    // Runs until the list asks for "next" or stops on a failure, noting each progress line.
    void run() {
        frames(1, 0.0f);  // one look at the list while its first request is under way
        note();
        // The condition takes notes as a side effect. pumpWhile calls it before each round, so a
        // progress text that lasts only one round is still caught.
        pumpWhile([this] {
            note();
            // A failure is read from the button's label, so a label left at "Refresh" would end
            // the next run at once.
            return list->action != "next" && label->text != "Refresh";
        });
        frames(3);
        note();
    }
    void note() {
        const std::string& now = list->progress->text;
        // Adds a text only when it differs from the last one, so a line that stays up for many
        // rounds is kept once.
        if (!now.empty() && (lines.empty() || lines.back() != now)) lines.push_back(now);
    }
    // The preference key is the name up to its first dot: "FileA.xml" stores its version under
    // "FileA_version". The version is passed apart from the text, so the caller has to keep the
    // two in agreement.
    void putLocal(const std::string& name, const std::string& text, int version) {
        std::ofstream(dataDir() / name) << text;
        world().prefs().setInt(name.substr(0, name.find('.')) + "_version", version);
    }

    StartUp* list = nullptr;
    eng::Text* label = nullptr;
    std::vector<std::string> lines;
};

TEST_F(StartUpList, CurrentFilesCountUpToNext) {
    server.route("/a.xml", {200, versionFile(3)});
    server.route("/b.xml", {200, versionFile(1)});
    putLocal("FileA.xml", versionFile(3), 3);
    putLocal("FileB.xml", versionFile(1), 1);
    startWith({{"FileA", "/a.xml"}, {"FileB", "/b.xml"}});
    run();
    EXPECT_EQ(list->action, "next");
    const std::vector<std::string> done = {"1/2 Downloaded 100%", "2/2 Downloaded 100%"};
    // How many progress lines appear depends on the server's timing, so only the finished ones are
    // compared in full.
    std::vector<std::string> finals;
    for (const auto& l : lines)
        if (l.find("Downloaded") != std::string::npos) finals.push_back(l);
    EXPECT_EQ(finals, done);
    EXPECT_EQ(lines.front().rfind("1/2 Checking Update... ", 0), 0u) << lines.front();
    // Two finished files out of two leave the bar at 2/3, not full.
    EXPECT_FLOAT_EQ(list->bar->fillAmount(), 2.0f / 3.0f);

    list->BtnAction();  // "next": the scene at build position 1
    frames(1);
    EXPECT_EQ(world().scenes().activeScene().name, "MainMenuNew");
}

TEST_F(StartUpList, NewerHostedVersionIsInstalled) {
    server.route("/a.xml", {200, versionFile(4)});
    // Local version 2 against hosted version 4: the update has to show in the progress text, the
    // stored version and the file itself.
    putLocal("FileA.xml", versionFile(2), 2);
    startWith({{"FileA", "/a.xml"}});
    run();
    EXPECT_EQ(list->action, "next");
    EXPECT_EQ(list->progress->text, "1/1 Successfully Updated ... 100%");
    EXPECT_EQ(world().prefs().getInt("FileA_version"), 4);
    std::ifstream in(dataDir() / "FileA.xml");
    // Reads the whole file, so a partly written update would fail the comparison.
    std::string stored((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(stored, versionFile(4));
    EXPECT_TRUE(logged("now 4\tbefore 2"));
}

TEST_F(StartUpList, WithoutLocalCopyTheFileIsFetchedAsTextAndRead) {
    server.route("/m.txt", {200, "{\"Mission1\": {\"MissionBriefings\": \"listed\"}}"});
    startWith({{"GameMeta", "/m.txt"}});
    // Waits for the reader instead of calling run(), because this path ends with the action at
    // "refresh" and not at "next".
    ASSERT_TRUE(pumpWhile([this] { return reader().missionsList.empty(); }));
    frames(3);
    EXPECT_EQ(firstBriefing(), "listed");
    EXPECT_TRUE(std::filesystem::exists(dataDir() / "GameMeta.txt"));
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "GameMeta.xml"));  // so the next start fetches it again
    EXPECT_EQ(list->action, "refresh");  // the list does not advance
    EXPECT_EQ(list->counter, 1);
}

TEST_F(StartUpList, OfflineOffersRefreshWhichRestartsTheList) {
    putLocal("FileA.xml", versionFile(1), 1);
    registerScenes([this](eng::World& w) {
        eng::GameObject* go = w.createObject("StartUp");
        list = go->addComponent<StartUp>();
        list->files = {"FileA"};
        list->url = {TestHttpServer::refusedUrl()};
        list->progress = w.createObject("Progress", go)->addComponent<eng::Text>();
        list->ActionButton = w.createObject("ActionButton", go)->addComponent<eng::Button>();
        label = w.createObject("Label", &list->ActionButton->gameObject())->addComponent<eng::Text>("Next");
    });
    startAt("Startup");
    run();
    EXPECT_EQ(list->progress->text, "1/1 Check your internet connection!");
    EXPECT_EQ(list->action, "refresh");
    EXPECT_EQ(label->text, "Refresh");

    server.route("/a.xml", {200, versionFile(1)});
    // The working address replaces the refused one before the button is pressed, so the restarted
    // list fetches from the live server.
    list->url = {server.url("/a.xml")};
    list->BtnAction();
    // Put back by hand because run() stops as soon as it sees "Refresh", which the failed attempt
    // left on the label.
    label->text = "Next";
    run();
    EXPECT_EQ(list->progress->text, "1/1 Downloaded 100%");
    EXPECT_EQ(list->action, "next");
}

TEST_F(StartUpList, NameLeavingTheDataFolderIsRefused) {
    server.route("/evil.xml", {200, "{\"Mission1\": {}}"});
    server.route("/b.xml", {200, versionFile(1)});
    putLocal("FileB.xml", versionFile(1), 1);
    // One name climbs out with "..", the other is an absolute path. The valid third entry shows
    // that a refused name is passed over and does not stop the list.
    startWith({{"../evil", "/evil.xml"}, {"/tmp/evil", "/evil.xml"}, {"FileB", "/b.xml"}});
    run();
    EXPECT_EQ(world().log().count("would leave the data folder"), 2u);
    // The name is checked before the request goes out, so the server sees no call for either
    // entry.
    EXPECT_EQ(server.hits("/evil.xml"), 0);
    EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "evil.txt"));
    EXPECT_EQ(list->progress->text, "3/3 Downloaded 100%");
    EXPECT_EQ(list->action, "next");
}

TEST_F(StartUpList, DamagedVersionFileIsSkipped) {
    // The first file is well-formed XML whose version is not a number; the second is not XML. Both
    // take the same way out: one warning each, and the list moves on.
    server.route("/a.xml", {200, "<meta><version>soon</version></meta>"});
    server.route("/b.xml", {200, "not xml at all"});
    putLocal("FileA.xml", versionFile(1), 1);
    putLocal("FileB.xml", versionFile(1), 1);
    startWith({{"FileA", "/a.xml"}, {"FileB", "/b.xml"}});
    run();
    EXPECT_EQ(world().log().count("is unusable"), 2u);
    EXPECT_EQ(list->action, "next");
    // The unusable version must not overwrite the one stored for the local file.
    EXPECT_EQ(world().prefs().getInt("FileA_version"), 1);
}

}  // namespace
