/*
 * Prepares the folder of a database file, judges the file by its size and header without opening
 * it as a database, and moves a damaged one aside. Folder and move failures come back with their
 * reason in words. New folders and renames are followed by a sync of the folder that holds the
 * entry, since a file's own sync need not cover its name.
 */
#include "engine/services/PrefsStoreFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

namespace eng::prefsfiles {

namespace fs = std::filesystem;

namespace {

constexpr size_t HeaderBytes = 100;  // the database header at the start of page 1
constexpr char Magic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr size_t MinPageBytes = 512;
constexpr size_t MaxPageBytes = 65536;
constexpr int MaxAsideNumber = 1000;

// Puts the highest byte first: the bytes 0x10 0x00 give 4096. At most four bytes fit the result.
uint32_t bigEndian(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
    return v;
}

bool syncPath(const fs::path& path, int flags) {
    // Read access is enough for fsync, and a folder cannot be opened for writing at all.
    int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

fs::path withSuffix(const fs::path& file, const std::string& suffix) {
    fs::path p = file;
    p += suffix;
    return p;
}

}  // namespace

FolderCheck prepareFolder(const fs::path& folderIn) {
    // A bare file name has an empty parent path, which means the current folder.
    const fs::path folder = folderIn.empty() ? fs::path(".") : folderIn;
    std::error_code ec;
    auto st = fs::status(folder, ec);
    if (st.type() == fs::file_type::not_found) {
        // Every folder made here is recorded in its parent; those parents are synced so the
        // folder is still there after a power cut.
        std::vector<fs::path> made;
        // Collected before anything is made, while the missing ones can still be told apart. With
        // only "a" present, "a/b/c" records "a/b/c" and "a/b", so "a/b" and "a" get synced.
        for (fs::path p = folder; !p.empty() && !fs::exists(p, ec); p = p.parent_path()) {
            made.push_back(p);
            // The root is its own parent, so the walk would not end there by itself.
            if (p == p.parent_path()) break;
        }
        // A false result without an error means the folder was already there, which is fine.
        if (!fs::create_directories(folder, ec) && ec)
            return {FolderState::Unusable, "it could not be made (" + ec.message() + ")"};
        for (const fs::path& p : made) syncFolder(p.has_parent_path() ? p.parent_path() : fs::path("."));
        // Asked again, which also replaces the error code left from when the folder was missing.
        st = fs::status(folder, ec);
    }
    if (ec) return {FolderState::Unusable, ec.message()};
    if (!fs::is_directory(st)) return {FolderState::Unusable, "it is a file, not a folder"};
    // Checked against the effective user, as opening a file would be. Reading is tested before
    // writing, so ReadOnly implies that the folder can be read.
    if (::faccessat(AT_FDCWD, folder.c_str(), R_OK | X_OK, AT_EACCESS) != 0)
        return {FolderState::Unusable, std::string("it cannot be read (") + std::strerror(errno) + ")"};
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0)
        return {FolderState::ReadOnly, std::strerror(errno)};
    return {FolderState::Writable, ""};
}

bool fileWritable(const fs::path& file) {
    // A file that does not exist yet counts as writable; creating it is a matter of the folder's
    // rights.
    return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

std::optional<std::string> headerProblem(const fs::path& file) {
    std::error_code ec;
    const uintmax_t size = fs::file_size(file, ec);
    if (ec) return "its size cannot be read (" + ec.message() + ")";
    // SQLite takes an empty file for a new database, so this is no damage.
    if (size == 0) return std::nullopt;
    if (size < HeaderBytes) return "it is " + std::to_string(size) + " bytes long, too short for a database";
    std::array<unsigned char, HeaderBytes> h{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(h.data()), HeaderBytes)) return "its header cannot be read";
    if (std::memcmp(h.data(), Magic, sizeof Magic) != 0) return "it is not a database file";
    uint32_t page = bigEndian(&h[16], 2);
    // 65536 does not fit in the two bytes of this field, so 1 stands for it.
    if (page == 1) page = MaxPageBytes;
    // The last test lets only powers of two through: 4096 & 4095 is zero, 5000 & 4999 is not.
    if (page < MinPageBytes || page > MaxPageBytes || (page & (page - 1)) != 0)
        return "its header names an impossible page size";
    if (size % page != 0) return "it is truncated (" + std::to_string(size) + " bytes is not a whole number of pages)";
    // The page count in the header holds only while the two change counters agree.
    const bool countValid = std::memcmp(&h[24], &h[92], 4) == 0;
    const uint64_t pages = bigEndian(&h[28], 4);
    // Multiplied in 64 bits, as the product can exceed 32. Ten pages of 4096 need 40960 bytes, so
    // a file of 32768 is reported as 8 of 10 pages. A file longer than its count is accepted.
    if (countValid && pages * page > size)
        return "it is truncated (" + std::to_string(size / page) + " of " + std::to_string(pages) + " pages)";
    return std::nullopt;
}

bool syncFile(const fs::path& file) { return syncPath(file, O_RDONLY); }
bool syncFolder(const fs::path& folder) { return syncPath(folder, O_RDONLY | O_DIRECTORY); }

SetAside setAside(const fs::path& file) {
    std::error_code ec;
    fs::path aside;
    for (int n = 1; n <= MaxAsideNumber; ++n) {
        fs::path candidate = withSuffix(file, ".damaged-" + std::to_string(n));
        // The link itself is examined, so a dangling link also counts as taken; rename would
        // silently replace it.
        if (!fs::exists(fs::symlink_status(candidate, ec))) {
            aside = candidate;
            break;
        }
    }
    if (aside.empty()) return {false, {}, "every name up to .damaged-" + std::to_string(MaxAsideNumber) + " is taken"};
    fs::rename(file, aside, ec);
    if (ec) return {false, {}, ec.message()};
    // The journal belongs with the file it was written for.
    for (const char* side : {"-wal", "-shm"}) {
        // SQLite finds these files by name, so one left behind would be matched with the next
        // store made at this path. The suffix goes after the new name, as in ".damaged-1-wal",
        // which keeps the pair together.
        fs::path extra = withSuffix(file, side);
        std::error_code ignore;
        if (fs::exists(fs::symlink_status(extra, ignore))) fs::rename(extra, withSuffix(aside, side), ignore);
    }
    syncFolder(file.has_parent_path() ? file.parent_path() : fs::path("."));
    return {true, aside, ""};
}

}  // namespace eng::prefsfiles
