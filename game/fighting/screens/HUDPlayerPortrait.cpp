/*
 * Copies the stored portrait name into the image once at start; an empty name keeps the sprite
 * already set.
 */
#include "game/fighting/screens/HUDPlayerPortrait.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/fighting/player/GlobalPlayerData.h"

namespace yb {

void HUDPlayerPortrait::start() {
    eng::Image* image = playerPortrait.get();
    const std::string& portrait = GlobalPlayerData::of(world()).PlayerHUDPortrait;
    if (image && !portrait.empty()) image->sprite = portrait;
}

}  // namespace yb
