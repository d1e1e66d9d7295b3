/*
 * Picks the data folder from the first source that is set and not empty; the folder is neither
 * created nor checked here.
 */
#include "engine/services/Application.h"

#include <cstdlib>

namespace eng {

std::filesystem::path Application::resolveDataDir(const std::optional<std::string>& option) {
    if (option && !option->empty()) return *option;
    if (const char* d = std::getenv("YB_DATA_DIR"); d && *d) return d;
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::filesystem::path(x) / "yard-brawler";
    if (const char* h = std::getenv("HOME"); h && *h)
        return std::filesystem::path(h) / ".local" / "share" / "yard-brawler";
    // Without HOME, the result depends on the working directory.
    return std::filesystem::current_path() / "yard-brawler-data";
}

}  // namespace eng
