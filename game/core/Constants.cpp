/*
 * Player switches go straight to the preferences store, while the application settings are built
 * once per world and then served from world state. The music and sound switches are stored
 * inverted: 0, which is also what a missing key reads as, means on.
 */
#include "game/core/Constants.h"

namespace yb {

namespace {
struct SettingsSlot {
    bool ready = false;
    AppSettings values;
};
}  // namespace

// The first call fills the slot. Later calls return the same object by reference, so a field
// changed by a caller keeps its new value.
AppSettings& Constants::settings(eng::World& world) {
    auto& slot = world.state<SettingsSlot>();
    if (!slot.ready) {
        const auto& app = world.app();
        slot.values.GAME_NAME = app.productName;
        slot.values.RATE_US_LINK = std::string(StorePageBase) + app.identifier;
        slot.values.MORE_GAMES_LINK = DefaultMoreGamesLink;
        slot.values.PRIVACY_POLICY = DefaultPrivacyPolicy;
        slot.values.HOT_GAME_LINK1 = DefaultHotGameA;
        slot.values.HOT_GAME_LINK2 = DefaultHotGameB;
        slot.values.HOT_GAME_LINK3 = DefaultHotGameC;
        slot.values.PROMO_WEAPONS_LINK = DefaultPromoWeapons;
        slot.values.PROMO_DAILY_LINK = DefaultPromoDaily;
        slot.values.PROMO_ACHIEVEMENTS_LINK = DefaultPromoAchievements;
        slot.ready = true;
    }
    return slot.values;
}

bool Constants::isMusicOn(eng::World& world) { return world.prefs().getInt("music", 0) == 0; }
// Pass 0 to switch music on and any other value to switch it off; setSound works the same way.
void Constants::setMusic(eng::World& world, int32_t v) { world.prefs().setInt("music", v); }
bool Constants::isSoundOn(eng::World& world) { return world.prefs().getInt("sound", 0) == 0; }
void Constants::setSound(eng::World& world, int32_t v) { world.prefs().setInt("sound", v); }
float Constants::getSensitivity(eng::World& world) { return world.prefs().getFloat("sensitivity", 1.0f); }
void Constants::setSensitivity(eng::World& world, float v) { world.prefs().setFloat("sensitivity", v); }
bool Constants::isTutorialCompleted(eng::World& world) { return world.prefs().getInt("tutorialCompleted", 0) != 0; }
void Constants::setTutorialComplete(eng::World& world) { world.prefs().setInt("tutorialCompleted", 1); }
// A store without this key reads as step 1, not 0.
int32_t Constants::GetCurrentTutorialStep(eng::World& world) { return world.prefs().getInt("tutorialStep", 1); }
void Constants::SetCurrentTutorialStep(eng::World& world, int32_t step) { world.prefs().setInt("tutorialStep", step); }

}  // namespace yb
