// The preferences store on SQLite: one file, WAL journal with full sync, so every write is on
// disk when the call returns, or, inside a batch, when the batch closes. Values are cached in
// memory; reads never touch the file.
#include <sqlite3.h>

#include <string>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"
#include "engine/services/PrefsStoreFiles.h"
#include "engine/services/PrefsStoreReader.h"

namespace eng {

namespace fs = std::filesystem;
using prefsstore::Reading;
using prefsstore::ReadResult;
using prefsstore::Values;

namespace {

// The getters answer from values_ alone, and the database follows it. A write that fails on disk
// is logged, and its value still holds in memory for this run. The batch fields track nesting,
// whether a transaction is really open, and whether a write in it has failed.
class SqlitePrefs : public PlayerPrefs {
public:
    // Takes over the open connection, which the destructor closes. prepare() must succeed before
    // the first write, since the two statements are null until then.
    SqlitePrefs(sqlite3* db, Values values, Log& log) : db_(db), log_(log), values_(std::move(values)) {}
    ~SqlitePrefs() override {
        // Statements go before the connection, because sqlite3_close refuses to close while one is
        // left. Finalizing null does nothing, so this also serves a store whose prepare() failed
        // half way.
        sqlite3_finalize(upsert_);
        sqlite3_finalize(remove_);
        sqlite3_close(db_);
    }

    // Switches a checked store to its writing set-up; false (with the cause) when it cannot be.
    bool prepare(std::string& why) {
        // The checked store may now be checkpointed into, as every store is when closed.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        bool ok = exec("PRAGMA journal_mode=WAL") && exec("PRAGMA synchronous=FULL") &&
                  sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?, ?, ?, ?, ?)",
                                     -1, &upsert_, nullptr) == SQLITE_OK &&
                  sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &remove_, nullptr) == SQLITE_OK;
        // Read at once, since the next call on the connection may replace the message.
        if (!ok) why = sqlite3_errmsg(db_);
        return ok;
    }

    // A key stored with another type counts as missing: getInt on a stored float 2.0 returns def,
    // with no conversion. The other getters work the same way.
    int32_t getInt(std::string_view key, int32_t def) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return def;
        auto* v = std::get_if<int32_t>(&it->second);
        return v ? *v : def;
    }
    float getFloat(std::string_view key, float def) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return def;
        auto* v = std::get_if<float>(&it->second);
        return v ? *v : def;
    }
    std::string getString(std::string_view key, std::string_view def) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::string(def);
        auto* v = std::get_if<std::string>(&it->second);
        return v ? *v : std::string(def);
    }
    void setInt(std::string_view key, int32_t value) override { write(key, value); }
    void setFloat(std::string_view key, float value) override { write(key, value); }
    void setString(std::string_view key, std::string_view value) override { write(key, std::string(value)); }
    bool hasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
    // The cache entry goes even when the disk refuses the delete or a failed batch skips it. It is
    // erased last, after key has been used for the statement.
    void deleteKey(std::string_view key) override {
        if (startWrite()) {
            sqlite3_reset(remove_);
            sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            endWrite(sqlite3_step(remove_) == SQLITE_DONE, "delete");
        }
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    void deleteAll() override {
        values_.clear();
        if (startWrite()) endWrite(exec("DELETE FROM prefs"), "delete");
    }
    void beginBatch() override { ++batchDepth_; }
    // Only the outermost call closes the batch: at depth 2 the first call just lowers it to 1. A
    // call without an open batch is ignored.
    void endBatch() override {
        if (batchDepth_ == 0 || --batchDepth_ > 0) return;
        const bool failed = batchFailed_;
        // The flags are cleared before any SQL runs, so the next batch starts fresh whichever way
        // this one ends.
        batchFailed_ = false;
        if (!inTransaction_) return;
        inTransaction_ = false;
        if (!failed && exec("COMMIT")) return;
        // Logged before the rollback, which would replace SQLite's message. When a write had
        // failed earlier, endWrite() has already logged the cause.
        if (!failed) fail("commit");
        // A failed COMMIT can leave the transaction open, and later writes would then join it
        // instead of being durable on their own.
        exec("ROLLBACK");
        log_.error("PlayerPrefs: the writes made with it were undone, so the store keeps what it held before; "
                   "they hold for this run only");
    }

private:
    // The cache changes before the disk is tried, so the getters see the new value either way. The
    // comparison covers the type too: int 1 over float 1.0 is a change and is written.
    void write(std::string_view key, const prefsstore::Value& v) {
        // A value already stored is already on disk: writing it again would only cost a sync.
        if (auto it = values_.find(key); it != values_.end() && it->second == v) return;
        values_.insert_or_assign(std::string(key), v);
        if (!startWrite()) return;
        // A statement that has been stepped must be reset before it accepts new bindings.
        sqlite3_reset(upsert_);
        // A reset keeps the old bindings, and each branch below binds only its own value column.
        // Without this, writing the int 7 after the string "x" would store "x" in sval beside the
        // 7; cleared parameters are stored as NULL.
        sqlite3_clear_bindings(upsert_);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int32_t>(&v)) {
            sqlite3_bind_int(upsert_, 2, prefsstore::TypeInt);
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(upsert_, 2, prefsstore::TypeFloat);
            sqlite3_bind_double(upsert_, 4, *f);
        } else {
            const auto& s = std::get<std::string>(v);
            sqlite3_bind_int(upsert_, 2, prefsstore::TypeString);
            sqlite3_bind_text(upsert_, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        endWrite(sqlite3_step(upsert_) == SQLITE_DONE, "write");
    }
    // In a batch the first write opens the transaction (a batch that writes nothing costs nothing);
    // after a failed write the batch sends nothing more to the disk. When no transaction can be
    // opened the writes go one by one, each durable on its own.
    bool startWrite() {
        // Outside a batch SQLite wraps each statement in its own transaction, so nothing needs
        // opening.
        if (batchDepth_ == 0) return true;
        if (batchFailed_) return false;
        // IMMEDIATE takes the write lock now, so a lock held elsewhere shows here and not in the
        // middle of the batch. After a failure inTransaction_ stays false and the next write of
        // the batch tries again.
        if (!inTransaction_) inTransaction_ = exec("BEGIN IMMEDIATE");
        return true;
    }
    void endWrite(bool ok, const char* what) {
        if (ok) return;
        fail(what);
        // Only an open transaction is given up as a whole. Single writes are independent, so a
        // later one may still succeed.
        if (inTransaction_) batchFailed_ = true;
    }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    void fail(const char* what) {
        log_.error(std::string("PlayerPrefs: ") + what + " failed: " + sqlite3_errmsg(db_));
    }

    sqlite3* db_;
    Log& log_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    Values values_;
    int batchDepth_ = 0;
    bool inTransaction_ = false;
    bool batchFailed_ = false;
};

// Copies the values, each under its own type, into a store that has no file, so the settings can
// be read and changed during this run.
std::unique_ptr<PlayerPrefs> inMemory(const Values& values) {
    auto memory = std::make_unique<MemoryPrefs>();
    for (const auto& [key, value] : values) {
        if (auto* i = std::get_if<int32_t>(&value)) memory->setInt(key, *i);
        else if (auto* f = std::get_if<float>(&value)) memory->setFloat(key, *f);
        else memory->setString(key, std::get<std::string>(value));
    }
    return memory;
}

std::string folderName(const fs::path& file) {
    // A bare file name has no parent path; the messages then name the current folder, where such a
    // file would be.
    return file.has_parent_path() ? file.parent_path().string() : fs::current_path().string();
}

// A store the game may write: opened, checked and read. A damaged one is set aside and a new
// one made in its place.
std::unique_ptr<PlayerPrefs> openWritable(const fs::path& file, Log& log) {
    const std::string name = file.filename().string();
    Reading existing = prefsstore::readFile(file);
    // Kept apart from Damaged: a store that merely could not be opened may hold good settings, so
    // it is neither moved nor replaced.
    if (existing.result == ReadResult::Unavailable) {
        log.error("PlayerPrefs: the store " + name + " could not be opened (" + existing.why +
                  "); it is left as it is and settings will not be kept");
        return std::make_unique<MemoryPrefs>();
    }
    if (existing.result == ReadResult::Damaged) {
        // The move must come before createStore(), so that the new store is made under a free
        // name. If it fails, no store is created and the old file stays in place.
        prefsfiles::SetAside aside = prefsfiles::setAside(file);
        if (!aside.moved) {
            log.error("PlayerPrefs: the store " + name + " could not be read (" + existing.why +
                      ") and could not be moved aside (" + aside.why +
                      "); it is left as it is and the game starts with default settings that will not be kept");
            return std::make_unique<MemoryPrefs>();
        }
        log.error("PlayerPrefs: the store " + name + " could not be read (" + existing.why + "); it was moved to " +
                  aside.to.filename().string() + " and the game starts with default settings");
    }
    // Reached with no usable store at this path, either because there was nothing to read or
    // because a damaged one has just been moved away.
    if (existing.result != ReadResult::Ok) {
        std::string why;
        if (!prefsstore::createStore(file, why)) {
            log.error("PlayerPrefs: no store could be made in " + folderName(file) + " (" + why + "); settings will not be kept");
            return std::make_unique<MemoryPrefs>();
        }
        // The new file goes through the same reading as an old one, which also provides the open
        // connection used below.
        existing = prefsstore::readFile(file);
        if (existing.result != ReadResult::Ok) {
            log.error("PlayerPrefs: the new store " + name + " could not be opened (" + existing.why +
                      "); settings will not be kept");
            return std::make_unique<MemoryPrefs>();
        }
    }
    // release() hands the connection to SqlitePrefs, so it is closed exactly once, also when
    // prepare() fails and prefs is dropped.
    auto prefs = std::make_unique<SqlitePrefs>(existing.db.release(), std::move(existing.values), log);
    std::string why;
    if (prefs->prepare(why)) return prefs;
    log.error("PlayerPrefs: the store " + name + " cannot be written (" + why + "); settings will not be kept");
    return std::make_unique<MemoryPrefs>();
}

// A store in a folder (or a file) the game may not write: what it holds is used for this run.
std::unique_ptr<PlayerPrefs> openReadOnly(const fs::path& file, const std::string& cause, Log& log) {
    const std::string name = file.filename().string();
    std::error_code ec;
    // The error_code form does not throw; a file whose existence cannot be determined is treated
    // like a missing one.
    if (!fs::exists(file, ec)) {
        log.error("PlayerPrefs: " + cause + "; settings will not be kept");
        return std::make_unique<MemoryPrefs>();
    }
    Reading existing = prefsstore::readFileReadOnly(file);
    // An empty store is no failure: the player gets the defaults without a message about an
    // unreadable file.
    if (existing.result == ReadResult::Ok || existing.result == ReadResult::Empty) {
        log.error("PlayerPrefs: saved settings were read from " + name + ", but " + cause +
                  ", so changes will not be kept");
        return inMemory(existing.values);
    }
    log.error("PlayerPrefs: the store " + name + " could not be read (" + existing.why + "), and " + cause +
              ", so it is left as it is; the game starts with default settings that will not be kept");
    return std::make_unique<MemoryPrefs>();
}

}  // namespace

// Settles what may be done with the path before SQLite touches it: first the folder, then the kind
// of file, then whether it can be written. The result is never null, since every failure ends in a
// memory store and a logged reason.
std::unique_ptr<PlayerPrefs> openSqlitePrefs(const fs::path& file, Log& log) {
    prefsfiles::FolderCheck folder = prefsfiles::prepareFolder(file.parent_path());
    if (folder.state == prefsfiles::FolderState::Unusable) {
        log.error("PlayerPrefs: the data folder " + folderName(file) + " cannot be used: " + folder.why +
                  "; settings will not be kept");
        return std::make_unique<MemoryPrefs>();
    }
    std::error_code ec;
    // The link itself is examined, not its target, so even a link to a good store is refused. A
    // missing file passes, and openWritable() then creates it.
    auto st = fs::symlink_status(file, ec);
    if (fs::exists(st) && !fs::is_regular_file(st)) {
        const char* what = fs::is_directory(st) ? "a folder" : fs::is_symlink(st) ? "a link" : "not a plain file";
        log.error("PlayerPrefs: " + file.string() + " is " + what +
                  ", not a settings store; it is left as it is and settings will not be kept");
        return std::make_unique<MemoryPrefs>();
    }
    // The folder is judged before the file because WAL keeps its side files next to the store: a
    // writable file in a read-only folder is still no place to write.
    if (folder.state == prefsfiles::FolderState::ReadOnly)
        return openReadOnly(file, "the data folder " + folderName(file) + " cannot be written (" + folder.why + ")", log);
    if (!prefsfiles::fileWritable(file)) return openReadOnly(file, "the store file cannot be written", log);
    return openWritable(file, log);
}

}  // namespace eng
