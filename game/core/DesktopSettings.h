#pragma once
// DesktopSettings: what a desktop player sets beside the game's own switches, kept in the
// preferences store: music and effects volume, full screen, the window's size, and the key of
// each fight action. Every accessor reads or writes the store; `revision` counts the changes of
// a run, so the window can pick up a full-screen change made in a menu.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/input/KeyCode.h"

namespace yb {

// The fight's actions that have a key of their own.
enum class FightAction : uint8_t { Left, Right, Up, Down, Punch, Kick, Block, Jump, PowerPunch, Pause, Count };

class DesktopSettings {
public:
    static constexpr const char* MusicVolumeKey = "MusicVolume";
    static constexpr const char* SfxVolumeKey = "SfxVolume";
    static constexpr const char* FullScreenKey = "FullScreen";
    static constexpr const char* WindowWidthKey = "WindowWidth";
    static constexpr const char* WindowHeightKey = "WindowHeight";
    static constexpr float DefaultVolume = 1.0f;
    static constexpr int ActionCount = static_cast<int>(FightAction::Count);

    static float musicVolume(eng::World& world);
    static void setMusicVolume(eng::World& world, float volume);
    static float sfxVolume(eng::World& world);
    static void setSfxVolume(eng::World& world, float volume);
    static bool fullScreen(eng::World& world);
    static void setFullScreen(eng::World& world, bool on);
    // The window size the player left the game at; 0 x 0 when none is stored.
    static int windowWidth(eng::World& world);
    static int windowHeight(eng::World& world);
    static void setWindowSize(eng::World& world, int width, int height);

    // The key of an action: the stored one, else the default of the controls table.
    static eng::KeyCode key(eng::World& world, FightAction action);
    static eng::KeyCode defaultKey(FightAction action);
    // Binds `key` to `action`; the action that had that key takes the old key of `action`, so
    // no key drives two actions. False (nothing stored) for keys the game keeps for itself
    // (Escape, Return, F11, the mouse and pad buttons) and for keys it cannot name.
    static bool setKey(eng::World& world, FightAction action, eng::KeyCode key);
    static void resetKeys(eng::World& world);

    static const char* actionName(FightAction action);  // "Punch", "Power punch", ...
    static std::string keyName(eng::KeyCode key);        // "Z", "Space", "Left arrow"; "" for none

    // Sets the audio mixer's music and effects volumes from the store.
    static void applyVolumes(eng::World& world);
    // Changes of this run so far (0 before any).
    static uint32_t revision(eng::World& world);

private:
    static std::string keyPrefsKey(FightAction action);
    static void changed(eng::World& world);
};

}  // namespace yb
