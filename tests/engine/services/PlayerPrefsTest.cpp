// The preferences store on SQLite: typed values, durability across a killed writer, damaged files,
// batches of writes committed as one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

std::string keyOf(int i) {
    std::string k = "k";
    k += std::to_string(i);
    return k;
}

// Each test gets a fresh folder, removed again in TearDown, so no test sees another's database.
// Stores are opened by the tests themselves, because most of them need to prepare the file or
// reopen it.
class SqlitePrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart, and the test name
        // separates the tests within one process.
        dir = fs::temp_directory_path() / ("yb-prefs-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that died before TearDown may have left under the same name. A missing
        // folder is not an error here.
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.db";
        // Has to be on before a store is opened, since the tests check the messages logged while
        // opening as well.
        log.setCapture(true);
    }
    void TearDown() override { fs::remove_all(dir); }
    // What another connection sees in the file: committed rows only.
    int committedRows() {
        sqlite3* db = nullptr;
        // Read-only mode does not create a missing file, so the open fails instead of leaving an
        // empty database behind.
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &st, nullptr);
        // A query that gives no row, for instance because the table is missing, counts as -1 and
        // so cannot pass for an empty table, which gives 0.
        const int rows = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        sqlite3_close(db);
        return rows;
    }
    fs::path dir, file;
    Log log;
};

// The inner scope destroys the first store, so the second one can only know what reached the file.
TEST_F(SqlitePrefsTest, TypedValuesSurviveReopenAndWrongTypeGivesDefault) {
    {
        auto p = openSqlitePrefs(file, log);
        p->setInt("TotalCash", 365);
        p->setFloat("sensitivity", 0.7f);
        p->setString("unlockedMissions", "2_1");
        p->setInt("gone", 1);
        p->deleteKey("gone");
    }
    auto p = openSqlitePrefs(file, log);
    EXPECT_EQ(p->getInt("TotalCash", 0), 365);
    EXPECT_FLOAT_EQ(p->getFloat("sensitivity", 1.0f), 0.7f);
    EXPECT_EQ(p->getString("unlockedMissions", "1_1"), "2_1");
    // A type mismatch gives the caller's default. The text "2_1" is not parsed into a 2.
    EXPECT_EQ(p->getInt("unlockedMissions", -1), -1);  // stored as a string
    EXPECT_EQ(p->getString("TotalCash", "x"), "x");
    EXPECT_FALSE(p->hasKey("gone"));
    EXPECT_EQ(p->getInt("missing", 9), 9);
    EXPECT_TRUE(log.captured().empty());
}

// The child writes k0, k1, k2 and so on without end and sends one byte down the pipe after each
// setInt that returned. The parent kills it after 200 bytes. The child may have got further by
// then, so only the 200 acknowledged writes are checked.
TEST_F(SqlitePrefsTest, EveryWriteThatReturnedSurvivesAKilledWriter) {
    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(acks[0]);
        Log childLog;
        auto p = openSqlitePrefs(file, childLog);
        for (int i = 0;; ++i) {
            p->setInt(keyOf(i), i);
            char c = 1;
            // _exit leaves without running destructors or exit handlers, so the forked copy
            // neither closes the store in an orderly way nor goes on into the test runner.
            if (::write(acks[1], &c, 1) != 1) ::_exit(1);
        }
    }
    ::close(acks[1]);
    // The parent has closed its own copy of the write end, so read returns 0 if the child dies
    // early. The loop then stops short and the assertion on 200 fails instead of the test hanging.
    int acked = 0;
    char c;
    while (acked < 200 && ::read(acks[0], &c, 1) == 1) ++acked;
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(acks[0]);
    ASSERT_EQ(acked, 200);
    // Opened only after waitpid, when the writer is certainly gone and holds no lock on the file.
    auto p = openSqlitePrefs(file, log);
    for (int i = 0; i < acked; ++i) ASSERT_EQ(p->getInt(keyOf(i), -1), i) << "write " << i << " was lost";
}

TEST_F(SqlitePrefsTest, DamagedFileIsMovedAsideWithOneErrorAndDefaults) {
    {
        std::ofstream out(file, std::ios::binary);
        // The bytes do not start with SQLite's file header, so SQLite refuses the file as not
        // being a database.
        out << "this is not a database, just some bytes that happen to be here" << std::string(4096, 'x');
    }
    auto p = openSqlitePrefs(file, log);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getInt("TotalCash", 5), 5);
    p->setInt("TotalCash", 10);
    EXPECT_EQ(p->getInt("TotalCash", 5), 10);
    // Exactly one message: the reads and writes that follow the recovery must not log again.
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_EQ(log.captured()[0].level, LogLevel::Error);
    EXPECT_NE(log.captured()[0].text.find("moved to prefs.db.damaged-1"), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "prefs.db.damaged-1"));
}

TEST_F(SqlitePrefsTest, UnwritableFolderFallsBackToMemory) {
    // A regular file takes the folder's name, so no path below it can be opened or created,
    // whatever rights the user has.
    fs::path blocked = dir / "blocked";
    { std::ofstream(blocked) << "a file where the folder should be"; }
    auto p = openSqlitePrefs(blocked / "prefs.db", log);
    ASSERT_NE(p, nullptr);
    p->setInt("a", 1);
    EXPECT_EQ(p->getInt("a", 0), 1);
    EXPECT_TRUE(log.contains("settings will not be kept"));
    ASSERT_EQ(log.captured().size(), 1u);
    EXPECT_NE(log.captured()[0].text.find("it is a file, not a folder"), std::string::npos) << log.captured()[0].text;
}

// committedRows reads through a second connection, which shows whether the batch is still open.
// The store's own getInt already sees the uncommitted value.
TEST_F(SqlitePrefsTest, ABatchCommitsWhenTheOutermostBatchCloses) {
    auto p = openSqlitePrefs(file, log);
    {
        PrefsBatch outer(*p);
        p->setInt("GunUnlocked0", 1);
        {
            PrefsBatch inner(*p);
            p->setString("DailyTaskStartedTime", "t");
            p->setInt("gone", 1);
            p->deleteKey("gone");
        }
        EXPECT_EQ(committedRows(), 0) << "an inner batch committed early";
        EXPECT_EQ(p->getInt("GunUnlocked0"), 1);
    }
    // Two rows, GunUnlocked0 and DailyTaskStartedTime: "gone" was set and deleted within the same
    // batch.
    EXPECT_EQ(committedRows(), 2);
    p->setInt("TotalCash", 5);  // after the batch, writes commit one by one again
    EXPECT_EQ(committedRows(), 3);
    p.reset();
    auto again = openSqlitePrefs(file, log);
    EXPECT_EQ(again->getInt("GunUnlocked0"), 1);
    EXPECT_EQ(again->getString("DailyTaskStartedTime"), "t");
    EXPECT_FALSE(again->hasKey("gone"));
    EXPECT_TRUE(log.captured().empty());
}

TEST_F(SqlitePrefsTest, AFailedWriteLeavesNoneOfItsBatchInTheStore) {
    // The returned store is destroyed at the end of this statement. The call is there to create
    // the file and its prefs table, which the trigger below needs.
    openSqlitePrefs(file, log);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The trigger is saved in the database file, so it also acts on the store opened later. It
    // makes the insert of the key "refused" fail with a known message and lets other keys through.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                           "BEGIN SELECT RAISE(ABORT, 'refused by the disk'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto p = openSqlitePrefs(file, log);
    {
        PrefsBatch batch(*p);
        p->setInt("before", 1);
        p->setInt("refused", 2);
        p->setInt("after", 3);
    }
    // The failure of the second write also takes back "before", written ahead of it, and keeps
    // "after" out of the file.
    EXPECT_EQ(committedRows(), 0);
    EXPECT_TRUE(log.contains("write failed: refused by the disk"));
    EXPECT_TRUE(log.contains("were undone"));
    EXPECT_EQ(p->getInt("after"), 3) << "the values still hold for this run";
    p->setInt("later", 4);
    p.reset();
    auto again = openSqlitePrefs(file, log);
    EXPECT_FALSE(again->hasKey("before"));
    EXPECT_FALSE(again->hasKey("after"));
    EXPECT_EQ(again->getInt("later"), 4) << "the store takes writes again after a failed batch";
}

TEST(MemoryPrefsTest, BehavesLikeTheStore) {
    MemoryPrefs p;
    p.setInt("a", 3);
    p.setString("b", "x");
    EXPECT_EQ(p.getInt("a"), 3);
    // The key holds an int, so getFloat gives the default 2.5 and not 3, as the SQLite store does
    // for a wrong type.
    EXPECT_FLOAT_EQ(p.getFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(p.getString("b"), "x");
    p.deleteAll();
    EXPECT_FALSE(p.hasKey("a"));
}

}  // namespace
