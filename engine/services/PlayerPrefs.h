#pragma once
// PlayerPrefs: the typed key-value preferences store. A key read as another type than it was
// written with, or an absent key, gives the default. Every write is durable when it returns.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

class Log;

class PlayerPrefs {
public:
    virtual ~PlayerPrefs() = default;
    virtual int32_t getInt(std::string_view key, int32_t def = 0) const = 0;
    virtual float getFloat(std::string_view key, float def = 0.0f) const = 0;
    virtual std::string getString(std::string_view key, std::string_view def = "") const = 0;
    virtual void setInt(std::string_view key, int32_t value) = 0;
    virtual void setFloat(std::string_view key, float value) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    virtual bool hasKey(std::string_view key) const = 0;
    virtual void deleteKey(std::string_view key) = 0;
    virtual void deleteAll() = 0;

    // Writes made while a batch is open reach the disk together, in one commit, when the
    // outermost batch closes: all of them or, after a failed write, none. Use PrefsBatch.
    virtual void beginBatch() {}
    virtual void endBatch() {}
};

// One step's writes as one commit: open it around the step, so every write is durable by the
// time the step returns, at the cost of one sync instead of one per write.
class PrefsBatch {
public:
    explicit PrefsBatch(PlayerPrefs& prefs) : prefs_(prefs) { prefs_.beginBatch(); }
    ~PrefsBatch() { prefs_.endBatch(); }
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

private:
    PlayerPrefs& prefs_;
};

// In-memory store for tests and for runs that must not touch the disk.
class MemoryPrefs : public PlayerPrefs {
public:
    int32_t getInt(std::string_view key, int32_t def = 0) const override;
    float getFloat(std::string_view key, float def = 0.0f) const override;
    std::string getString(std::string_view key, std::string_view def = "") const override;
    void setInt(std::string_view key, int32_t value) override;
    void setFloat(std::string_view key, float value) override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) const override;
    void deleteKey(std::string_view key) override;
    void deleteAll() override;

private:
    using Value = std::variant<int32_t, float, std::string>;
    std::map<std::string, Value, std::less<>> values_;
};

// Opens (or creates) the SQLite store at `file`, making its folder when missing. A damaged file
// is moved aside unchanged (to `file` + ".damaged-N") and a fresh store is used. A store that
// can be read but not written is read into memory for this run. When no store can be kept the
// game goes on with an in-memory one. Each of these says so in one error line naming the cause.
std::unique_ptr<PlayerPrefs> openSqlitePrefs(const std::filesystem::path& file, Log& log);

}  // namespace eng
