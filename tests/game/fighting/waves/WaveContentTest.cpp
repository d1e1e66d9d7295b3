// The shipped stages: 22 wave systems built from data, rising with the stage, playable.
#include "tests/game/fighting/EnemyArena.h"
#include "content/effects/FightEffects.h"
#include "content/fighters/EnemyFighter.h"
#include "content/waves/WaveSystems.h"
#include "content/waves/StageEnemies.h"
#include "game/fighting/waves/EnemyWaveSystem.h"
#include "game/fighting/waves/EnemyWaveSystemManager.h"

using namespace yb;
using enemy_test::EnemyArena;

namespace {

class WaveContent : public EnemyArena {
protected:
    void SetUp() override {
        EnemyArena::SetUp();
        content::registerFightEffects(world());
        content::registerEnemyTemplates(world());
    }
    int totalHealth(const EnemyWaveSystem& s) {
        int hp = 0;
        for (const auto& w : s.EnemyWaves)
            for (const auto& e : w.EnemyList) hp += e->getComponent<HealthSystem>()->MaxHp;
        return hp;
    }
};

TEST_F(WaveContent, TwentyTwoStagesRiseInWavesAndToughness) {
    EnemyWaveSystemManager& manager = content::buildWaveSystems(world());
    ASSERT_EQ(manager.levelEnemyWaveSystem.size(), 22u);
    int previousHealth = 0, firstHealth = 0;
    size_t previousWaves = 0;
    for (size_t i = 0; i < manager.levelEnemyWaveSystem.size(); ++i) {
        const EnemyWaveSystem& s = *manager.levelEnemyWaveSystem[i];
        EXPECT_FALSE(s.gameObject().activeSelf());
        // Only the selected stage (the first) has its gates and enemies before it wakes.
        if (auto* later = s.gameObject().getComponent<content::StageEnemies>()) {
            EXPECT_NE(i, 0u);
            EXPECT_TRUE(s.EnemyWaves[0].EnemyList.empty());
            EXPECT_FALSE(s.EnemyWaves[0].AreaCollider);
            later->fill();
        }
        float lastGate = 1.0f;
        for (const auto& w : s.EnemyWaves) {
            EXPECT_GE(w.EnemyList.size(), 1u);
            // From the middle of the mission the crowd outnumbers those who may attack at once.
            if (i >= 10) {
                EXPECT_GT(static_cast<int>(w.EnemyList.size()), s.MaxAttackers) << "stage " << i + 1;
            }
            ASSERT_TRUE(w.AreaCollider);
            const float gateX = w.AreaCollider->transform().position().x;
            EXPECT_LT(gateX, lastGate);  // gates run along the arena toward -x
            EXPECT_GT(gateX, content::ArenaEndX);
            for (const auto& e : w.EnemyList) {
                EXPECT_FALSE(e->activeSelf());
                EXPECT_GT(e->transform().position().x, gateX);  // each wave waits before its gate
            }
            lastGate = gateX;
        }
        EXPECT_GE(s.EnemyWaves.size(), previousWaves);
        EXPECT_GE(totalHealth(s), previousHealth) << "stage " << i + 1;  // small steps may round alike
        if (i == 0) firstHealth = totalHealth(s);
        previousWaves = s.EnemyWaves.size();
        previousHealth = totalHealth(s);
    }
    EXPECT_GE(previousWaves, 4u);
    EXPECT_GT(previousHealth, 5 * firstHealth) << "the last stage holds many times the first";
}

TEST_F(WaveContent, LaterMissionsMakeTheSameStageTougher) {
    const int first = totalHealth(*content::buildWaveSystems(world()).levelEnemyWaveSystem[0]);
    GameController::Instance(world()).SelectedMission = 3;
    const int third = totalHealth(*content::buildWaveSystems(world()).levelEnemyWaveSystem[0]);
    EXPECT_GT(third, first);
}

// Built for one stage and then told to play another, the scene places that stage's enemies as
// it wakes; either way its first wave fights.
class SelectedStage : public WaveContent, public testing::WithParamInterface<int> {};

TEST_P(SelectedStage, WakesAndItsFirstWaveFights) {
    GameController::Instance(world()).SelectedLevel = GetParam();
    EnemyWaveSystemManager& manager = content::buildWaveSystems(world());
    GameController::Instance(world()).SelectedLevel = 5;
    manager.SetWaveSystem();
    frames(2);
    EnemyWaveSystem* stage = manager.current();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->gameObject().name(), "Stage 5");
    EXPECT_TRUE(stage->gameObject().activeInHierarchy());
    EXPECT_FALSE(manager.levelEnemyWaveSystem[0]->gameObject().activeInHierarchy());
    for (const auto& e : stage->EnemyWaves[0].EnemyList) {
        EXPECT_TRUE(e->activeInHierarchy());
        EXPECT_TRUE(e->getComponent<EnemyAI>()->GFX);  // the model came by name
    }
    EXPECT_TRUE(stage->EnemyWaves[0].AreaCollider->gameObject().activeSelf());
    seconds(0.2f);
    EXPECT_EQ(registry().getActiveEnemies().size(), stage->EnemyWaves[0].EnemyList.size());
    int engaged = 0;
    for (const auto& e : registry().getActiveEnemies()) engaged += e->enemyTactic == ENEMYTACTIC::ENGAGE ? 1 : 0;
    EXPECT_EQ(engaged, std::min<int>(stage->MaxAttackers, static_cast<int>(stage->EnemyWaves[0].EnemyList.size())));

    for (auto enemy : std::vector<eng::Ref<eng::GameObject>>(stage->EnemyWaves[0].EnemyList))
        enemy->getComponent<HealthSystem>()->SubstractHealth(1000);
    EXPECT_EQ(stage->currentWave, 1);
    EXPECT_TRUE(stage->EnemyWaves[0].AreaCollider->isTrigger);
}

INSTANTIATE_TEST_SUITE_P(BuiltFor, SelectedStage, testing::Values(5, 1));

}  // namespace
