/*
 * Starts the desktop's opener as a child process for each accepted address and remembers its pid.
 * Since open never waits, a true result means only that the program started. Finished children are
 * collected on the next open or on destruction.
 */
#include "engine/services/DesktopUrlOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "engine/services/Log.h"

extern char** environ;

namespace eng {

DesktopUrlOpener::~DesktopUrlOpener() { reapFinished(); }

// The opener usually hands over to the browser and ends at once; its exit is collected later.
void DesktopUrlOpener::reapFinished() {
    // waitpid gives 0 while the child still runs, so only those stay listed; collected children
    // and failed lookups are dropped.
    std::erase_if(children_, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

bool DesktopUrlOpener::open(const std::string& url) {
    reapFinished();
    if (!isWebAddress(url)) {
        log_.warning("refusing to open an address that is not http or https: " + url);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // argv needs writable strings, so both are copied into locals that outlive the spawn call.
    std::string program = Opener;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, Opener, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        log_.warning(std::string("could not start ") + Opener + " to open " + url);
        return false;
    }
    children_.push_back(pid);
    log_.info("opening " + url);
    return true;
}

}  // namespace eng
