#pragma once
// DataFolder: files in the persistent data folder (downloads and local copies). Names come from
// data, so each is checked: relative, without "..", and inside the folder, or it is refused.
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
    bool exists(std::string_view name) const;
    std::optional<std::string> read(std::string_view name) const;
    // Writes the whole file at once (through a temporary file), making sub-folders; false on
    // a refused name or a failed write.
    bool write(std::string_view name, std::string_view text) const;

private:
    std::filesystem::path root_;
};

}  // namespace eng
