// The preferences store opening a damaged file: whatever the file holds, the store opens,
// says at most what happened, and takes and gives back a value.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/Log.h"
#include "engine/services/PlayerPrefs.h"

namespace fs = std::filesystem;

namespace {

// Stops the run with what the store said, for the crash report.
[[noreturn]] void fail(const char* what, const eng::Log& log) {
    std::fprintf(stderr, "%s\n", what);
    for (const auto& e : log.captured()) std::fprintf(stderr, "  logged: %s\n", e.text.c_str());
    std::abort();
}

// A folder of this process's own, on a memory file system where there is one (syncs are free).
const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path d = base / ("yb-fuzz-prefs-" + std::to_string(::getpid()));
        fs::remove_all(d);
        std::atexit([] { std::error_code ec; fs::remove_all(folder(), ec); });
        return d;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& dir = folder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    eng::Log log;
    log.setCapture(true);
    {
        auto prefs = eng::openSqlitePrefs(file, log);
        (void)prefs->getString("unlockedMissions", "1_1");
        prefs->setInt("TotalCash", 365);
        if (prefs->getInt("TotalCash", 0) != 365) fail("a value written was not read back", log);
    }
    if (log.captured().size() > 1) fail("more than one line for one start", log);
    eng::Log again;
    again.setCapture(true);
    auto reopened = eng::openSqlitePrefs(file, again);
    // Whatever was found, the store in use afterwards keeps what is written.
    if (reopened->getInt("TotalCash", 0) != 365) fail("a value written was lost by the next start", again);
    return 0;
}
