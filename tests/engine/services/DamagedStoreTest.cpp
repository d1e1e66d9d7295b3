// Damaged stores and unusable data folders: each ends in the right store, keeps what was on
// disk byte for byte, and says what happened in one line.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

// Runs the SQLite settings store against a table of damaged files and folders that cannot be
// written. Each case builds its folder, the test remembers the file's bytes, and a probe then
// opens the store twice, as two starts of the game would. The probe returns the logged lines and
// the cash each start read, crossing a pipe as text when it had to run in a child process. The
// test compares these, and the bytes left on disk, with the ending its case names.
constexpr uid_t Nobody = 65534;
constexpr int32_t SavedCash = 365;
constexpr int32_t Missing = -1;
constexpr int32_t NewCash = 999;

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string, so callers check existence first where that matters.
std::string bytesOf(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Returns void because the ASSERT macros need it; a failed one leaves this helper, not the test
// that called it. Closing the last connection also lets SQLite fold a write-ahead log back into
// the main file, which the fixtures rely on.
void sql(const fs::path& file, const std::string& statements) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// What one start made of the folder: the lines it logged, the cash it read, and the cash a
// second start reads after the first one wrote NewCash.
struct Probe {
    std::vector<std::string> lines;
    // Stays true when nothing was logged, so it means something only together with the check on
    // the number of lines.
    bool allErrors = true;
    int32_t cash = Missing;
    int32_t cashNextStart = Missing;

    // One value per line: cash, next cash, the error flag, then the log lines, as in "365", "365",
    // "1", "saved settings...". A log message with a line break inside would come back from
    // parse() as two lines and fail the one-line check.
    std::string text() const {
        std::string t = std::to_string(cash) + "\n" + std::to_string(cashNextStart) + "\n" + (allErrors ? "1" : "0") + "\n";
        for (auto& l : lines) t += l + "\n";
        return t;
    }
    // Reads the fields in the order text() wrote them. The first two lines must be numbers, since
    // std::stoi throws on empty text.
    static Probe parse(const std::string& t) {
        Probe p;
        std::istringstream in(t);
        std::string line, errors;
        std::getline(in, line);
        p.cash = std::stoi(line);
        std::getline(in, line);
        p.cashNextStart = std::stoi(line);
        std::getline(in, errors);
        p.allErrors = errors == "1";
        while (std::getline(in, line)) p.lines.push_back(line);
        return p;
    }
};

Probe probe(const fs::path& file) {
    Probe r;
    {
        // The log is declared before the store so that it outlives it, and the block ends the
        // first start before the second one opens the same file.
        Log log;
        log.setCapture(true);
        auto p = openSqlitePrefs(file, log);
        // Collected before any value is read or written, so only what opening the store logged is
        // counted.
        for (auto& e : log.captured()) {
            r.lines.push_back(e.text);
            r.allErrors = r.allErrors && e.level == LogLevel::Error;
        }
        // Read before the write below, or every case would report 999.
        r.cash = p->getInt("TotalCash", Missing);
        p->setInt("TotalCash", NewCash);
    }
    Log quiet;
    r.cashNextStart = openSqlitePrefs(file, quiet)->getInt("TotalCash", Missing);
    return r;
}

// The probe run by a user who may not write the folder. Root may write anywhere, so a root test
// run takes the probe in a child that has become the unprivileged "nobody".
Probe probeWithoutWriteAccess(const fs::path& dir, const fs::path& file) {
    ::chmod(dir.c_str(), 0555);
    int out[2];
    if (::pipe(out) != 0) return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::close(out[0]);
        // The group is changed first: once the user is no longer root, the process may not change
        // its group any more.
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(3);
        // Test failures recorded in the child would never reach the parent, so the result travels
        // as text and trouble as an exit code. Leaving through _exit keeps the child from running
        // the parent's exit handlers.
        std::string t = probe(file).text();
        ::_exit(::write(out[1], t.data(), t.size()) == static_cast<ssize_t>(t.size()) ? 0 : 4);
    }
    ::close(out[1]);
    // Reading ends only when no process holds the write end, which is why the parent has closed
    // its own copy. The pipe is drained before the wait, so a child blocked on a full pipe can
    // still finish.
    std::string t;
    char buf[1024];
    ssize_t n;
    while ((n = ::read(out[0], buf, sizeof buf)) > 0) t.append(buf, static_cast<size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(dir.c_str(), 0755);
    // Empty text is caught here because parse() would throw on it. The status printed is the raw
    // one: on Linux, exit code 3 shows as 768. The empty Probe returned has no lines, so the test
    // stops at its line count.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || t.empty()) {
        ADD_FAILURE() << "the unprivileged probe failed, status " << status;
        return {};
    }
    return Probe::parse(t);
}

// Each ending fixes both reads of the cash, first start then second: -1 and 999 for a fresh store,
// 365 and 365 for saved values not kept, -1 and -1 for defaults.
enum class Ends {
    FreshStoreOriginalSetAside,  // defaults, written durably; the damaged file kept aside
    SavedValuesNotKept,          // what was saved is read; changes last this run only
    DefaultsNothingTouched,      // defaults for this run; whatever is there stays
};

// The make function gets an existing, empty folder and the path the store will have in it. The
// line is only a piece that the logged message must contain, not the whole message.
struct Case {
    const char* name;
    std::function<void(const fs::path& dir, const fs::path& file)> make;
    bool readOnlyFolder;
    Ends ends;
    const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it, a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Writes through the real store, so the layout is the one the reader expects. The extra rows add
// 100 characters each: 300 of them give the truncated case a file big enough that half its size,
// rounded down to a multiple of 4096, still leaves whole blocks.
void goodStore(const fs::path& file, int extraRows = 0) {
    Log log;
    auto p = openSqlitePrefs(file, log);
    p->setInt("TotalCash", SavedCash);
    p->setString("unlockedMissions", "2_1");
    for (int i = 0; i < extraRows; ++i) p->setString("row" + std::to_string(i), std::string(100, 'x'));
}

// A static inside the function is built on first use, so registering the suite before main() does
// not depend on the order in which globals are initialised.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"null key",
         [](auto&, auto& f) { goodStore(f); sql(f, "INSERT INTO prefs VALUES (NULL, 0, 1, NULL, NULL)"); },
         false, Ends::FreshStoreOriginalSetAside, "(a row has no text key); it was moved to prefs.db.damaged-1"},
        {"unknown value type",
         [](auto&, auto& f) { goodStore(f); sql(f, "UPDATE prefs SET type = 7 WHERE key = 'TotalCash'"); },
         false, Ends::FreshStoreOriginalSetAside, "'TotalCash' has an unknown type"},
        {"text where a number belongs",
         [](auto&, auto& f) { goodStore(f); sql(f, "UPDATE prefs SET ival = 'lots' WHERE key = 'TotalCash'"); },
         false, Ends::FreshStoreOriginalSetAside, "'TotalCash' holds no whole number"},
        {"truncated",
         [](auto&, auto& f) { goodStore(f, 300); fs::resize_file(f, fs::file_size(f) / 2 / 4096 * 4096); },
         false, Ends::FreshStoreOriginalSetAside, "(it is truncated ("},
        {"zero-filled",
         [](auto&, auto& f) { std::ofstream(f, std::ios::binary) << std::string(8192, '\0'); },
         false, Ends::FreshStoreOriginalSetAside, "(it is not a database file); it was moved to prefs.db.damaged-1"},
        // Made in the default rollback journal mode: switching it to WAL before the check would
        // have rewritten its header.
        {"another program's database",
         [](auto&, auto& f) { sql(f, "CREATE TABLE contacts (name TEXT); INSERT INTO contacts VALUES ('x')"); },
         false, Ends::FreshStoreOriginalSetAside, "another program's database, with the tables contacts"},
        {"a folder in its place",
         [](auto&, auto& f) { fs::create_directories(f / "inside"); },
         false, Ends::DefaultsNothingTouched, "prefs.db is a folder, not a settings store; it is left as it is"},
        {"good store, read-only folder",
         [](auto&, auto& f) { goodStore(f); },
         true, Ends::SavedValuesNotKept, "saved settings were read from prefs.db, but the data folder"},
        {"damaged store, read-only folder",
         [](auto&, auto& f) { goodStore(f); sql(f, "INSERT INTO prefs VALUES (NULL, 0, 1, NULL, NULL)"); },
         true, Ends::DefaultsNothingTouched, "could not be read (a row has no text key), and the data folder"},
        {"empty read-only folder",
         [](auto&, auto&) {},
         true, Ends::DefaultsNothingTouched, "cannot be written (Permission denied); settings will not be kept"},
    };
    return all;
}

class DamagedStore : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, as in
        // "EndsInTheRightStoreWithOneLine/null_key", which would otherwise make a nested path.
        for (char& ch : name)
            if (ch == '/') ch = '-';
        dir = fs::temp_directory_path() / ("yb-damaged-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ::chmod(dir.c_str(), 0755);  // the unprivileged probe must reach it
        file = dir / "prefs.db";
    }
    // The write permission comes back first, since an ordinary user cannot delete entries from a
    // 0555 folder.
    void TearDown() override {
        ::chmod(dir.c_str(), 0755);
        fs::remove_all(dir);
    }
    fs::path dir, file;
};

TEST_P(DamagedStore, EndsInTheRightStoreWithOneLine) {
    const Case& c = GetParam();
    c.make(dir, file);
    // A journal left here would hold part of the store outside prefs.db, and comparing that one
    // file's bytes would prove too little.
    ASSERT_FALSE(fs::exists(dir / "prefs.db-wal")) << "the fixture left its journal behind";
    const bool wasFile = fs::is_regular_file(file);
    // Taken before the probe, which may move the file away.
    const std::string original = wasFile ? bytesOf(file) : "";

    Probe r = c.readOnlyFolder ? probeWithoutWriteAccess(dir, file) : probe(file);

    // Must stop the test on failure, because lines[0] is used below.
    ASSERT_EQ(r.lines.size(), 1u) << ::testing::PrintToString(r.lines);
    EXPECT_TRUE(r.allErrors);
    EXPECT_NE(r.lines[0].find(c.line), std::string::npos) << r.lines[0];
    const fs::path aside = dir / "prefs.db.damaged-1";
    switch (c.ends) {
        case Ends::FreshStoreOriginalSetAside:
            EXPECT_EQ(r.cash, Missing);
            EXPECT_EQ(r.cashNextStart, NewCash) << "the new store keeps what is written";
            ASSERT_TRUE(fs::exists(aside));
            // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
            EXPECT_TRUE(bytesOf(aside) == original) << "the copy set aside is not the file that was found";
            break;
        case Ends::SavedValuesNotKept:
            EXPECT_EQ(r.cash, SavedCash);
            // The first start set 999, yet the second reads 365 again: the change lived only in
            // that run.
            EXPECT_EQ(r.cashNextStart, SavedCash);
            EXPECT_TRUE(bytesOf(file) == original);
            EXPECT_FALSE(fs::exists(aside));
            break;
        case Ends::DefaultsNothingTouched:
            EXPECT_EQ(r.cash, Missing);
            EXPECT_EQ(r.cashNextStart, Missing);
            // Three beginnings end here: a damaged file, a folder in the file's place, and nothing
            // at all. The last needs no check of its contents.
            if (wasFile) {
                EXPECT_TRUE(bytesOf(file) == original);
            } else if (fs::exists(file)) {
                EXPECT_TRUE(fs::is_directory(file / "inside"));
            }
            EXPECT_FALSE(fs::exists(aside));
            break;
    }
    EXPECT_FALSE(r.lines[0].find("moved to") != std::string::npos && c.ends != Ends::FreshStoreOriginalSetAside)
        << "a line says the store was moved when it was not";
}

// GoogleTest accepts only letters, digits and underscores here, so "another program's database"
// becomes "another_program_s_database". Case names must still differ after this replacement.
INSTANTIATE_TEST_SUITE_P(Table, DamagedStore, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string n;
    for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

}  // namespace
