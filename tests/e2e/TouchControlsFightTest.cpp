// The on-screen controls in a real fight on a desktop, used by mouse as a finger: they come up
// on a press, the stick walks the player and the PUNCH button punches.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/fighting/screens/UIManager.h"
#include "game/fighting/enemies/EnemyAI.h"
#include "game/fighting/enemies/EnemyManager.h"
#include "game/fighting/player/UnitState.h"
#include "support/FightWorld.h"

namespace {

using eng::Vec2;

class TouchControlsFight : public testing_support::FightWorld {
protected:
    void SetUp() override {
        FightWorld::SetUp();
        loadFight();
        ASSERT_TRUE(runUntilFightStarts());
        // The enemies stand still far off, so nothing but the controls moves the player.
        for (auto& enemy : yb::EnemyManager::of(world()).getActiveEnemies()) {
            if (!enemy) continue;
            enemy->enableAI = false;
            enemy->transform().setPosition({-40.0f, 0.0f, 0.0f});
        }
    }
    eng::ScriptedInput& script() { return eng::Input::of(world()).scripted(); }
    // The centre of a named element of the touch controls, in screen pixels.
    Vec2 centreOf(const char* name) {
        eng::GameObject* go = world().find(std::string("UI/TouchScreenControls/") + name);
        EXPECT_NE(go, nullptr) << name;
        if (!go) return Vec2(0.0f);
        const auto& input = eng::Input::of(world());
        const auto view = eng::Canvas::viewportFor(eng::CanvasScaleMode::Fit, input.screenWidth(), input.screenHeight());
        return view.canvasToScreen(go->getComponent<eng::RectTransform>()->canvasRect().center());
    }
    void click(Vec2 at) {
        script().pointerTo(at);
        script().mouseDown();
        frames(2);
        script().mouseUp();
        frames(2);
    }
};

TEST_F(TouchControlsFight, AMousePressBringsThemUpAndTheyWalkAndPunch) {
    auto* ui = yb::UIManager::find(world());
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->isShown("TouchScreenControls"));
    click({640.0f, 400.0f});  // on the arena
    ASSERT_TRUE(ui->isShown("TouchScreenControls"));

    eng::GameObject* player = scene()->playerObj.get();
    ASSERT_NE(player, nullptr);
    const eng::Camera* camera = eng::Camera::main(world());
    ASSERT_NE(camera, nullptr);
    const float aspect = 1280.0f / 720.0f;
    const float screenXBefore = camera->worldToViewportPoint(player->transform().position(), aspect).x;
    const eng::Vec3 before = player->transform().position();

    // Drag the stick to the right and hold it there.
    const Vec2 stick = centreOf("Joystick");
    script().pointerTo(stick);
    script().mouseDown();
    frames(2);
    script().pointerTo(stick + Vec2(120.0f, 0.0f));
    seconds(1.0f);
    script().mouseUp();
    frames(2);
    const eng::Vec3 after = player->transform().position();
    EXPECT_GT(glm::length(after - before), 1.0f) << "the player did not walk";
    EXPECT_GT(camera->worldToViewportPoint(after, aspect).x, screenXBefore - 0.02f) << "walked the wrong way";

    const Vec2 punch = centreOf("PUNCH");
    script().pointerTo(punch);
    script().mouseDown();
    bool punched = false;
    for (int i = 0; i < 10 && !punched; ++i) {
        frames(1);
        punched = player->getComponent<yb::UnitState>()->currentState == yb::UNITSTATE::PUNCH;
    }
    script().mouseUp();
    EXPECT_TRUE(punched) << "PUNCH did not punch";
}

}  // namespace
