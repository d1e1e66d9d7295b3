// The menus driven by --ui-script from outside: a failing line ends the program with 3 and is
// named, a passing script ends it with 0, and in a window the level map is drawn as a player
// sees it, with a frame round the button the arrow keys reach (under Xvfb, skipped without it).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Every test drives the built program as a child process and judges it by its exit status and
// standard output, so nothing here links against the game itself.
class UiScriptRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("YB_BUILD_DIR");
        if (build) program_ = fs::path(build) / "yard-brawler";
        // A skip returns before dir_ is set, and gtest still calls TearDown, which is why that
        // checks for an empty path.
        if (program_.empty() || access(program_.c_str(), X_OK) != 0) GTEST_SKIP() << "yard-brawler is not built";
        // The process id and test name keep runs side by side out of each other's folders.
        dir_ = fs::temp_directory_path() /
               ("yb-ui-" + std::to_string(getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty()) fs::remove_all(dir_);
    }
    // Runs the script; returns the exit status and keeps standard output in out_.
    int launch(const std::string& script, const std::string& prefix = "", const std::string& mode = "--headless") {
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the program reads it.
        std::ofstream(dir_ / "script.txt") << script;
        const std::string cmd = prefix + program_.string() + " " + mode + " --data-dir '" + (dir_ / "data").string() +
                                "' --ui-script '" + (dir_ / "script.txt").string() + "' 2>/dev/null";
        out_.clear();
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) out_.append(buf, n);
        const int st = pclose(p);
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    bool has(const std::string& s) const { return out_.find(s) != std::string::npos; }

    fs::path program_, dir_;
    std::string out_;
};

TEST_F(UiScriptRun, AFailingLineEndsTheRunWithThreeAndIsNamed) {
    // Blank and comment lines count towards the line number: the wrong expectation is the sixth
    // line, after wait, a blank, a comment, expect-screen 0 and press. The run stops there, so the
    // last line leaves no trace in the output.
    EXPECT_EQ(launch("wait 6\n\n# comment\nexpect-screen 0\npress \"Settings\"\nexpect-screen 4\nexpect never reached\n"), 3);
    EXPECT_TRUE(has("ui-script: line 6 (expect-screen 4) failed: the active screen is 3")) << out_;
    EXPECT_FALSE(has("never reached"));
    EXPECT_EQ(launch("wait 6\npress Nowhere\n"), 3);
    EXPECT_TRUE(has("line 2 (press Nowhere) failed: no shown button is called \"Nowhere\"")) << out_;
    // A word where a number belongs ends the run with the same status as a failed expectation.
    EXPECT_EQ(launch("wait six\n"), 3);
    EXPECT_TRUE(has("line 1")) << out_;
}

TEST_F(UiScriptRun, ChosenStageNextAndStartEndInItsFightThroughFightersAndLoading) {
    ASSERT_EQ(launch("wait 6\npress Play\nwait 5\npress Level 1-1\npress Next\nexpect-screen 8\npress FIGHT\nwait 1\n"), 0) << out_;
    EXPECT_TRUE(has("menu screen: 8"));
    EXPECT_TRUE(has("menu screen: 5"));
    EXPECT_TRUE(has("scene loaded: Game"));
    EXPECT_TRUE(has("ui-script: all lines passed"));
    // Quitting through the Yes button on the last line counts as a pass, so the status is 0 here
    // too.
    EXPECT_EQ(launch("wait 6\nkey Escape\nexpect-screen 4\nwait 1\npress Yes\n"), 0) << out_;
    EXPECT_TRUE(has("the game quit after the last line"));
}

TEST_F(UiScriptRun, LevelMapInTheWindowShowsTheStagesLockedAndOpen) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const fs::path shot = dir_ / "levels.png", focus = dir_ / "focus.png";
    // One picture is taken before any key and one after Down, so the two reports differ by the
    // keyboard focus.
    const int code = launch("wait 6\npress Play\nwait 5\npress Level 1-1\nscreenshot " + shot.string() + "\nkey Down\nscreenshot " +
                                focus.string() + "\n",
                            // The display libraries keep memory until the program's end: no leak check in the window.
                            "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 xvfb-run -a -s '-screen 0 1280x720x24' ", "");
    // Only a display that cannot be opened excuses a failure; any other non-zero status fails the
    // test below.
    if (code != 0 && has("cannot open")) GTEST_SKIP() << "no window: " << out_;
    ASSERT_EQ(code, 0) << out_;
    ASSERT_TRUE(fs::exists(shot));
    // The program writes a JSON report beside each picture, and the checks search that text
    // instead of comparing pixels.
    std::ifstream report(shot.string() + ".json");
    std::stringstream text;
    text << report.rdbuf();
    const std::string drawn = text.str();
    // The quotes inside the last entry make it match a text that is exactly 1, not the digit at
    // the end of MISSION 1.
    for (const char* expected : {"CHOOSE A STAGE", "MISSION 1", "MISSION 3", "# 1", "NEXT", "\"1\""})
        EXPECT_NE(drawn.find(expected), std::string::npos) << expected << " is not drawn";
    EXPECT_NE(drawn.find("StageTileChosen"), std::string::npos) << "the chosen stage";
    EXPECT_NE(drawn.find("StageTileShut"), std::string::npos) << "locked stages";
    EXPECT_EQ(drawn.find("FocusFrame"), std::string::npos) << "no keyboard focus before a key";

    std::ifstream focused(focus.string() + ".json");
    std::stringstream after;
    after << focused.rdbuf();
    EXPECT_NE(after.str().find("FocusFrame"), std::string::npos) << "an arrow key shows a frame round the focused button";
}

}  // namespace
