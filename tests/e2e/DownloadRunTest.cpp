// The headless program's start-up download against a server on 127.0.0.1 that the test runs:
// a newer missions file is fetched, kept in the data folder and read again by a start without
// the server; every way the download can fail reaches the menu with the shipped missions and a
// line that names the real cause.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/services/WebRequestTestServer.h"

namespace fs = std::filesystem;
using testing_support::TestHttpServer;

namespace {

constexpr const char* ShortTimeout = "0.5";  // wall-clock seconds; the stalled server costs this once
constexpr const char* ShippedRead = "missions file read: shipped copy, 3 missions";
constexpr const char* MenuOpened = "scene loaded: MainMenuNew";

// Two missions of one stage each, newer than the shipped file.
std::string hostedFile(const char* version) {
    return std::string("{\"Mission1\": {\"MissionBriefings\": \"Hosted yard\", \"Stages\": [{\"stage\": 1}]}, "
                       "\"Mission2\": {\"MissionBriefings\": \"Hosted alley\", \"Stages\": [{\"stage\": 1}]}, "
                       "\"Version\": ") +
           version + "}";
}

class DownloadRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("YB_BUILD_DIR");
        if (build) program_ = fs::path(build) / "yard-brawler";
        if (program_.empty() || access(program_.c_str(), X_OK) != 0) GTEST_SKIP() << "yard-brawler is not built";
        base_ = fs::temp_directory_path() /
                ("yb-download-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base_);
    }
    void TearDown() override {
        if (!base_.empty()) fs::remove_all(base_);
    }
    // Starts the program headless on the data folder `folder` (fresh unless a run used it
    // before) fetching `url`; standard output and the log together.
    std::string launch(const std::string& folder, const std::string& url) {
        const fs::path data = base_ / folder;
        std::string cmd = program_.string() + " --headless --data-dir '" + data.string() + "' --missions-url '" + url +
                          "' --download-timeout " + ShortTimeout + " 2>&1";
        std::string out;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return out;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        const int status = pclose(p);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
        return out;
    }
    fs::path keptCopy(const std::string& folder) const { return base_ / folder / "MissionsMeta" / "MissionsDownloaded.txt"; }
    static bool has(const std::string& out, const std::string& fragment) { return out.find(fragment) != std::string::npos; }

    fs::path program_;
    fs::path base_;
    TestHttpServer server;
};

TEST_F(DownloadRun, NewerFileIsKeptAndReadAgainWithTheServerGone) {
    const std::string file = hostedFile("7");
    server.route("/Missions.txt", {200, file});
    const std::string first = launch("data", server.url("/Missions.txt"));
    EXPECT_TRUE(has(first, "missions file read: downloaded copy, version 7, 2 missions")) << first;
    EXPECT_TRUE(has(first, MenuOpened)) << first;
    std::ifstream in(keptCopy("data"), std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    EXPECT_EQ(kept.str(), file);

    const std::string offline = launch("data", TestHttpServer::refusedUrl());
    EXPECT_TRUE(has(offline, "ZR :: missions download failed: Failed to connect to 127.0.0.1")) << offline;
    EXPECT_TRUE(has(offline, "missions file read: stored copy, 2 missions")) << offline;
    EXPECT_TRUE(has(offline, MenuOpened)) << offline;
}

struct FailCase {
    const char* name;
    TestHttpServer::Reply reply;
    const char* cause;      // the log line that names it
    const char* address;    // null: the test server's file
};
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class DownloadRunFails : public DownloadRun, public ::testing::WithParamInterface<FailCase> {};

TEST_P(DownloadRunFails, ReachesTheMenuWithTheShippedMissions) {
    const FailCase& c = GetParam();
    server.route("/Missions.txt", c.reply);
    std::string url = server.url("/Missions.txt");
    if (c.address) url = std::string(c.address) == "refused" ? TestHttpServer::refusedUrl() : c.address;
    const std::string out = launch(c.name, url);
    EXPECT_TRUE(has(out, c.cause)) << out;
    EXPECT_TRUE(has(out, ShippedRead)) << out;
    EXPECT_TRUE(has(out, MenuOpened)) << out;
    EXPECT_FALSE(fs::exists(keptCopy(c.name)));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DownloadRunFails,
    ::testing::Values(
        FailCase{"NotFound", {404, "gone"}, "ZR :: missions download failed: HTTP 404", nullptr},
        FailCase{"Refused", {}, "ZR :: missions download failed: Failed to connect to 127.0.0.1", "refused"},
        FailCase{"UnknownHost", {}, "ZR :: missions download failed: Could not resolve host: missions.yard-brawler.invalid",
                 "http://missions.yard-brawler.invalid/Missions.txt"},
        FailCase{"Stalled", {200, "", true}, "ZR :: missions download failed: Operation timed out after ", nullptr},
        FailCase{"OverTheCap", {200, std::string(8u * 1024u * 1024u + 1u, ' ')},
                 "ZR :: missions download failed: the download is larger than 8388608 bytes", nullptr},
        FailCase{"BrokenFile", {200, hostedFile("8").substr(0, 60)}, "the hosted missions file is unusable, it is not JSON (",
                 nullptr},
        FailCase{"BrokenStage", {200, "{\"Mission1\": {\"Stages\": [{\"stageTime\": \"soon\"}]}, \"Version\": 8}"},
                 "the hosted missions file is unusable, a number key holds a non-number", nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
