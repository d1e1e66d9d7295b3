/*
 * Finds the running executable through /proc/self/exe and executes the window program in the same
 * directory; the message and exit code 2 are reached only when the link cannot be read or execv
 * fails.
 */
#include "WindowLauncher.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace app {

int openWindow(char** argv) {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::string window = (self.parent_path() / WindowProgram).string();
        ::execv(window.c_str(), argv);
    }
    std::fprintf(stderr, "yard-brawler: this build has no window; run it with --headless\n");
    return 2;
}

}  // namespace app
