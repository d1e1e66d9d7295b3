#pragma once
// A whole plain file read in one piece with POSIX calls: one open, one stat and a read at its
// size, which matters for a start that reads many tables.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The bytes of the open file `fd` when it is a plain file (not a folder, pipe or device),
// read to its end; nothing when it is not one or a read fails. `fd` stays open.
std::optional<std::string> readPlainFile(int fd);
// The same for the file at `path`, links followed; nothing when it cannot be opened.
std::optional<std::string> readPlainFile(const std::filesystem::path& path);

}  // namespace eng
