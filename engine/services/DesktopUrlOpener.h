#pragma once
// DesktopUrlOpener: hands web addresses to the desktop's opener program, started directly
// (no shell), with the address as its one argument.
#include <sys/types.h>

#include <vector>

#include "engine/services/UrlOpener.h"

namespace eng {

class Log;

class DesktopUrlOpener : public UrlOpener {
public:
    static constexpr const char* Opener = "xdg-open";

    explicit DesktopUrlOpener(Log& log) : log_(log) {}
    ~DesktopUrlOpener() override;
    bool open(const std::string& url) override;

private:
    void reapFinished();

    Log& log_;
    std::vector<pid_t> children_;
};

}  // namespace eng
