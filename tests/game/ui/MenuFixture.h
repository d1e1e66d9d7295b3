#pragma once
// The menu scene "MainMenuNew" in a test World, driven by UI scripts through pointer and key
// events as a player would drive it.
#include <string>

#include "UiScript.h"
#include "content/Scenes.h"
#include "engine/core/World.h"
#include "game/ui/UIScreensHandler.h"
#include "support/TestWorld.h"

namespace menu_tests {

class MenuTest : public testing_support::TestWorld {
protected:
    // Opens the menu with this stored progress ("" for a first run).
    void openMenu(const std::string& progress = "") {
        if (!progress.empty()) world().prefs().setString("unlockedMissions", progress);
        yb::content::registerScenes(world());
        world().scenes().loadScene("MainMenuNew");
        frames(2);
    }
    // Runs the script to its end; returns its output, failing the test when it fails.
    std::string run(const std::string& script) {
        app::UiScript s = app::UiScript::fromText(script);
        for (int frame = 0; frame < MaxFrames && s.step(world()) == app::UiScript::Status::Running; ++frame) frames(1);
        std::string out;
        for (const std::string& line : s.output()) out += line + "\n";
        EXPECT_EQ(s.status(), app::UiScript::Status::Passed) << out;
        return out;
    }
    yb::UIScreensHandler& screens() { return *world().findObjectOfType<yb::UIScreensHandler>(); }
    bool shown(const char* path) { return world().find(path) != nullptr; }

    static constexpr int MaxFrames = 60 * 120;
};

}  // namespace menu_tests
