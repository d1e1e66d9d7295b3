#include "engine/services/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/World.h"
#include "engine/services/PlainFile.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr mode_t FolderMode = 0755;
constexpr mode_t FileMode = 0644;

// An open file descriptor, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Closes now and says whether the close itself succeeded (a write may fail only here).
    bool close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

std::string systemError() { return std::strerror(errno); }

// "'name'", the way names stand in the reasons given back.
std::string inQuotes(std::string_view name) {
    std::string q(1, '\'');
    q += name;
    q += '\'';
    return q;
}

bool isLink(int dir, const char* name) {
    struct stat st {};
    return ::fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
}

// The folder that holds the file `relative`, reached one folder at a time without following a
// link, so that what is opened is what the name says; `create` makes missing folders.
Fd openParent(const fs::path& root, const fs::path& relative, bool create, std::string& why) {
    std::error_code ignored;  // a folder that cannot be made shows when it is opened
    if (create) fs::create_directories(root, ignored);
    Fd dir(::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dir) {
        why = "the data folder cannot be opened (" + systemError() + ")";
        return Fd();
    }
    for (const fs::path& part : relative.parent_path()) {
        const char* name = part.c_str();
        if (create && ::mkdirat(dir.get(), name, FolderMode) != 0 && errno != EEXIST) {
            why = "the folder " + inQuotes(part.string()) + " cannot be made (" + systemError() + ")";
            return Fd();
        }
        Fd next(::openat(dir.get(), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) {
            why = isLink(dir.get(), name) ? inQuotes(part.string()) + " is a symbolic link"
                                          : "the folder " + inQuotes(part.string()) + " cannot be opened (" + systemError() + ")";
            return Fd();
        }
        dir = std::move(next);
    }
    return dir;
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

DataFolder DataFolder::of(World& world) { return DataFolder(world.app().persistentDataPath); }

std::optional<fs::path> DataFolder::resolve(std::string_view name) const {
    if (root_.empty() || name.empty() || name.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path relative(name);
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return std::nullopt;
    for (const fs::path& part : relative)
        if (part == ".." || part == ".") return std::nullopt;
    if (relative.filename().empty()) return std::nullopt;  // "folder/" names no file
    return root_ / relative;
}

bool DataFolder::exists(std::string_view name) const {
    if (!resolve(name)) return false;
    const fs::path relative(name);
    std::string why;
    Fd dir = openParent(root_, relative, false, why);
    struct stat st {};
    return dir && ::fstatat(dir.get(), relative.filename().c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    if (!resolve(name)) return std::nullopt;
    const fs::path relative(name);
    std::string why;
    Fd dir = openParent(root_, relative, false, why);
    if (!dir) return std::nullopt;
    // Not blocking: a pipe put in the file's place must not hang the start.
    Fd in(::openat(dir.get(), relative.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in) return std::nullopt;
    return readPlainFile(in.get());
}

bool DataFolder::write(std::string_view name, std::string_view text, std::string* why) const {
    std::string reason;
    auto fail = [&](std::string r) {
        if (why) *why = std::move(r);
        return false;
    };
    if (!resolve(name)) return fail("the name " + inQuotes(name) + " would leave the data folder");
    const fs::path relative(name);
    Fd dir = openParent(root_, relative, true, reason);
    if (!dir) return fail(std::move(reason));

    const std::string file = relative.filename().string();
    struct stat st {};
    if (::fstatat(dir.get(), file.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(st.st_mode))
        return fail(inQuotes(name) + (S_ISLNK(st.st_mode) ? " is a symbolic link" : " is not a plain file"));
    const std::string temp = file + ".part";
    ::unlinkat(dir.get(), temp.c_str(), 0);  // a crash's leftover; a link there goes, not its target
    Fd out(::openat(dir.get(), temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, FileMode));
    if (!out) return fail(inQuotes(name) + " cannot be written (" + systemError() + ")");
    const bool written = writeAll(out.get(), text) && ::fsync(out.get()) == 0;
    const std::string writeError = written ? std::string() : systemError();
    const bool closed = out.close();
    if (!written || !closed || ::renameat(dir.get(), temp.c_str(), dir.get(), file.c_str()) != 0) {
        const std::string cause = written ? systemError() : writeError;
        ::unlinkat(dir.get(), temp.c_str(), 0);
        return fail(inQuotes(name) + " cannot be written (" + cause + ")");
    }
    ::fsync(dir.get());  // the rename itself reaches the disk
    return true;
}

}  // namespace eng
