/*
 * Turns the string carried by an icon click into one of three links from the settings and opens it
 * through the platform's URL service.
 */
#include "game/retention/RateMeItem.h"

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "game/core/Constants.h"

namespace yb {

void RateMeItem::registerCalls() { bindString("IconClicked", &RateMeItem::IconClicked); }

void RateMeItem::IconClicked(const std::string& val) {
    const AppSettings& s = Constants::settings(world());
    // Points into the settings; null means no match, and no open call.
    const std::string* link = val == "1" ? &s.HOT_GAME_LINK1 : val == "2" ? &s.HOT_GAME_LINK2 : val == "3" ? &s.HOT_GAME_LINK3 : nullptr;
    if (link) eng::PlatformServices::of(world()).urls->open(*link);
}

}  // namespace yb
