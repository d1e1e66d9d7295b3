/*
 * Turns the environment into an ordered list of fonts folders, then probes them for the file. The
 * first match wins: every subfolder of one root is tried before the next root, so an earlier root
 * overrides a later one.
 */
#include "FontLocator.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

// Where distributions put DejaVu (and the Droid and Nanum fallbacks for Chinese, Japanese and
// Korean) below a fonts folder.
constexpr const char* kSubfolders[] = {"truetype/dejavu", "truetype/droid", "truetype/nanum", "TTF", "dejavu",
                                       "dejavu-sans-fonts", "nanum", "truetype", ""};

std::vector<fs::path> fontRoots() {
    std::vector<fs::path> roots;
    if (const char* dir = std::getenv("YB_FONT_DIR"); dir && *dir) roots.emplace_back(dir);
    // HOME counts only when XDG_DATA_HOME is unset or empty.
    if (const char* home = std::getenv("XDG_DATA_HOME"); home && *home) roots.push_back(fs::path(home) / "fonts");
    else if (const char* user = std::getenv("HOME"); user && *user) roots.push_back(fs::path(user) / ".local/share/fonts");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // An unset or empty list becomes the two system folders, giving /usr/local/share/fonts, then
    // /usr/share/fonts.
    std::istringstream list(dirs && *dirs ? dirs : "/usr/local/share:/usr/share");
    for (std::string d; std::getline(list, d, ':');)
        if (!d.empty()) roots.push_back(fs::path(d) / "fonts");
    return roots;
}

}  // namespace

std::optional<fs::path> findDejaVuFont(const std::string& fileName) {
    std::error_code ec;
    for (const fs::path& root : fontRoots())
        for (const char* sub : kSubfolders) {
            fs::path candidate = root / sub / fileName;
            // With an error code passed in, a missing or unreadable folder is just no match
            // instead of an exception.
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    return std::nullopt;
}

}  // namespace app
