/*
 * Turns the wave tables into the fight's stages, and also builds the player's spawn markers and
 * the walk-on hint. loadWaves reads the data into a WavesTable, filling gaps with defaults, and
 * buildWaveSystems makes one object per stage from it. The selected stage is filled with gates,
 * enemies and pick-ups at once, while the others carry a StageEnemies component that does the same
 * work when it wakes. Wave specs and the wave system's own waves are matched by index throughout,
 * so both lists must keep the same order. The spawn markers come from the same table.
 */
#include "content/waves/WaveSystems.h"
#include "content/waves/StageEnemies.h"

#include <string>

#include "content/fighters/EnemyFighter.h"
#include "content/fighters/PlayerDataReader.h"
#include "content/waves/GateLook.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderShape.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/waves/EnemyWaveSystem.h"
#include "game/fighting/waves/EnemyWaveSystemManager.h"
#include "game/fighting/screens/HandPointer.h"
#include "game/fighting/player/PlayerSpawnPoint.h"

namespace yb::content {

namespace {

constexpr const char* WavesFile = "waves.json";
constexpr const char* MissionWavesFile = "waves_mission_";  // + the mission's number + ".json"
constexpr const char* DefaultPlayer = "Player";
constexpr const char* FirstEnemy = "EnemyThug";
// The alpha equals GateLook::ClosedAlpha, so a closed gate starts at its resting opacity and does
// not fade in.
const eng::Vec4 GateColor{0.95f, 0.85f, 0.3f, 0.35f};

using R = PlayerDataReader;

// The zero-based index supplies the fallbacks: index 0 gives "Wave 1" with its gate at x = -12,
// index 2 gives "Wave 3" at -36. At this spacing the fourth gate, at -48, is the last one before
// ArenaEndX at -54.
WaveSpec readWave(const ZRMap& m, int index) {
    WaveSpec w;
    w.WaveName = R::text(m, "WaveName", "Wave " + std::to_string(index + 1));
    w.gateX = R::num(m, "gateX", -12.0f * static_cast<float>(index + 1));
    for (const ZRMapRef& e : R::maps(m, "enemies")) {
        WaveEnemySpec enemy;
        enemy.model = R::text(*e, "model", FirstEnemy);
        // An enemy without a position stands 6 m on the start side of its gate: for a gate at -12
        // that is x = -6. It has to use gateX, so the gate is read first.
        enemy.position = R::vec3(*e, "position", eng::Vec3(w.gateX + 6.0f, 0.0f, 0.0f));
        w.enemies.push_back(enemy);
    }
    return w;
}

// Each setting is read with the struct's own default as its fallback, so a missing key leaves that
// default in place. The stage number comes from the caller, not from the data.
StageWavesSpec readStage(const ZRMap& m, int stage) {
    StageWavesSpec s;
    s.stage = stage;
    s.MaxAttackers = R::integer(m, "MaxAttackers", s.MaxAttackers);
    s.activateSlowMotionOnLastHit = R::flag(m, "activateSlowMotionOnLastHit", s.activateSlowMotionOnLastHit);
    s.effectDuration = R::num(m, "effectDuration", s.effectDuration);
    s.healthScale = R::num(m, "healthScale", s.healthScale);
    s.damageScale = R::num(m, "damageScale", s.damageScale);
    s.speedScale = R::num(m, "speedScale", s.speedScale);
    s.attackIntervalScale = R::num(m, "attackIntervalScale", s.attackIntervalScale);
    s.defendChanceBonus = R::num(m, "defendChanceBonus", s.defendChanceBonus);
    for (const ZRMapRef& p : R::maps(m, "pickups"))
        s.pickups.push_back({R::text(*p, "template", ""), R::vec3(*p, "position", eng::Vec3(0.0f))});
    s.playerStart = R::vec3(m, "playerStart", s.playerStart);
    int index = 0;
    for (const ZRMapRef& w : R::maps(m, "waves")) s.waves.push_back(readWave(*w, index++));
    return s;
}

// A stage the data lacks still plays: two thugs before one gate.
StageWavesSpec builtInStage(int stage) {
    StageWavesSpec s;
    s.stage = stage;
    WaveSpec w;
    w.WaveName = "Wave 1";
    w.gateX = -12.0f;
    // Both stand between the default player start at x = 0 and the gate at -12, one on either side
    // of z = 0.
    w.enemies = {{FirstEnemy, {-6.0f, 0.0f, -1.0f}}, {FirstEnemy, {-7.0f, 0.0f, 1.0f}}};
    s.waves.push_back(w);
    return s;
}

std::vector<float> readScales(const ZRMap& m, const char* key) {
    std::vector<float> out;
    if (auto list = m.GetList<ZRValue>(key))
        for (const ZRValue& v : *list) {
            // A number in the table may be held as any of these three types, so each is tried in
            // turn; an entry of another type is left out.
            if (auto* f = v.get<double>()) out.push_back(static_cast<float>(*f));
            else if (auto* g = v.get<float>()) out.push_back(*g);
            else if (auto* i = v.get<int32_t>()) out.push_back(static_cast<float>(*i));
        }
    // The result is never empty, which missionScale relies on when it takes the first or last
    // entry.
    if (out.empty()) out.push_back(1.0f);
    return out;
}

// Missions count from 1 and the list from 0; a mission past the end reuses the last scale. With
// {1.0, 1.3, 1.6}, mission 2 gives 1.3 and mission 5 gives 1.6, while 0 or less gives the first.
float missionScale(const std::vector<float>& scales, int mission) {
    if (mission < 1) return scales.front();
    return scales[static_cast<size_t>(std::min<int>(mission, static_cast<int>(scales.size())) - 1)];
}

eng::BoxCollider* buildGate(eng::World& world, eng::GameObject& parent, const WaveSpec& wave, const eng::Vec3& size) {
    eng::GameObject* go = world.createObject(wave.WaveName + " Gate", &parent);
    go->setLayer(eng::Physics::DefaultLayer);  // holds bodies back, but is no wall to the walk probes
    // Raised by half its height so that the gate's foot is at y = 0: a height of 4 puts the centre
    // at 2.
    go->transform().setPosition({wave.gateX, size.y * 0.5f, 0.0f});
    auto* box = go->addComponent<eng::BoxCollider>();
    box->setSize(size);
    // Takes its size from the collider, so the barrier on show matches the one that blocks.
    auto* shape = go->addComponent<eng::RenderShape>(eng::PrimitiveShape::Box, box->size(), GateColor);
    shape->unlit = true;
    auto* look = go->addComponent<GateLook>();
    look->gate = box;
    look->barrier = shape;
    go->setActive(false);
    return box;
}

// Returns null when the template yields no object, and the caller then leaves that enemy out of
// the wave's list. A unit without an EnemyAI is still placed, but untuned.
eng::GameObject* placeEnemy(eng::World& world, eng::GameObject& parent, const WaveEnemySpec& e, const EnemyTuning& t) {
    eng::GameObject* go = world.resources().instantiate(e.model, e.position, eng::math::identity(), &parent);
    if (!go) return nullptr;
    go->transform().setPosition(e.position);
    if (auto* ai = go->getComponent<EnemyAI>()) tuneEnemy(*ai, t);
    go->setActive(false);
    return go;
}

// Gives each wave its gate and its enemies, inactive at their spawn positions, and lays out the
// stage's pick-ups.
void fillStage(eng::World& world, EnemyWaveSystem& waves, const std::vector<WaveSpec>& specs, const eng::Vec3& gateSize,
               const std::vector<StagePickupSpec>& pickups, const EnemyTuning& tuning) {
    {
        // The inner block ends this batch before the one for enemies and pick-ups begins. Both
        // loops stop at the shorter of the two lists, so a spec without a matching wave is
        // ignored.
        eng::World::BuildBatch gates(world);
        for (size_t i = 0; i < specs.size() && i < waves.EnemyWaves.size(); ++i)
            waves.EnemyWaves[i].AreaCollider = buildGate(world, waves.gameObject(), specs[i], gateSize);
    }
    // Enemies are appended to the wave's list, so running this twice for one stage would double
    // them; StageEnemies guards against that with its filled flag.
    eng::World::BuildBatch batch(world);
    for (size_t i = 0; i < specs.size() && i < waves.EnemyWaves.size(); ++i)
        for (const WaveEnemySpec& e : specs[i].enemies)
            if (eng::GameObject* enemy = placeEnemy(world, waves.gameObject(), e, tuning))
                waves.EnemyWaves[i].EnemyList.push_back(enemy);
    for (const StagePickupSpec& p : pickups)
        if (world.resources().hasTemplate(p.templateName))
            world.resources().instantiate(p.templateName, p.position, eng::math::identity(), &waves.gameObject());
}

EnemyWaveSystem* buildStage(eng::World& world, eng::GameObject& parent, const StageWavesSpec& s, const WavesTable& t,
                            int mission, bool selected) {
    eng::GameObject* go = world.createObject("Stage " + std::to_string(s.stage), &parent);
    // Ahead of the wave system, so that its enemies are there when the wave system wakes.
    StageEnemies* later = selected ? nullptr : go->addComponent<StageEnemies>();
    auto* waves = go->addComponent<EnemyWaveSystem>();
    waves->MaxAttackers = s.MaxAttackers;
    waves->activateSlowMotionOnLastHit = s.activateSlowMotionOnLastHit;
    waves->effectDuration = s.effectDuration;
    // Only health and damage combine the stage's scale with the mission's: 1.5 for the stage and
    // 1.2 for the mission give 1.8. Speed, attack interval and defence bonus come from the stage
    // alone.
    EnemyTuning tuning;
    tuning.health = s.healthScale * missionScale(t.missionHealthScale, mission);
    tuning.damage = s.damageScale * missionScale(t.missionDamageScale, mission);
    tuning.speed = s.speedScale;
    tuning.attackInterval = s.attackIntervalScale;
    tuning.defendChanceBonus = s.defendChanceBonus;
    // Makes one named wave per spec, still without gate or enemies, because fillStage looks up its
    // target by the same index and adds no waves itself.
    for (const WaveSpec& spec : s.waves) {
        EnemyWave wave;
        wave.WaveName = spec.WaveName;
        waves->EnemyWaves.push_back(wave);
    }
    const eng::Vec3 gateSize{t.gateWidth, t.gateHeight, t.gateDepth};
    // The deferred stage keeps its own copies of the specs and pick-ups, since the table may be a
    // temporary that is gone by the time the stage wakes.
    if (later) {
        later->waves = waves;
        later->specs = s.waves;
        later->gateSize = gateSize;
        later->pickups = s.pickups;
        later->tuning = tuning;
    } else {
        fillStage(world, *waves, s.waves, gateSize, s.pickups, tuning);
    }
    go->setActive(false);
    return waves;
}

}  // namespace

void StageEnemies::awake() { fill(); }

// Without a wave system it returns with filled still false, so a later call can do the work. The
// flag is set before fillStage runs, so a call made during the filling returns at once.
void StageEnemies::fill() {
    EnemyWaveSystem* target = waves.get();
    if (filled || !target) return;
    filled = true;
    fillStage(world(), *target, specs, gateSize, pickups, tuning);
}

WavesTable loadWaves(eng::World& world) {
    WavesTable t;
    const ZRMap& table = R::readTable(world, WavesFile);
    // Without an "arena" entry the gates keep the struct's size of 0.6 by 4 by 9.
    if (ZRMapRef arena = table.Item("arena")) {
        t.gateWidth = R::num(*arena, "gateWidth", t.gateWidth);
        t.gateHeight = R::num(*arena, "gateHeight", t.gateHeight);
        t.gateDepth = R::num(*arena, "gateDepth", t.gateDepth);
    }
    t.missionHealthScale = readScales(table, "missionHealthScale");
    t.missionDamageScale = readScales(table, "missionDamageScale");
    std::vector<ZRMapRef> stages = R::maps(table, "stages");
    const GameController* hub = GameController::existing(world);
    const int mission = hub ? hub->SelectedMission : 1;
    // Each mission's stages are a file of their own, so a fight decodes only the one it plays.
    if (mission >= 1) {
        const std::string file = MissionWavesFile + std::to_string(mission) + ".json";
        // The shared stages give way only when the mission's file really has some; otherwise they
        // stay, along with their mission scales. On replacement both lists become a single 1.0,
        // which missionScale returns for any mission, so toughness is not applied twice.
        if (std::vector<ZRMapRef> own = R::maps(R::readTable(world, file), "stages"); !own.empty()) {
            stages = std::move(own);
            t.missionHealthScale = t.missionDamageScale = {1.0f};  // authored per mission already
        }
    }
    // Yields exactly StageCount stages, numbered by position: with 20 in the data, 21 and 22 are
    // built in, and entries past 22 are dropped. A stage that lists no waves is replaced whole,
    // its pick-ups and player start included.
    for (int i = 0; i < StageCount; ++i) {
        if (i < static_cast<int>(stages.size())) t.stages.push_back(readStage(*stages[static_cast<size_t>(i)], i + 1));
        else t.stages.push_back(builtInStage(i + 1));
        if (t.stages.back().waves.empty()) t.stages.back() = builtInStage(i + 1);
    }
    return t;
}

// Loads the table afresh. When the spawn point is wanted too, loading once and passing the table
// to both builders saves a second read.
EnemyWaveSystemManager& buildWaveSystems(eng::World& world, eng::GameObject* parent) {
    return buildWaveSystems(world, loadWaves(world), parent);
}

EnemyWaveSystemManager& buildWaveSystems(eng::World& world, const WavesTable& table, eng::GameObject* parent) {
    eng::World::BuildBatch batch(world);
    GameController* hub = GameController::existing(world);
    const int mission = hub ? hub->SelectedMission : 1;
    const int level = hub ? hub->SelectedLevel : 1;
    eng::GameObject* root = world.createObject("EnemyWaveSystems", parent);
    auto* manager = root->addComponent<EnemyWaveSystemManager>();
    // The manager's list follows stage order, so level n is at index n - 1. If the selected level
    // matches no stage, each one is left to fill itself later.
    for (const StageWavesSpec& s : table.stages)
        manager->levelEnemyWaveSystem.push_back(buildStage(world, *root, s, table, mission, s.stage == level));
    return *manager;
}

PlayerSpawnPoint& buildPlayerSpawnPoint(eng::World& world, eng::GameObject* parent) {
    return buildPlayerSpawnPoint(world, loadWaves(world), parent);
}

PlayerSpawnPoint& buildPlayerSpawnPoint(eng::World& world, const WavesTable& table, eng::GameObject* parent) {
    eng::World::BuildBatch batch(world);
    eng::GameObject* go = world.createObject("PlayerSpawnPoint", parent);
    auto* spawn = go->addComponent<PlayerSpawnPoint>();
    // If the template is not there, the spawn point keeps its own initial value.
    if (world.resources().hasTemplate(DefaultPlayer)) spawn->defaultPlayerTemplate = {DefaultPlayer};
    // One marker per stage in table order, so playerPos lines up with the manager's list of wave
    // systems.
    for (const StageWavesSpec& s : table.stages) {
        eng::GameObject* marker = world.createObject("SpawnPos " + std::to_string(s.stage), go);
        marker->transform().setPosition(s.playerStart);
        spawn->playerPos.push_back(marker);
    }
    return *spawn;
}

HandPointer& buildHandPointer(eng::World& world, eng::GameObject& canvas) {
    eng::World::BuildBatch batch(world);
    eng::GameObject* go = world.createObject("HandPointer", &canvas);
    auto* rect = go->addComponent<eng::RectTransform>();
    // With anchors and pivot all on the right edge, the offset of -40 is the gap between the
    // picture's right side and the canvas edge. At 140 wide it reaches from 40 to 180 units in.
    rect->setAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    rect->pivot = {1.0f, 0.5f};
    rect->anchoredPosition = {-40.0f, 60.0f};
    rect->sizeDelta = {140.0f, 110.0f};
    auto* image = go->addComponent<eng::Image>();
    image->sprite = "HandPointer";
    image->raycastTarget = false;
    auto* hand = go->addComponent<HandPointer>();
    hand->sprite = image;
    hand->sfx = "HandPointer";
    // A pulse: quickly in, held, then out.
    hand->alphaCurve = {{0.0f, 0.0f}, {0.2f, 1.0f}, {0.7f, 1.0f}, {1.0f, 0.0f}};
    return *hand;
}

}  // namespace yb::content
