/*
 * Reaches the store only by call name, so the panel needs no knowledge of its type; with no store
 * set, both calls are skipped. Disabling the panel also hides the congrats object.
 */
#include "game/ui/NotEnoughCoinsUI.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"

namespace yb {

void NotEnoughCoinsUI::registerCalls() {
    bind("OkBtnClicked", &NotEnoughCoinsUI::OkBtnClicked);
    bind("WatchVideo", &NotEnoughCoinsUI::WatchVideo);
}

void NotEnoughCoinsUI::start() {
    if (videoBtn) videoBtn->color = eng::Vec4(1.0f);
}

void NotEnoughCoinsUI::OkBtnClicked() {
    if (eng::Component* s = store.get()) s->call("BackClicked");
}

void NotEnoughCoinsUI::onDisable() {
    if (congrats) congrats->setActive(false);
    if (eng::Component* s = store.get()) s->call("refreshCounts");
}

}  // namespace yb
