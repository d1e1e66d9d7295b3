/*
 * Reads a SQLite settings file into a map of typed values, and builds new empty stores. A read
 * judges the file by size and header, then opens it and goes through the database check, the table
 * list, the column layout and the rows, in that order, and the first stage that fails ends it. The
 * outcome travels in a Reading, which keeps bad content apart from a file that could not be
 * reached. The connection leaves with an Ok reading and is closed otherwise. Creation works on a
 * temporary file beside the target and renames it over the target near the end.
 */
#include "engine/services/PrefsStoreReader.h"

#include <sqlite3.h>

#include <array>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/services/PrefsStoreFiles.h"

namespace eng::prefsstore {

namespace fs = std::filesystem;

namespace {

constexpr int BusyTimeoutMs = 2000;
constexpr size_t MaxShownTables = 4;
constexpr size_t MaxShownText = 120;
constexpr std::array<std::string_view, 5> Columns = {"key", "type", "ival", "fval", "sval"};
constexpr const char* Schema =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, ival INTEGER, fval REAL, sval TEXT)";

// Finalizes its statement on every way out of a scope. sqlite3_close refuses a connection that
// still has statements, so a Stmt must end before the Db it was prepared on.
struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

// Trouble reaching a file is not damage in it: such a file is never set aside.
ReadResult classify(int rc) {
    // The low byte holds the primary code, so extended codes reach the same cases:
    // SQLITE_IOERR_READ is 266, and 266 & 0xff is 10, which is SQLITE_IOERR.
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_READONLY:
        case SQLITE_AUTH:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_INTERRUPT:
            return ReadResult::Unavailable;
        // SQLITE_CORRUPT and SQLITE_NOTADB land here, as does any other code not listed above.
        default:
            return ReadResult::Damaged;
    }
}

Reading failure(ReadResult result, std::string why) {
    Reading r;
    r.result = result;
    r.why = std::move(why);
    return r;
}

Reading sqliteFailure(sqlite3* db, int rc) {
    // The message is copied into the Reading at this point, because SQLite's own text does not
    // outlive the connection. Without a handle there is only the general text for the code.
    return failure(classify(rc), db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
}

std::string textOf(sqlite3_stmt* st, int col) {
    // The text is fetched before its length, since fetching may convert the value and change its
    // size. Using the length keeps text with zero bytes inside whole.
    const unsigned char* t = sqlite3_column_text(st, col);
    if (!t) return "";
    return std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, col)));
}

std::string shortened(std::string text) {
    if (text.size() > MaxShownText) text = text.substr(0, MaxShownText) + "...";
    return text;
}

// The value of one row, or why it cannot be one.
std::optional<std::string> readRow(sqlite3_stmt* st, Values& out) {
    // SQLite accepts NULL in a text primary key, so the schema alone does not promise a key. The
    // column numbers in this method follow the SELECT in readRows.
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) return std::string("a row has no text key");
    std::string key = textOf(st, 0);
    const std::string which = "the row '" + shortened(key) + "' ";
    if (sqlite3_column_type(st, 1) != SQLITE_INTEGER) return which + "has no type";
    switch (sqlite3_column_int64(st, 1)) {
        case TypeInt: {
            if (sqlite3_column_type(st, 2) != SQLITE_INTEGER) return which + "holds no whole number";
            const int64_t v = sqlite3_column_int64(st, 2);
            // SQLite integers have 64 bits and the value has 32: 2147483647 is kept, while
            // 2147483648 makes the file Damaged instead of wrapping to a negative number.
            if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
                return which + "holds a number too large for it";
            out[std::move(key)] = static_cast<int32_t>(v);
            return std::nullopt;
        }
        case TypeFloat: {
            // SQLite keeps a written NaN as NULL; it reads back as what was written.
            const int t = sqlite3_column_type(st, 3);
            if (t != SQLITE_FLOAT && t != SQLITE_INTEGER && t != SQLITE_NULL) return which + "holds no number";
            out[std::move(key)] = t == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                   : static_cast<float>(sqlite3_column_double(st, 3));
            return std::nullopt;
        }
        case TypeString:
            if (sqlite3_column_type(st, 4) != SQLITE_TEXT) return which + "holds no text";
            out[std::move(key)] = textOf(st, 4);
            return std::nullopt;
        default:
            return which + "has an unknown type";
    }
}

Reading checkTables(sqlite3* db) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    std::vector<std::string> tables;
    bool hasPrefs = false;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        tables.push_back(textOf(st.s, 0));
        hasPrefs = hasPrefs || tables.back() == "prefs";
    }
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
    if (tables.empty()) return failure(ReadResult::Empty, "");
    if (!hasPrefs) {
        std::string names;
        // Five tables a to e are shown as "a, b, c, d, ...". Tables beside prefs are no problem in
        // themselves; this list is made only when prefs is absent.
        for (size_t i = 0; i < tables.size() && i < MaxShownTables; ++i) names += (i ? ", " : "") + shortened(tables[i]);
        if (tables.size() > MaxShownTables) names += ", ...";
        return failure(ReadResult::Damaged, "it is another program's database, with the tables " + names);
    }
    return failure(ReadResult::Ok, "");
}

Reading checkLayout(sqlite3* db) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    size_t n = 0;
    bool keyIsPrimary = false;
    bool same = true;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        // table_info puts the column name in field 1 and its place in the primary key, counted
        // from 1, in field 5. The bound is tested first, so a sixth column counts as a mismatch
        // and never indexes past Columns.
        same = same && n < Columns.size() && textOf(st.s, 1) == Columns[n];
        if (n == 0) keyIsPrimary = sqlite3_column_int(st.s, 5) == 1;
        ++n;
    }
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
    // The count catches a table that ends early, for which every name seen still matched. Declared
    // types are not compared here; readRow checks the type of each stored value it uses.
    if (!same || n != Columns.size() || !keyIsPrimary)
        return failure(ReadResult::Damaged, "its prefs table is not laid out as a settings store");
    return failure(ReadResult::Ok, "");
}

Reading readRows(sqlite3* db) {
    Stmt st;
    int rc = sqlite3_prepare_v2(db, "SELECT key, type, ival, fval, sval FROM prefs", -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return sqliteFailure(db, rc);
    Reading r;
    r.result = ReadResult::Ok;
    // One bad row drops the rows gathered so far, because the failure is a fresh Reading.
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW)
        if (auto problem = readRow(st.s, r.values)) return failure(ReadResult::Damaged, *problem);
    if (rc != SQLITE_DONE) return sqliteFailure(db, rc);
    return r;
}

Reading check(sqlite3* db) {
    {
        Stmt st;
        int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st.s, nullptr);
        if (rc != SQLITE_OK) return sqliteFailure(db, rc);
        // A sound database answers with the single row "ok" and others with their problems, so the
        // first row settles it.
        rc = sqlite3_step(st.s);
        if (rc != SQLITE_ROW) return sqliteFailure(db, rc);
        std::string verdict = textOf(st.s, 0);
        if (verdict != "ok") return failure(ReadResult::Damaged, "the database check found: " + shortened(verdict));
    }
    Reading tables = checkTables(db);
    if (tables.result != ReadResult::Ok) return tables;
    Reading layout = checkLayout(db);
    if (layout.result != ReadResult::Ok) return layout;
    return readRows(db);
}

// What the file's size and header say before SQLite opens it; nothing when SQLite should look.
std::optional<Reading> beforeOpening(const fs::path& file) {
    std::error_code ec;
    auto st = fs::status(file, ec);
    // Tested before ec, because a missing file can set ec too and would then be taken for
    // Unavailable.
    if (st.type() == fs::file_type::not_found) return failure(ReadResult::Empty, "");
    if (ec) return failure(ReadResult::Unavailable, ec.message());
    if (fs::file_size(file, ec) == 0 && !ec) return failure(ReadResult::Empty, "");
    if (auto problem = prefsfiles::headerProblem(file)) return failure(ReadResult::Damaged, *problem);
    return std::nullopt;
}

Reading openAndCheck(const std::string& name, int flags) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, flags, nullptr);
    // Takes ownership before rc is looked at: SQLite usually gives out a handle even when opening
    // fails, and that one must be closed as well.
    Db db(raw);
    if (rc != SQLITE_OK) return sqliteFailure(raw, rc);
    // A file found damaged is closed without its journal being copied into it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // Another connection's lock is waited for up to two seconds before it turns into SQLITE_BUSY,
    // and so into Unavailable.
    sqlite3_busy_timeout(raw, BusyTimeoutMs);
    Reading r = check(raw);
    if (r.result == ReadResult::Ok) r.db = std::move(db);
    return r;
}

std::string uriOf(const fs::path& file) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    // Bytes are taken unsigned so that those above 0x7f index Hex correctly. A space, 0x20,
    // becomes "%20"; a bare '?' or '#' would end the path early, and a bare '%' would start an
    // escape.
    for (unsigned char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c > 0x7e) {
            uri += '%';
            uri += Hex[c >> 4];
            uri += Hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    // With immutable=1 SQLite takes no locks and looks for no journal, which is what lets it read
    // in a folder it cannot write.
    return uri + "?immutable=1";
}

fs::path withSuffix(const fs::path& file, const char* suffix) {
    // Appends to the file name without a separator, so "a.db" and "-wal" give "a.db-wal", the name
    // SQLite itself uses.
    fs::path p = file;
    p += suffix;
    return p;
}

}  // namespace

void CloseDb::operator()(sqlite3* db) const { sqlite3_close(db); }

Reading readFile(const fs::path& file) {
    if (auto early = beforeOpening(file)) return std::move(*early);
    return openAndCheck(file.string(), SQLITE_OPEN_READWRITE);
}

Reading readFileReadOnly(const fs::path& file) {
    if (auto early = beforeOpening(file)) return std::move(*early);
    Reading r = openAndCheck(file.string(), SQLITE_OPEN_READONLY);
    if (r.result != ReadResult::Unavailable) return r;
    // A closed store has no journal files, and a folder that cannot be written gets none: read
    // the file as it stands.
    Reading asItStands = openAndCheck(uriOf(file), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    // When both attempts fail to reach the file, the reason from the ordinary opening is the one
    // reported.
    return asItStands.result == ReadResult::Unavailable ? std::move(r) : std::move(asItStands);
}

bool createStore(const fs::path& file, std::string& why) {
    const fs::path temp = withSuffix(file, ".new");
    std::error_code ec;
    // Leftovers of an interrupted build must go first, or CREATE TABLE would fail on the table
    // already there.
    for (const char* side : {"", "-journal", "-wal", "-shm"}) fs::remove(withSuffix(temp, side), ec);
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Db db(raw);
    // Nothing reads the file before it is renamed into place, so it is built without a journal
    // and without syncs, and synced once when whole.
    const std::string build = std::string("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; ") + Schema +
                              "; PRAGMA journal_mode=WAL;";
    if (rc != SQLITE_OK || sqlite3_exec(raw, build.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return false;
    }
    // Closing folds the journal into the file and removes it, so the one file synced and renamed
    // below is the whole store.
    db.reset();
    if (!prefsfiles::syncFile(temp)) {
        why = "the new store could not be synced";
        return false;
    }
    // Journal files left beside the file being replaced belong to it, not to the new store.
    for (const char* side : {"-wal", "-shm"}) fs::remove(withSuffix(file, side), ec);
    fs::rename(temp, file, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // A bare file name has an empty parent path, so the current folder is synced for it. The sync
    // makes the rename itself durable.
    prefsfiles::syncFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
    return true;
}

}  // namespace eng::prefsstore
