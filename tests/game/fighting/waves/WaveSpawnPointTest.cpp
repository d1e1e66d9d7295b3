// The player's spawn point: template choice, the stage's position and the drop from above.
#include "engine/physics/Rigidbody.h"
#include "game/core/GameController.h"
#include "game/fighting/effects/CameraFollow.h"
#include "game/fighting/player/GlobalPlayerData.h"
#include "game/fighting/player/PlayerSpawnPoint.h"
#include "support/TestWorld.h"

using namespace yb;
using testing_support::TestWorld;

namespace {

// Checks where the player's spawn point places the fighter, which template it uses and how long a
// drop holds the camera. The helper selects the stage first and then builds the spawn point with
// its markers in one batch; tests reach the fighter through GetPlayerObject. The camera is created
// in SetUp so that its enabled flag can be watched.
class WaveSpawnPoint : public TestWorld {
protected:
    void SetUp() override {
        world().resources().registerTemplate("TestFighter", [](eng::GameObject& root) { root.setTag("Player"); });
        cam = make("GameCamera")->addComponent<CameraFollow>();
    }
    PlayerSpawnPoint* spawnAt(int stage, int markers) {
        GameController::Instance(world()).SelectedLevel = stage;
        eng::World::BuildBatch batch(world());
        eng::GameObject* go = make("PlayerSpawnPoint");
        // Differs from every marker, so a fallback to the spawn point itself can be recognised.
        go->transform().setPosition({2.0f, 0.0f, 0.5f});
        auto* spawn = go->addComponent<PlayerSpawnPoint>();
        spawn->defaultPlayerTemplate = {"TestFighter"};
        for (int i = 0; i < markers; ++i) {
            eng::GameObject* m = make("SpawnPos", go);
            // Markers stand at x -10, -20, -30, so x alone tells which one was used.
            m->transform().setPosition({-10.0f * static_cast<float>(i + 1), 0.0f, 0.0f});
            spawn->playerPos.push_back(m);
        }
        return spawn;
    }
    CameraFollow* cam = nullptr;
};

struct StageCase {
    int stage, markers;
    eng::Vec3 expected;
};

class WaveSpawnPositions : public WaveSpawnPoint, public ::testing::WithParamInterface<StageCase> {};

// Stages count from 1: stage 3 with three markers takes the third, at x -30. With only two markers
// it has none of its own, and the spawn point's position serves.
TEST_P(WaveSpawnPositions, TheStagesMarkerOrTheSpawnPointItself) {
    const StageCase& c = GetParam();
    PlayerSpawnPoint* spawn = spawnAt(c.stage, c.markers);
    ASSERT_NE(spawn->GetPlayerObject(), nullptr);
    EXPECT_EQ(spawn->GetPlayerObject()->transform().position(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(WaveStages, WaveSpawnPositions,
                         ::testing::Values(StageCase{3, 3, {-30.0f, 0.0f, 0.0f}}, StageCase{3, 2, {2.0f, 0.0f, 0.5f}},
                                           StageCase{1, 1, {-10.0f, 0.0f, 0.0f}}));

TEST_F(WaveSpawnPoint, TheChosenFighterWinsOverTheDefault) {
    world().resources().registerTemplate("Chosen", [](eng::GameObject& root) { root.setTag("Player"); });
    GlobalPlayerData::of(world()).Player1Template = {"Chosen"};
    PlayerSpawnPoint* spawn = spawnAt(1, 0);
    EXPECT_EQ(spawn->GetPlayerObject()->name(), "Chosen");
}

TEST_F(WaveSpawnPoint, WithoutAnyTemplateNothingSpawns) {
    // Built without the helper, which would assign a default template.
    auto* spawn = make("PlayerSpawnPoint")->addComponent<PlayerSpawnPoint>();
    EXPECT_EQ(spawn->GetPlayerObject(), nullptr);
    EXPECT_TRUE(logged("Please assign a default player prefab in the  playerSpawnPoint"));
}

// Each drop restarts the two-second pause. The second comes 1 s after the first, so 1.95 s later
// the first pause would be long over, yet the camera must still be off; at 2.05 s it is back on.
TEST_F(WaveSpawnPoint, TheCameraPausesForExactlyTwoSecondsAfterEveryDrop) {
    PlayerSpawnPoint* spawn = spawnAt(1, 1);
    frames(1);
    spawn->SetPlayerAbovePos();
    EXPECT_FLOAT_EQ(spawn->GetPlayerObject()->transform().position().y, 10.0f);
    EXPECT_FALSE(cam->enabled());
    seconds(1.0f);
    spawn->SetPlayerPosAfterDeath();
    spawn->SetPlayerAbovePos();  // a continue drops him again
    // One unit toward +x from the marker at -10.
    EXPECT_FLOAT_EQ(spawn->GetPlayerObject()->transform().position().x, -9.0f);
    seconds(1.95f);
    EXPECT_FALSE(cam->enabled());
    seconds(0.1f);
    EXPECT_TRUE(cam->enabled());
}

}  // namespace
