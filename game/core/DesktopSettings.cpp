/*
 * Keeps the desktop player's volumes, window state and key bindings in the preferences store,
 * checking values on the way in and again on the way out. Volume setters write first and then have
 * the mixer reload from the store. Key bindings rest on one table indexed by FightAction, and a
 * key counts as bindable only if it is not reserved and keyName has a name for it. Volume,
 * full-screen and key changes raise a counter in world state that other code can compare with the
 * last value it saw.
 */
#include "game/core/DesktopSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/services/PlayerPrefs.h"

namespace yb {

namespace {

using eng::KeyCode;

// One row of the table below. Changing keyName orphans the bindings players have already stored
// under the old key.
struct ActionInfo {
    const char* name;     // shown in the settings
    const char* keyName;  // suffix of the store key
    KeyCode key;          // the controls table's default
};
// Rows must stand in the order of FightAction, because info() uses the enum value as the index.
// The array size is fixed by ActionCount, so a forgotten row would still compile and leave null
// names at the end.
constexpr std::array<ActionInfo, DesktopSettings::ActionCount> kActions{{
    {"Walk left", "Left", KeyCode::LeftArrow},
    {"Walk right", "Right", KeyCode::RightArrow},
    {"Walk up", "Up", KeyCode::UpArrow},
    {"Walk down", "Down", KeyCode::DownArrow},
    {"Punch", "Punch", KeyCode::Z},
    {"Kick", "Kick", KeyCode::X},
    {"Block", "Block", KeyCode::C},
    {"Jump", "Jump", KeyCode::Space},
    {"Power punch", "PowerPunch", KeyCode::V},
    {"Pause", "Pause", KeyCode::P},
}};

// Lives in world state, so the count starts at 0 for each world and is not saved.
struct Revision {
    uint32_t count = 0;
};

// Out-of-range values are clamped to the last row: FightAction::Count is 10, the last index is 9,
// so it yields the Pause row instead of reading past the table.
const ActionInfo& info(FightAction a) { return kActions[std::min(static_cast<size_t>(a), kActions.size() - 1)]; }

// NaN and infinities become the default 1.0, since clamping would let NaN through. Finite values
// are limited, so 1.7 gives 1.0 and -0.2 gives 0.0.
float clampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : DesktopSettings::DefaultVolume; }

bool inRange(KeyCode k, KeyCode lo, KeyCode hi) {
    return static_cast<int>(k) >= static_cast<int>(lo) && static_cast<int>(k) <= static_cast<int>(hi);
}

// Keys the game keeps for itself: the back key, menu confirmation, the full-screen toggle.
bool reserved(KeyCode k) {
    // The last test reserves each code from Mouse0 upward, so a key code added above that value
    // cannot be bound.
    return k == KeyCode::None || k == KeyCode::Escape || k == KeyCode::Return || k == KeyCode::KeypadEnter ||
           k == KeyCode::F11 || static_cast<int>(k) >= static_cast<int>(KeyCode::Mouse0);
}

}  // namespace

// Punch, for example, is stored under "KeyPunch".
std::string DesktopSettings::keyPrefsKey(FightAction action) { return std::string("Key") + info(action).keyName; }

void DesktopSettings::changed(eng::World& world) { ++world.state<Revision>().count; }
uint32_t DesktopSettings::revision(eng::World& world) { return world.state<Revision>().count; }

float DesktopSettings::musicVolume(eng::World& world) {
    return clampVolume(world.prefs().getFloat(MusicVolumeKey, DefaultVolume));
}
// The order matters: applyVolumes reads the volume back from the store, so the new value has to be
// written before it runs.
void DesktopSettings::setMusicVolume(eng::World& world, float volume) {
    world.prefs().setFloat(MusicVolumeKey, clampVolume(volume));
    applyVolumes(world);
    changed(world);
}
float DesktopSettings::sfxVolume(eng::World& world) {
    return clampVolume(world.prefs().getFloat(SfxVolumeKey, DefaultVolume));
}
void DesktopSettings::setSfxVolume(eng::World& world, float volume) {
    world.prefs().setFloat(SfxVolumeKey, clampVolume(volume));
    applyVolumes(world);
    changed(world);
}

void DesktopSettings::applyVolumes(eng::World& world) {
    auto& audio = eng::AudioSystem::of(world);
    audio.setGroupVolume(eng::AudioGroup::Music, musicVolume(world));
    audio.setGroupVolume(eng::AudioGroup::Effects, sfxVolume(world));
}

// Only a stored 1 means full screen; a missing key or another number reads as windowed.
bool DesktopSettings::fullScreen(eng::World& world) { return world.prefs().getInt(FullScreenKey, 0) == 1; }
// Counted as a change even when the stored value stays, so the window follows a request that
// its current state does not match.
void DesktopSettings::setFullScreen(eng::World& world, bool on) {
    if (fullScreen(world) != on) world.prefs().setInt(FullScreenKey, on ? 1 : 0);
    changed(world);
}

int DesktopSettings::windowWidth(eng::World& world) { return std::max(0, world.prefs().getInt(WindowWidthKey, 0)); }
int DesktopSettings::windowHeight(eng::World& world) { return std::max(0, world.prefs().getInt(WindowHeightKey, 0)); }
// Sizes that are not positive are ignored, so the last usable size survives. An unchanged size is
// not written again, and a new one does not raise the revision.
void DesktopSettings::setWindowSize(eng::World& world, int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (width == windowWidth(world) && height == windowHeight(world)) return;
    world.prefs().setInt(WindowWidthKey, width);
    world.prefs().setInt(WindowHeightKey, height);
}

KeyCode DesktopSettings::defaultKey(FightAction action) { return info(action).key; }

// A missing entry reads as the action's default. The stored number is checked with the same two
// tests as in setKey, so a value that could not be bound there is not returned here either.
KeyCode DesktopSettings::key(eng::World& world, FightAction action) {
    const KeyCode fallback = defaultKey(action);
    const auto stored = static_cast<KeyCode>(world.prefs().getInt(keyPrefsKey(action), static_cast<int>(fallback)));
    // A damaged or foreign value falls back to the default rather than leaving the action keyless.
    return reserved(stored) || keyName(stored).empty() ? fallback : stored;
}

// Swaps keys instead of refusing a taken one. With the defaults, binding Punch to X reads Z as the
// old key, gives Z to Kick and then stores X for Punch.
bool DesktopSettings::setKey(eng::World& world, FightAction action, KeyCode newKey) {
    if (action == FightAction::Count || reserved(newKey) || keyName(newKey).empty()) return false;
    const KeyCode oldKey = key(world, action);
    // Choosing the current key again succeeds without a write and without raising the revision.
    if (oldKey == newKey) return true;
    for (int i = 0; i < ActionCount; ++i) {
        const auto other = static_cast<FightAction>(i);
        if (other != action && key(world, other) == newKey)
            world.prefs().setInt(keyPrefsKey(other), static_cast<int>(oldKey));
    }
    world.prefs().setInt(keyPrefsKey(action), static_cast<int>(newKey));
    changed(world);
    return true;
}

// Deletes the entries instead of storing defaults, so key() falls back to the table. The whole
// reset counts as one change.
void DesktopSettings::resetKeys(eng::World& world) {
    for (int i = 0; i < ActionCount; ++i) world.prefs().deleteKey(keyPrefsKey(static_cast<FightAction>(i)));
    changed(world);
}

const char* DesktopSettings::actionName(FightAction action) { return info(action).name; }

// An empty result also marks the key as unbindable for key() and setKey(), so adding a name here
// makes a key bindable unless it is reserved.
std::string DesktopSettings::keyName(KeyCode k) {
    const int c = static_cast<int>(k);
    if (inRange(k, KeyCode::A, KeyCode::Z)) return std::string(1, static_cast<char>('A' + (c - static_cast<int>(KeyCode::A))));
    // Digit keys carry their character code as value, so the cast alone gives the digit.
    if (inRange(k, KeyCode::Alpha0, KeyCode::Alpha9)) return std::string(1, static_cast<char>(c));
    if (inRange(k, KeyCode::Keypad0, KeyCode::Keypad9))
        return std::string("Keypad ").append(std::to_string(c - static_cast<int>(KeyCode::Keypad0)));
    // The offset from F1 starts at 0, hence the + 1: F5 has offset 4 and gives "F5".
    if (inRange(k, KeyCode::F1, KeyCode::F15))
        return std::string("F").append(std::to_string(c - static_cast<int>(KeyCode::F1) + 1));
    switch (k) {
        case KeyCode::Space: return "Space";
        case KeyCode::Tab: return "Tab";
        case KeyCode::Backspace: return "Backspace";
        case KeyCode::Delete: return "Delete";
        case KeyCode::LeftArrow: return "Left arrow";
        case KeyCode::RightArrow: return "Right arrow";
        case KeyCode::UpArrow: return "Up arrow";
        case KeyCode::DownArrow: return "Down arrow";
        case KeyCode::LeftShift: return "Left Shift";
        case KeyCode::RightShift: return "Right Shift";
        case KeyCode::LeftControl: return "Left Ctrl";
        case KeyCode::RightControl: return "Right Ctrl";
        case KeyCode::LeftAlt: return "Left Alt";
        case KeyCode::RightAlt: return "Right Alt";
        case KeyCode::Comma: return ",";
        case KeyCode::Period: return ".";
        case KeyCode::Slash: return "/";
        case KeyCode::Semicolon: return ";";
        case KeyCode::Quote: return "'";
        case KeyCode::Minus: return "-";
        case KeyCode::Equals: return "=";
        case KeyCode::LeftBracket: return "[";
        case KeyCode::RightBracket: return "]";
        case KeyCode::Backslash: return "\\";
        case KeyCode::BackQuote: return "`";
        default: return "";
    }
}

}  // namespace yb
