#pragma once
// The fight scene's waves, from content/data/waves*.json: one wave system per stage (22), each
// with its waves, their enemies at their spawn positions and their gates along the arena, under
// one EnemyWaveSystemManager; the player's spawn point with a position per stage; and the HUD
// hint that tells the player to walk on. The arena runs from the start toward -x: the level's
// floor must cover ArenaStartX .. ArenaEndX and -ArenaHalfDepth .. ArenaHalfDepth.
#include <string>
#include <vector>

#include "content/fighters/EnemyFighter.h"
#include "engine/math/Math.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb {
class EnemyWaveSystemManager;
class PlayerSpawnPoint;
class HandPointer;
}  // namespace yb

namespace yb::content {

inline constexpr float ArenaStartX = 6.0f;     // m, behind the player's start
inline constexpr float ArenaEndX = -54.0f;     // m, past the last gate
inline constexpr float ArenaHalfDepth = 4.5f;  // m either side of z = 0
inline constexpr int StageCount = 22;

struct WaveEnemySpec {
    std::string model;  // enemy unit template
    eng::Vec3 position{0.0f};
};

// Something lying in the yard when the stage starts: a weapon or a health pick-up.
struct StagePickupSpec {
    std::string templateName;
    eng::Vec3 position{0.0f};
};

struct WaveSpec {
    std::string WaveName = "Wave";
    float gateX = 0.0f;
    std::vector<WaveEnemySpec> enemies;
};

struct StageWavesSpec {
    int stage = 1;
    int MaxAttackers = 3;
    bool activateSlowMotionOnLastHit = true;
    float effectDuration = 1.5f;
    float healthScale = 1.0f;
    float damageScale = 1.0f;
    float speedScale = 1.0f;
    float attackIntervalScale = 1.0f;
    float defendChanceBonus = 0.0f;
    eng::Vec3 playerStart{0.0f};
    std::vector<WaveSpec> waves;
    std::vector<StagePickupSpec> pickups;
};

struct WavesTable {
    float gateWidth = 0.6f;
    float gateHeight = 4.0f;
    float gateDepth = 9.0f;
    std::vector<float> missionHealthScale{1.0f};
    std::vector<float> missionDamageScale{1.0f};
    std::vector<StageWavesSpec> stages;  // in stage order, StageCount of them
};

// The table of the data files for the selected mission: the arena from waves.json, the 22
// stages from the mission's own waves_mission_<n>.json (without one, the missions share the
// stages of waves.json, made tougher by its mission scales); a built-in single-wave stage
// stands in for stages the data lacks.
WavesTable loadWaves(eng::World& world);

// Builds every stage's wave system (inactive until the scene controller picks one) under a new
// "EnemyWaveSystems" object below `parent`. Enemies are made tougher for the selected mission.
// The selected stage gets its gates and enemies at once; the others get theirs when they first wake.
yb::EnemyWaveSystemManager& buildWaveSystems(eng::World& world, eng::GameObject* parent = nullptr);
yb::EnemyWaveSystemManager& buildWaveSystems(eng::World& world, const WavesTable& table, eng::GameObject* parent = nullptr);
// The player's spawn point with one marker per stage; it spawns the chosen fighter at once.
yb::PlayerSpawnPoint& buildPlayerSpawnPoint(eng::World& world, eng::GameObject* parent = nullptr);
yb::PlayerSpawnPoint& buildPlayerSpawnPoint(eng::World& world, const WavesTable& table, eng::GameObject* parent = nullptr);

// The "walk on" hint: a pulsing arrow at the right edge of the fight HUD, under `canvas`.
yb::HandPointer& buildHandPointer(eng::World& world, eng::GameObject& canvas);

}  // namespace yb::content
