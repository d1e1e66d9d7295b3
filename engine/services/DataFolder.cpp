#include "engine/services/DataFolder.h"

#include <fstream>
#include <sstream>

#include "engine/core/World.h"

namespace eng {

namespace fs = std::filesystem;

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
    auto path = resolve(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    if (!exists(name)) return std::nullopt;
    std::ifstream in(*resolve(name), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool DataFolder::write(std::string_view name, std::string_view text) const {
    auto path = resolve(name);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(path->parent_path(), ec);
    // A crash half-way must not leave a truncated copy behind: write aside, then swap in.
    fs::path temp = *path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        if (!out.flush()) return false;
    }
    fs::rename(temp, *path, ec);
    if (!ec) return true;
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
}

}  // namespace eng
