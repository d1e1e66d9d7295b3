// The preferences store on SQLite: one file, WAL journal with full sync, so every write is on
// disk when the call returns. Values are cached in memory; reads never touch the file.
#include <sqlite3.h>

#include <map>
#include <string>
#include <variant>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace eng {

namespace {

enum ValueType { TypeInt = 0, TypeFloat = 1, TypeString = 2 };

class SqlitePrefs : public PlayerPrefs {
public:
    SqlitePrefs(sqlite3* db, Log& log) : db_(db), log_(log) {}
    ~SqlitePrefs() override {
        sqlite3_finalize(upsert_);
        sqlite3_finalize(remove_);
        sqlite3_close(db_);
    }

    // Prepares statements and loads every value; false when the file is not a usable store.
    bool load() {
        if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=FULL")) return false;
        if (!quickCheck()) return false;
        if (!exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type INTEGER NOT NULL, "
                  "ival INTEGER, fval REAL, sval TEXT)"))
            return false;
        sqlite3_stmt* all = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT key, type, ival, fval, sval FROM prefs", -1, &all, nullptr) != SQLITE_OK)
            return false;
        int rc;
        while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
            std::string key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
            switch (sqlite3_column_int(all, 1)) {
                case TypeInt: values_[key] = static_cast<int32_t>(sqlite3_column_int(all, 2)); break;
                case TypeFloat: values_[key] = static_cast<float>(sqlite3_column_double(all, 3)); break;
                default: {
                    const unsigned char* s = sqlite3_column_text(all, 4);
                    values_[key] = std::string(s ? reinterpret_cast<const char*>(s) : "");
                }
            }
        }
        sqlite3_finalize(all);
        if (rc != SQLITE_DONE) return false;
        return sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO prefs (key, type, ival, fval, sval) VALUES (?, ?, ?, ?, ?)",
                                  -1, &upsert_, nullptr) == SQLITE_OK &&
               sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?", -1, &remove_, nullptr) == SQLITE_OK;
    }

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
    void deleteKey(std::string_view key) override {
        sqlite3_reset(remove_);
        sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(remove_) != SQLITE_DONE) fail("delete");
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    void deleteAll() override {
        exec("DELETE FROM prefs");
        values_.clear();
    }

private:
    using Value = std::variant<int32_t, float, std::string>;

    void write(std::string_view key, const Value& v) {
        sqlite3_reset(upsert_);
        sqlite3_clear_bindings(upsert_);
        sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (auto* i = std::get_if<int32_t>(&v)) {
            sqlite3_bind_int(upsert_, 2, TypeInt);
            sqlite3_bind_int(upsert_, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
            sqlite3_bind_int(upsert_, 2, TypeFloat);
            sqlite3_bind_double(upsert_, 4, *f);
        } else {
            const auto& s = std::get<std::string>(v);
            sqlite3_bind_int(upsert_, 2, TypeString);
            sqlite3_bind_text(upsert_, 5, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
        }
        if (sqlite3_step(upsert_) != SQLITE_DONE) fail("write");
        values_.insert_or_assign(std::string(key), v);
    }
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool quickCheck() {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return false;
        bool ok = sqlite3_step(st) == SQLITE_ROW &&
                  std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) == "ok";
        sqlite3_finalize(st);
        return ok;
    }
    void fail(const char* what) {
        log_.error(std::string("PlayerPrefs: ") + what + " failed: " + sqlite3_errmsg(db_));
    }

    sqlite3* db_;
    Log& log_;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
};

std::unique_ptr<PlayerPrefs> tryOpen(const std::filesystem::path& file, Log& log) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 2000);
    auto prefs = std::make_unique<SqlitePrefs>(db, log);
    if (!prefs->load()) return nullptr;
    return prefs;
}

}  // namespace

std::unique_ptr<PlayerPrefs> openSqlitePrefs(const std::filesystem::path& file, Log& log) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (auto p = tryOpen(file, log)) return p;

    std::filesystem::path aside;
    for (int n = 1; n < 1000; ++n) {
        aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file, aside, ec);
    for (const char* side : {"-wal", "-shm"}) {
        std::filesystem::path extra = file;
        extra += side;
        std::filesystem::path extraAside = aside;
        extraAside += side;
        std::error_code ignore;
        if (std::filesystem::exists(extra, ignore)) std::filesystem::rename(extra, extraAside, ignore);
    }
    log.error("PlayerPrefs: the store " + file.filename().string() + " could not be read; it was moved to " +
              aside.filename().string() + " and the game starts with default settings");
    if (auto p = tryOpen(file, log)) return p;
    log.error("PlayerPrefs: no store could be opened in " + file.parent_path().string() + "; settings will not be kept");
    return std::make_unique<MemoryPrefs>();
}

}  // namespace eng
