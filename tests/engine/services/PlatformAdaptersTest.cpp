// The desktop adapters of the phone-platform services: reminders kept in the data folder,
// the local games service, the link opener's address check, and --now's time text.
#include <filesystem>

#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalTimeText.h"
#include "engine/services/ScheduledNotifications.h"
#include "engine/services/UrlOpener.h"
#include "support/TestWorld.h"

namespace {

// Exercises the adapters on real files in a folder of their own, named after the process and the
// test and removed afterwards. A restart of the game is played by building a second adapter on the
// same folder once the first is gone, so whatever the second one knows must have come from disk.
// Reminders are driven by the world's clock, which the tests move by hand, and each one displayed
// is recorded in a shared list. The link and time-text checks need neither folder nor world.
class DesktopAdapters : public testing_support::TestWorld {
protected:
    DesktopAdapters() {
        folder = std::filesystem::temp_directory_path() /
                 ("yb-adapters-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~DesktopAdapters() override { std::filesystem::remove_all(folder); }
    std::unique_ptr<eng::ScheduledNotifications> reminders() {
        return std::make_unique<eng::ScheduledNotifications>(world(), folder, [this](const std::string& t, const std::string& x) {
            shown.push_back(t + ": " + x);
            return true;
        });
    }
    // The delays are multiplied as 64-bit values, so long ones do not overflow an int. The tab in
    // the text is deliberate: it must come out as a space when the reminder is shown.
    static eng::NotificationRequest request(int id, int seconds, std::string title, int repeat = 0) {
        eng::NotificationRequest r;
        r.id = id;
        r.delayMs = seconds * 1000LL;
        r.repeatMs = repeat * 1000LL;
        r.title = std::move(title);
        r.text = "text\twith a tab";
        return r;
    }
    std::filesystem::path folder;
    std::vector<std::string> shown;
};

TEST_F(DesktopAdapters, ALaterReminderWithTheSameIdReplacesTheEarlierAndTheScheduleOutlivesTheRun) {
    {
        auto r = reminders();
        r->schedule(request(3, 60, "first"));
        r->schedule(request(3, 7200, "second"));
        r->schedule(request(9, 10, "soon"));
        // Three were scheduled, but the second request with id 3 took the place of the first.
        ASSERT_EQ(r->entries().size(), 2u);
        // Moving the clock past the 10 seconds shows nothing by itself; the world then has to run
        // for the reminder to be noticed.
        world().clock().advance(eng::TimeSpan::fromSeconds(11));
        seconds(1.5f);
        EXPECT_EQ(shown, (std::vector<std::string>{"soon: text with a tab"}));
    }
    world().clock().advance(eng::TimeSpan::fromHours(3));
    auto next = reminders();  // the next start shows what came due while the game was closed
    EXPECT_EQ(shown.back(), "second: text with a tab");
    EXPECT_TRUE(next->entries().empty());
}

TEST_F(DesktopAdapters, ARepeatingReminderMissedWhileClosedShowsOnceAndMovesOn) {
    // The temporary adapter is gone at the end of this statement, so the game counts as closed
    // from here on.
    reminders()->schedule(request(10, 3600, "twice a day", 3600));
    world().clock().advance(eng::TimeSpan::fromHours(5.5));
    auto r = reminders();
    // After 5.5 hours the hourly reminder has been due five times, at hours 1 to 5, but is shown
    // once. Its next time must lie ahead by no more than one period.
    EXPECT_EQ(shown.size(), 1u);
    const int64_t due = r->entries().at(10).dueUtcTicks;
    EXPECT_GT(due, world().clock().utcNow().ticks());
    EXPECT_LE(due - world().clock().utcNow().ticks(), eng::TimeSpan::fromHours(1).ticks());
}

TEST_F(DesktopAdapters, TheLocalGamesServiceKeepsUnlockedAchievementsAndBestScores) {
    {
        eng::LocalGamesService s(folder, world().log());
        // Starts as true so that the false below proves the callback ran.
        bool ok = true;
        s.reportAchievement("a", 100.0, [&](bool r) { ok = r; });
        EXPECT_FALSE(ok);  // nobody signed in yet
        s.authenticate({});
        s.reportAchievement("a", 100.0, [&](bool r) { ok = r; });
        EXPECT_TRUE(ok);
        // The repeated 300 takes one place only, leaving 900, 600 and 300, best first.
        for (int64_t score : {300, 900, 300, 600}) s.reportScore(score, "xp", {});
        s.reportScore(1, "bad board", [&](bool r) { ok = r; });
        EXPECT_FALSE(ok);
    }
    eng::LocalGamesService again(folder, world().log());
    std::vector<std::string> ids;
    again.loadAchievements([&](const std::vector<std::string>& got) { ids = got; });
    EXPECT_EQ(ids, (std::vector<std::string>{"a"}));
    const auto board = again.leaderboard("xp");
    ASSERT_EQ(board.size(), 3u);
    EXPECT_EQ(board[0].score, 900);
    EXPECT_EQ(board[2].score, 300);
}

// The scheme may be in any letter case, but a host must follow it and no space or line break may
// appear.
TEST(UrlOpener, OnlyWebAddressesAreOpened) {
    for (const char* good : {"https://example.com/a?b=c", "http://example.com", "HTTPS://example.com"})
        EXPECT_TRUE(eng::UrlOpener::isWebAddress(good)) << good;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https://a b", "https://a\nb",
                            "--help", "ftp://example.com", ""})
        EXPECT_FALSE(eng::UrlOpener::isWebAddress(bad)) << bad;
}

// Seconds and the whole time part may be left out and then count as zero. Fields must have their
// full width and name a real date: 29 February passes in 2024 and fails in 2025. Hour 24 and a
// zone suffix are refused too.
TEST(LocalTimeText, ReadsIsoLocalTimesAndRefusesTheRest) {
    auto t = eng::parseLocalDateTime("2025-03-01T09:30");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->toString(), "2025-03-01 09:30:00");
    EXPECT_EQ(eng::parseLocalDateTime("2024-02-29 23:59:58")->toString(), "2024-02-29 23:59:58");
    EXPECT_EQ(eng::parseLocalDateTime("2025-03-01")->toString(), "2025-03-01 00:00:00");
    for (const char* bad : {"2025-02-29T10:00", "2025-13-01", "2025-03-01T24:00", "2025-03-01T09:30Z", "yesterday",
                            "2025-3-1", "2025-03-01T09:30:5"})
        EXPECT_FALSE(eng::parseLocalDateTime(bad)) << bad;
}

}  // namespace
