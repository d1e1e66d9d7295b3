/*
 * Assembles the fight scene by calling the builders of its separate areas in a fixed order.
 * Templates are registered first, then come managers, the scene controller, a floor where the
 * mission needs one, services, waves, the spawn point and the interface. The selected mission in
 * GameController must be set before the build, because it decides here whether a floor is made.
 * The wave table is loaded once and handed to both the wave systems and the spawn point.
 */
#include "content/GameScene.h"

#include "content/ArenaYard.h"
#include "content/audio/FightSounds.h"
#include "content/economy/Catalogues.h"
#include "content/DataContent.h"
#include "content/ads/AdsContent.h"
#include "content/effects/FightCamera.h"
#include "content/effects/FightEffects.h"
#include "content/fighters/EnemyFighter.h"
#include "content/fighters/Pickups.h"
#include "content/fighters/PlayerFighter.h"
#include "content/retention/RetentionManagers.h"
#include "content/screens/FightUI.h"
#include "content/waves/WaveSystems.h"
#include "engine/audio/AudioSource.h"
#include "game/core/EventManager.h"
#include "game/core/GameController.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/economy/StoreManager.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/scene/LevelInit.h"
#include "game/level/GameSceneController.h"
#include "game/level/ScoreManager.h"

namespace yb::content {

namespace {
// Copies of the long-lived managers, as every scene of the game carries them: the copy is
// dropped when start-up already made one, and keeps a direct start into a fight complete.
void buildManagers(eng::World& world) {
    auto& hub = GameController::Instance(world);
    eng::GameObject* managers = world.createObject("Managers");
    managers->addComponent<StoreManager>();
    world.createObject("ScoreManager", managers)->addComponent<ScoreManager>();
    placeRetentionManagers(world);
    placeEconomyCatalogues(world);
    placeAdsAndSound(world);
    world.createObject("EventManager")->addComponent<EventManager>();
    // A level table that the hub already knows is kept, and no second one is made. Without this
    // return, each fight would create another table object and read levels.json into it.
    if (hub.zrGameDataLoader) return;
    auto* table = world.createObject("LevelTable")->addComponent<ZrGameDataLoaderInspector>();
    fillLevelTable(world, *table);
}

void buildServices(eng::World& world) {
    world.createObject("InputManager")->addComponent<InputManager>();
    auto* init = world.createObject("LevelInit")->addComponent<LevelInit>();
    init->playMusic = false;
    buildFightCamera(world);
    buildFightAudioPlayer(world);
}
}  // namespace

// One template name stands for its whole group in each test. Registering "Crate" alone somewhere
// else would therefore make this skip all the other pick-up templates.
void registerFightTemplates(eng::World& world) {
    auto& res = world.resources();
    if (!res.hasTemplate("HitEffect")) registerFightEffects(world);
    if (!res.hasTemplate("Player")) registerPlayerTemplates(world);
    if (!res.hasTemplate("EnemyThug")) registerEnemyTemplates(world);
    if (!res.hasTemplate("Crate")) registerPickupTemplates(world);
    if (!res.hasTemplate("GameCamera")) registerFightCamera(world);
    registerFightUIResources(world);
}

void buildGameScene(eng::World& world) {
    registerFightTemplates(world);
    buildManagers(world);
    eng::GameObject* controller = world.createObject("GameSceneController");
    controller->addComponent<eng::AudioSource>();
    controller->addComponent<GameSceneController>();

    const int mission = GameController::Instance(world).SelectedMission;
    // Mission 1 gets no floor here because its yard scene brings its own. Any other number gets
    // the plain shell with a kill box, in that mission's look or, failing that, the table's first.
    if (mission != 1) {
        const ArenaLayout layout = loadArenaLayout(world);
        buildArenaShell(world, layout, layout.look(mission), true);
    }
    buildServices(world);
    // Both builders below take this same table, so the spawn positions and the waves come from one
    // reading of the data.
    const WavesTable waves = loadWaves(world);
    buildWaveSystems(world, waves);
    buildPlayerSpawnPoint(world, waves);
    buildFightUI(world);
    prepareFightEffects(world);
    world.resources().prepare(PickupEffectTemplate, 1);
}

}  // namespace yb::content
