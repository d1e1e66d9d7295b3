// The daily spin and the bonus calendar across runs of the headless program, with the clock set
// by --now and one data folder: claimed today, back 25 hours later, not yet 23 hours later,
// and not again by turning the clock back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

class DailyRewardsRun : public ::testing::Test {
protected:
    void SetUp() override {
        const char* build = std::getenv("YB_BUILD_DIR");
        if (build) program_ = fs::path(build) / "yard-brawler";
        if (program_.empty() || access(program_.c_str(), X_OK) != 0) GTEST_SKIP() << "yard-brawler is not built";
        data_ = fs::temp_directory_path() / ("yb-daily-" + std::to_string(getpid()));
        fs::remove_all(data_);
    }
    void TearDown() override {
        if (!data_.empty()) fs::remove_all(data_);
    }
    // Runs the menus at `now` with these script lines; answers the exit code and the output.
    int run(const std::string& now, const std::string& lines, std::string* out = nullptr) {
        const fs::path script = data_.string() + ".ui";
        std::ofstream(script) << "wait 6\n" << lines;
        const std::string cmd = program_.string() + " --headless --data-dir '" + data_.string() + "' --now " + now +
                                " --ui-script '" + script.string() + "' 2>/dev/null";
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return -1;
        std::string text;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        const int st = pclose(p);
        fs::remove(script);
        if (out) *out = text;
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    fs::path program_;
    fs::path data_;
};

constexpr const char* Check = "press DailyLogin\nwait 0.5\nexpect-screen 9\n";
constexpr const char* Claim =
    "press Play\nwait 10\npress RewardOK\nwait 0.5\nexpect Next free spin in 24 h 0 min\n"
    "press Exit\nwait 0.5\npress DailyBonus\nwait 0.5\npress Collect\nwait 1\nexpect Next bonus in 24 h 0 min\n";

TEST_F(DailyRewardsRun, TheFreeSpinAndTheNextBonusDayComeBackAfterTwentyFourHoursOnly) {
    std::string out;
    ASSERT_EQ(run("2025-03-01T09:30", std::string(Check) + "expect Free spin ready\n" + Claim, &out), 0) << out;

    // 23 hours later (the runs above took under a minute of the clock).
    EXPECT_EQ(run("2025-03-02T08:30", std::string(Check) + "expect Next free spin in 1 h\npress Exit\nwait 0.5\n"
                                                           "press DailyBonus\nwait 0.5\nexpect Next bonus in 1 h\n", &out), 0)
        << out;
    // The clock turned back a day gives nothing either.
    EXPECT_EQ(run("2025-02-28T12:00", std::string(Check) + "expect Next free spin in 45 h\n", &out), 0) << out;

    // 25 hours later: both are back, on the next calendar day.
    EXPECT_EQ(run("2025-03-02T10:30", std::string(Check) + "expect Free spin ready\npress Exit\nwait 0.5\n"
                                                           "press DailyBonus\nwait 0.5\nexpect Today's bonus is ready\n"
                                                           "expect DAY 2\n", &out), 0)
        << out;
}

}  // namespace
