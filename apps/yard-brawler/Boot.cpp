#include "Boot.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "content/Scenes.h"
#include "engine/services/PlatformServices.h"
#include "engine/services/PlayerPrefs.h"
#include "game/core/DesktopSettings.h"
#include "game/core/GameController.h"
#include "game/data/DataSettings.h"
#include "game/ui/Languages.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The shipped content: $YB_CONTENT_DIR, else next to the program, else the source tree it was built from.
fs::path findContentDir() {
    if (const char* env = std::getenv("YB_CONTENT_DIR"); env && *env) return env;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path candidate : {exe.parent_path() / "content", exe.parent_path() / ".." / "share" / "yard-brawler" / "content"})
            if (fs::is_directory(candidate / "resources", ec)) return candidate;
    }
    return YB_CONTENT_DIR;
}

// Opens the file for writing the way the run will, without emptying one that is there.
bool writable(const std::string& path, std::string& why) {
    const bool existed = ::access(path.c_str(), F_OK) == 0;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    if (!existed) ::unlink(path.c_str());
    return true;
}

// The headless runner's clock stands still and moves with its frames, so a run repeats; a
// window's clock runs with real time, from --now when given.
void setClock(eng::World& world, const Options& options) {
    eng::Clock& clock = world.clock();
    if (options.headless) clock.set(options.now.value_or(clock.now()));
    else if (options.now) clock.advance(*options.now - clock.now());
}

}  // namespace

bool checkOutputFiles(const Options& options, std::string& error) {
    for (auto [option, path] : {std::pair{"--report", &options.report}, std::pair{"--screenshot", &options.screenshot}}) {
        std::string why;
        if (*path && !writable(**path, why)) {
            error = std::string("cannot write ") + option + " " + **path + ": " + why;
            return false;
        }
    }
    return true;
}

std::unique_ptr<eng::World> bootWorld(const Options& options) {
    eng::WorldOptions wo;
    wo.seed = options.seed;
    wo.echoLog = true;
    auto world = std::make_unique<eng::World>(wo);
    world->log().setEcho(true, eng::LogLevel::Warning);

    auto& app = world->app();
    app.framesDrawn = !options.headless;
    app.persistentDataPath = eng::Application::resolveDataDir(options.dataDir);
    if (options.sweep) {
        // Sweep fights start from a fresh store each and leave the player's progress alone.
        world->setPrefs(std::make_unique<eng::MemoryPrefs>());
    } else {
        // The store makes the folder (durably) and names the cause when it cannot be used.
        world->setPrefs(eng::openSqlitePrefs(app.persistentDataPath / "prefs.db", world->log()));
    }
    world->resources().setTextRoot(findContentDir() / "resources");
    yb::DesktopSettings::applyVolumes(*world);

    if (options.missionsUrl) yb::DataSettings::setMissionsUrl(*world, *options.missionsUrl);
    setClock(*world, options);
    if (options.downloadTimeout) yb::DataSettings::setRequestTimeout(*world, *options.downloadTimeout);
    if (options.ads) eng::applyAdScripts(eng::PlatformServices::of(*world), *options.ads);
    if (options.language) yb::Languages::store(*world, *options.language);
    yb::content::registerScenes(*world);
    return world;
}

std::unique_ptr<PreparedRun> prepareRun(const Options& options, int& exitCode) {
    auto run = std::make_unique<PreparedRun>();
    std::string error;
    if (options.uiScript) {
        run->script = UiScript::load(*options.uiScript, error);
        if (!run->script) {
            std::fprintf(stderr, "yard-brawler: %s\n", error.c_str());
            exitCode = 2;
            return nullptr;
        }
    }
    run->world = bootWorld(options);
    // After the boot, which makes the data folder a report may be asked to go into.
    if (!checkOutputFiles(options, error)) {
        std::fprintf(stderr, "yard-brawler: %s\n", error.c_str());
        exitCode = 1;
        return nullptr;
    }
    startFirstScene(*run->world, options);
    if (options.autoplay) run->bot = std::make_unique<AutoplayBot>(*run->world);
    return run;
}

void startFirstScene(eng::World& world, const Options& options) {
    if (!options.mission) {
        world.scenes().loadScene(0);
        return;
    }
    // Straight into a fight: the choice a level selection would make, then "Game", whose
    // scene carries the same long-lived managers start-up leaves behind.
    auto& hub = yb::GameController::Instance(world);
    hub.SelectedMission = *options.mission;
    hub.SelectedLevel = *options.level;
    world.scenes().loadScene("Game");
}

}  // namespace app
