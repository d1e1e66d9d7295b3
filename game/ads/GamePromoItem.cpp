/*
 * Puts a catalogue entry on a button's picture and caption, and on a press records the link in the
 * Timeline before opening it.
 */
#include "game/ads/GamePromoItem.h"

#include "engine/core/World.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Timeline.h"

namespace yb {

void GamePromoItem::registerCalls() { bind("Clicked", &GamePromoItem::Clicked); }

void GamePromoItem::SetInitials(const GameIcons& iconRef) {
    // The entry is copied, so a later change to the catalogue does not alter this button.
    gameIconRef = iconRef;
    if (eng::Image* image = iconImage.get()) image->sprite = iconRef.icon;
    if (eng::Text* text = caption.get()) text->text = iconRef.name;
}

void GamePromoItem::Clicked() {
    if (!gameIconRef || gameIconRef->urlLink.empty()) return;
    Timeline::of(world()).add("link opened: " + gameIconRef->urlLink);
    eng::PlatformServices::of(world()).urls->open(gameIconRef->urlLink);
}

}  // namespace yb
