#pragma once
// DataFolder: files in the persistent data folder (downloads and local copies). Names come from
// data, so each is checked: relative, without "..", and inside the folder, or it is refused.
// Nothing inside the folder is reached through a symbolic link, so no read or write can land
// outside it; the folder itself may be a link (the player chose it).
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class World;

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}
    // The World's data folder (the application's persistent data path).
    static DataFolder of(World& world);

    const std::filesystem::path& root() const { return root_; }
    // Where `name` lives, or nothing when the name would leave the folder (or there is no folder).
    std::optional<std::filesystem::path> resolve(std::string_view name) const;
    bool isAllowed(std::string_view name) const { return resolve(name).has_value(); }
    // A plain file (not a link, not a folder) of that name is there.
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    // Writes the whole file at once: a temporary file beside it, flushed to the disk, then
    // renamed over it, so a crash leaves the old copy or the new one, never half of one.
    // Makes sub-folders. False on a refused name, a link on the way or a failed write, with
    // the reason in `why` when given.
    bool write(std::string_view name, std::string_view text, std::string* why = nullptr) const;

private:
    std::filesystem::path root_;
};

}  // namespace eng
