/*
 * Sends the game's name and link from the settings to the platform's share service, and shows as a
 * toast whatever text the service answers.
 */
#include "game/retention/Share.h"

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "game/core/Constants.h"
#include "game/retention/RetentionServices.h"

namespace yb {

void Share::registerCalls() { bind("CallToShare", &Share::CallToShare); }

void Share::start() {
    // The fields only mirror the settings; CallToShare reads the settings again and does not send
    // these copies.
    title = Constants::settings(world()).GAME_NAME;
    content = Constants::settings(world()).RATE_US_LINK;
}

void Share::CallShare(eng::World& world, const std::string& handline, const std::string& subject, const std::string& text) {
    world.log().info("share call start");
    const std::string said = eng::PlatformServices::of(world).share->share(handline, subject, text);
    world.log().info("share call end");
    // An empty answer means there is nothing to tell the player.
    if (!said.empty()) RetentionServices::showToast(world, said);
}

void Share::CallToShare() {
    const AppSettings& s = Constants::settings(world());
    title = s.GAME_NAME;
    content = s.RATE_US_LINK;
    CallShare(world(), s.GAME_NAME, "Amazing", s.RATE_US_LINK);
}

}  // namespace yb
