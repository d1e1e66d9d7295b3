#pragma once
// DataSettings: where start-up fetches its files from, and the limits of those downloads. The
// content sets the defaults; the command line's --missions-url replaces the missions address.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/services/WebRequest.h"

namespace yb {

class DataSettings {
public:
    static DataSettings& of(eng::World& world) { return world.state<DataSettings>(); }
    // The command line's choices; they win over the content defaults whenever those are set later.
    static void setMissionsUrl(eng::World& world, std::string url);
    static void setRequestTimeout(eng::World& world, double seconds);

    // The hosted missions file ("Missions.txt"); "" skips the download and reads the shipped copy.
    const std::string& missionsUrl() const { return hasOverride_ ? override_ : defaultMissionsUrl; }

    std::string defaultMissionsUrl;
    // The list-driven downloader's files and their addresses, position by position.
    std::vector<std::string> startupFiles;
    std::vector<std::string> startupUrls;
    eng::WebRequestLimits limits;  // the content's
    // The limits every start-up download runs with.
    eng::WebRequestLimits requestLimits() const;
    bool contentLoaded = false;  // the content defaults have been read

private:
    std::string override_;
    bool hasOverride_ = false;
    double timeoutOverride_ = 0.0;  // seconds; 0 none
};

}  // namespace yb
