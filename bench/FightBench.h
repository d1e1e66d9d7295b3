#pragma once
// What the fight benchmarks share: a World booted like the headless runner (in-memory store,
// shipped content), straight into a fight with the autoplay bot, and the helpers that turn it
// into a steady fight that lasts as long as a measurement needs.
#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace app {
class AutoplayBot;
}

namespace bench {

constexpr float kFrameStep = 1.0f / 60.0f;  // the headless runner's frame

class FightRig {
public:
    FightRig(int mission, int level, uint64_t seed = 1);
    ~FightRig();
    eng::World& world() { return *world_; }
    void tick(float frameStep = kFrameStep) { world_->tick(frameStep); }

    // Runs frames until the count-down has started the level clock (false if it never does).
    bool runUntilFightStarts();
    // Nobody loses health and the level clock never runs out: the fight goes on for ever.
    void makeEndless();
    // More enemies of the given template around the player, awake and fighting at once.
    void addEnemies(int count, const char* templateName = "EnemyThug");
    // Breakable props standing in the fighting band.
    void addProps(int count);
    int fighters();  // the player and every active enemy

private:
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<app::AutoplayBot> bot_;
};

// Per-frame wall times gathered by a benchmark loop, summarised as counters.
class FrameTimes {
public:
    void reserve(size_t n) { samples_.reserve(n); }
    void add(double seconds) { samples_.push_back(seconds); }
    double percentileMicros(double p);
    size_t size() const { return samples_.size(); }

private:
    std::vector<double> samples_;
};

}  // namespace bench
