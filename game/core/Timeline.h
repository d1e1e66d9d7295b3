#pragma once
// Timeline: the match report of a run. Game code adds a line for each thing a spectator would
// note (scene loads, screens, waves, hits, knock-downs, deaths, rewards, progress); the headless
// runner prints it and digests it. Lines carry game time only, never wall-clock figures.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"

namespace yb {

class Timeline {
public:
    explicit Timeline(eng::World& world) : world_(world) {}
    static Timeline& of(eng::World& world) { return world.state<Timeline>(); }

    // Adds "[t] text" with the game time in seconds; passed to the sink when one is set.
    void add(std::string_view text);
    // Counters for the run's report ("hits_dealt", "blocks", ...).
    void count(std::string_view counter, int64_t by = 1);
    int64_t counter(std::string_view counter) const;
    const std::vector<std::pair<std::string, int64_t>>& counters() const { return counters_; }

    void setSink(std::function<void(const std::string&)> sink) { sink_ = std::move(sink); }
    void setEnabled(bool on) { enabled_ = on; }
    bool enabled() const { return enabled_; }
    const std::vector<std::string>& lines() const { return lines_; }
    // 64-bit FNV-1a over every line, as 16 hex digits.
    std::string digest() const;

private:
    eng::World& world_;
    bool enabled_ = true;
    std::vector<std::string> lines_;
    std::vector<std::pair<std::string, int64_t>> counters_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace yb
