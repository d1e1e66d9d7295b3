#pragma once
// The file-system side of the preferences store: whether its folder can be used, a look at a
// file's header before SQLite touches it, syncing, and setting a damaged file aside unchanged.
#include <filesystem>
#include <optional>
#include <string>

namespace eng::prefsfiles {

enum class FolderState { Writable, ReadOnly, Unusable };

struct FolderCheck {
    FolderState state = FolderState::Unusable;
    std::string why;  // why it cannot be used, or written
};

// Makes the folder when it is missing (durably: its parent is synced) and says whether the
// store can live, or at least be read, there.
FolderCheck prepareFolder(const std::filesystem::path& folder);

// Whether this process may write the file (a missing file counts as writable).
bool fileWritable(const std::filesystem::path& file);

// Why the file cannot be a SQLite database, judged from its size and header alone; nothing
// when it may be one. An empty file is not judged here: it holds no data to lose.
std::optional<std::string> headerProblem(const std::filesystem::path& file);

bool syncFile(const std::filesystem::path& file);
bool syncFolder(const std::filesystem::path& folder);

struct SetAside {
    bool moved = false;
    std::filesystem::path to;
    std::string why;  // the cause, when not moved
};

// Renames the file (and its -wal and -shm companions) to the first free "<file>.damaged-N",
// leaving every byte as it was.
SetAside setAside(const std::filesystem::path& file);

}  // namespace eng::prefsfiles
