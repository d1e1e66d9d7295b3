#pragma once
// Reading and making the preferences store's SQLite file. A file is checked whole (header,
// database check, table layout, every row) before anything may write to it, so a damaged file
// can be set aside exactly as it was found.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct sqlite3;

namespace eng::prefsstore {

enum ValueType { TypeInt = 0, TypeFloat = 1, TypeString = 2 };
using Value = std::variant<int32_t, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct CloseDb {
    void operator()(sqlite3* db) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;

enum class ReadResult {
    Ok,           // a store; `values` holds its rows
    Empty,        // no file, an empty file, or a database with no tables: nothing to keep
    Damaged,      // not a store, or a store with something unreadable in it
    Unavailable,  // could not be looked at (in use, no permission, input/output error)
};

struct Reading {
    ReadResult result = ReadResult::Empty;
    std::string why;
    Values values;
    Db db;  // the open connection of a writable Ok reading; it leaves the file as it was when closed
};

// Opens the file for writing (never creating it) and reads it.
Reading readFile(const std::filesystem::path& file);
// Reads the file without writing anything, also where the folder cannot be written.
Reading readFileReadOnly(const std::filesystem::path& file);
// Makes an empty store at `file`, replacing what is there: built aside, synced once, renamed
// into place and its folder synced.
bool createStore(const std::filesystem::path& file, std::string& why);

}  // namespace eng::prefsstore
