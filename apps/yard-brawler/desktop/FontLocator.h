#pragma once
// Finds the DejaVu fonts (and the fallback faces beside them) without fontconfig: $YB_FONT_DIR, then the fonts folders of the XDG
// data directories ($XDG_DATA_HOME, $XDG_DATA_DIRS and their standard defaults).
#include <filesystem>
#include <optional>
#include <string>

namespace app {

// The path of a DejaVu font file such as "DejaVuSans.ttf", if one is installed.
std::optional<std::filesystem::path> findDejaVuFont(const std::string& fileName);

}  // namespace app
