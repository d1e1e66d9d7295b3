#include "FightBench.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "AutoplayBot.h"
#include "content/Scenes.h"
#include "content/fighters/Pickups.h"
#include "game/core/GameController.h"
#include "game/fighting/pickups/BreakableObject.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/health/HealthSystem.h"
#include "game/level/GameSceneController.h"

namespace bench {

namespace {

constexpr int kMaxLoadingFrames = 60 * 30;  // loading, drop-in and count-down take about 8 s
constexpr float kBandFrontX = 6.0f;         // m: the first gate's stretch of the yard, start side
constexpr float kBandBackX = -10.0f;        // m: just before the first gate
constexpr float kEnemyRowZ[] = {-1.6f, 0.0f, 1.6f, -0.8f, 0.8f};
// Rows of props along the walls first, then toward the lanes: 17 props a row, so the 80 of
// the largest stress stage each get a place of their own.
constexpr float kPropRowZ[] = {-2.6f, 3.0f, -2.0f, 2.4f, -1.4f, 1.8f};
constexpr float kPropSpacing = 0.9f;        // m along x: crates are 0.8 m wide
const char* const kProps[] = {"Crate", "Barrel"};

}  // namespace

FightRig::FightRig(int mission, int level, uint64_t seed) {
    eng::WorldOptions options;
    options.seed = seed;
    world_ = std::make_unique<eng::World>(options);
    world_->app().framesDrawn = false;  // as in the headless runner
    world_->resources().setTextRoot(std::filesystem::path(YB_CONTENT_DIR) / "resources");
    yb::content::registerScenes(*world_);
    auto& hub = yb::GameController::Instance(*world_);
    hub.SelectedMission = mission;
    hub.SelectedLevel = level;
    world_->scenes().loadScene("Game");
    bot_ = std::make_unique<app::AutoplayBot>(*world_);
}

FightRig::~FightRig() {
    bot_.reset();
    world_.reset();
}

bool FightRig::runUntilFightStarts() {
    for (int i = 0; i < kMaxLoadingFrames; ++i) {
        tick();
        auto* scene = world_->findObjectOfType<yb::GameSceneController>();
        if (scene && scene->isGameStarted) return true;
    }
    return false;
}

void FightRig::makeEndless() {
    for (auto* health : world_->findObjectsOfType<yb::HealthSystem>(true)) health->invulnerable = true;
    // Props that never break must not drop an item at every blow either: weapons would pile up
    // on the floor and the frame would grow with the length of the run.
    for (auto* prop : world_->findObjectsOfType<yb::BreakableObject>(true)) {
        prop->destroyOnHit = false;
        prop->spawnItem = {};
    }
    if (auto* scene = world_->findObjectOfType<yb::GameSceneController>()) scene->totalTime = 1e9f;
}

void FightRig::addEnemies(int count, const char* templateName) {
    const int perRow = static_cast<int>(std::size(kEnemyRowZ));
    const int columns = std::max(1, (count + perRow - 1) / perRow);
    for (int i = 0; i < count; ++i) {
        const int column = i / perRow;
        const float x = kBandBackX + (kBandFrontX - kBandBackX) * (static_cast<float>(column) + 0.5f) / static_cast<float>(columns);
        world_->resources().instantiate(templateName, {x, 0.0f, kEnemyRowZ[i % perRow]});
    }
}

void FightRig::addProps(int count) {
    const int perRow = static_cast<int>((kBandFrontX - kBandBackX) / kPropSpacing);
    for (int i = 0; i < count; ++i) {
        const int row = (i / perRow) % static_cast<int>(std::size(kPropRowZ));
        const float x = kBandFrontX - kPropSpacing * static_cast<float>(i % perRow);
        yb::content::placeProp(*world_, kProps[i % 2], {x, 0.0f, kPropRowZ[row]});
    }
}

int FightRig::fighters() { return 1 + static_cast<int>(yb::EnemyManager::of(*world_).getActiveEnemies().size()); }

double FrameTimes::percentileMicros(double p) {
    if (samples_.empty()) return 0.0;
    const size_t k = std::min(samples_.size() - 1, static_cast<size_t>(p * static_cast<double>(samples_.size())));
    std::nth_element(samples_.begin(), samples_.begin() + static_cast<long>(k), samples_.end());
    return samples_[k] * 1e6;
}

}  // namespace bench
