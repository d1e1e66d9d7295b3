// The headless program end to end: the bot plays real stages through the keyboard, the wallet
// and the progress outlive the run, and a lost stage ends cleanly.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

class HeadlessRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("YB_BUILD_DIR");
        if (build) program_ = fs::path(build) / "yard-brawler";
        if (program_.empty() || access(program_.c_str(), X_OK) != 0) GTEST_SKIP() << "yard-brawler is not built";
        data_ = fs::temp_directory_path() /
                ("yb-e2e-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
    }
    void TearDown() override {
        if (!data_.empty()) fs::remove_all(data_);
    }
    // Runs the program with these arguments and the test's data folder (or a sub-folder of it,
    // for runs that must start from the same fresh store); standard output is kept.
    Outcome launch(const std::string& args, const std::string& subFolder = "") {
        const fs::path data = subFolder.empty() ? data_ : data_ / subFolder;
        std::string cmd = program_.string() + " --headless --data-dir '" + data.string() + "' " + args + " 2>/dev/null";
        Outcome r;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
        int st = pclose(p);
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    }
    static bool has(const Outcome& r, const std::string& fragment) { return r.out.find(fragment) != std::string::npos; }

    fs::path program_;
    fs::path data_;
};

TEST_F(HeadlessRun, BotWinsTheFirstLevelWithinTheClockAndTheNextRunSeesTheRewards) {
    Outcome first = launch("--autoplay --mission 1 --level 1 --report '" + (data_ / "report.json").string() + "'");
    ASSERT_EQ(first.status, 0) << first.out;
    EXPECT_TRUE(has(first, "scene loaded: Game"));
    EXPECT_TRUE(has(first, "screen shown: Level Complete")) << first.out;
    EXPECT_TRUE(has(first, "level over: won"));
    EXPECT_TRUE(has(first, "progress stored: 1_2"));
    EXPECT_FALSE(has(first, "clock at the end: 00 : 00")) << "won within the clock";
    EXPECT_FALSE(fs::exists(data_ / "prefs.db-wal")) << "the store was closed, its writes folded into its one file";

    std::ifstream reportFile(data_ / "report.json");
    std::stringstream report;
    report << reportFile.rdbuf();
    EXPECT_NE(report.str().find("\"outcome\": \"won\""), std::string::npos) << report.str();
    EXPECT_NE(report.str().find("\"progress\": \"1_2\""), std::string::npos);

    Outcome second = launch("--seconds 0");
    ASSERT_EQ(second.status, 0);
    EXPECT_TRUE(has(second, "stored progress: 1_2")) << second.out;

    eng::Log log;
    auto prefs = eng::openSqlitePrefs(data_ / "prefs.db", log);
    EXPECT_GT(prefs->getInt("TotalCash", 0), 0);
    EXPECT_GT(prefs->getInt("TotalXP", 0), 0);
}

static std::string readWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Each run starts from its own fresh store, so only the seed can tell the fights apart.
TEST_F(HeadlessRun, TheSameSeedReplaysTheFightExactlyAndAnotherSeedFightsDifferently) {
    struct Run {
        Outcome out;
        std::string report;
    };
    auto run = [&](int seed, const std::string& folder) {
        const fs::path report = data_ / (folder + ".json");
        Run r{launch("--autoplay --mission 1 --level 2 --seed " + std::to_string(seed) + " --report '" +
                         report.string() + "'",
                     folder),
              ""};
        r.report = readWhole(report);
        return r;
    };
    const Run a = run(7, "a"), b = run(7, "b"), c = run(8, "c");
    ASSERT_EQ(a.out.status, 0);
    ASSERT_FALSE(a.report.empty());
    EXPECT_EQ(a.out.out, b.out.out) << "the timeline of a replay differs";
    EXPECT_EQ(a.report, b.report);
    EXPECT_NE(a.report, c.report) << a.report;
    EXPECT_NE(a.out.out, c.out.out);
    for (const char* figure : {"\"hits_dealt\"", "\"hits_taken\"", "\"player_health\"", "\"level_clock\"",
                               "\"timeline_digest\""})
        EXPECT_NE(a.report.find(figure), std::string::npos) << figure << " missing from " << a.report;
    EXPECT_EQ(a.report.find("wall"), std::string::npos) << "wall-clock figures stay out of the report";
}

TEST_F(HeadlessRun, BotLosesTheHardestStageWithoutACrash) {
    // The bot wins this stage on some seeds; this is one it loses on.
    Outcome r = launch("--autoplay --seed 2 --mission 3 --level 22");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(has(r, "level over: lost") || has(r, "level over: out of time")) << r.out;
    EXPECT_FALSE(has(r, "progress stored"));
}

TEST_F(HeadlessRun, WithoutTheBotNobodyWinsTheLevel) {
    Outcome r = launch("--mission 1 --level 1");
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(has(r, "level over: ")) << r.out;
    EXPECT_FALSE(has(r, "level over: won"));
}

// The whole campaign in one run: a row per level, no frozen fighter, and a replay with the
// same seed writes the same table.
TEST_F(HeadlessRun, TheCampaignSweepPlaysEveryLevelAndReplaysExactly) {
    const fs::path a = data_ / "a.txt", b = data_ / "b.txt";
    fs::create_directories(data_);
    Outcome first = launch("--sweep --seed 3 --report '" + a.string() + "'");
    Outcome second = launch("--sweep --seed 3 --report '" + b.string() + "'");
    ASSERT_EQ(first.status, 0) << first.out;
    ASSERT_EQ(second.status, 0);
    const std::string table = readWhole(a);
    EXPECT_EQ(table, readWhole(b));
    EXPECT_EQ(table, first.out);
    int rows = 0;
    for (size_t at = table.find("\n| "); at != std::string::npos; at = table.find("\n| ", at + 1)) ++rows;
    EXPECT_EQ(rows, 1 + 66) << table;  // the heading and one row per level
    EXPECT_NE(table.find("| 3-22 | lost"), std::string::npos) << "nobody at the keys wins";
    EXPECT_FALSE(fs::exists(data_ / "prefs.db")) << "a sweep leaves saved progress alone";
}

TEST_F(HeadlessRun, BadOptionsAreRefusedWithUsage) {
    Outcome r = launch("--mission 4 --level 1");
    EXPECT_EQ(r.status, 2);
    Outcome help = launch("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(has(help, "--autoplay"));
}

}  // namespace
