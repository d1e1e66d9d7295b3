#include "game/retention/RetentionServices.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventManager.h"
#include "game/core/Timeline.h"

namespace yb {

void RetentionServices::updateStoreUI(eng::World& world) { EventManager::events(world).UIUpdate.raise(); }

void RetentionServices::playClick(eng::World&) {}
void RetentionServices::playClaimSound(eng::World&) {}
void RetentionServices::setScreen(eng::World&, int) {}
void RetentionServices::reportScreen(eng::World&, std::string_view, std::string_view) {}

void RetentionServices::showToast(eng::World& world, std::string_view text) {
    world.log().info(text);
    Timeline::of(world).add(text);
}

}  // namespace yb

namespace yb {

void RetentionServices::showRewardPopup(eng::World&, eng::GameObject* popup, const std::string& picture, int, int,
                                        int amount) {
    if (!popup) return;
    std::vector<eng::Image*> images;
    popup->getComponentsInChildren(images, true);
    for (eng::Image* img : images)
        if (img->gameObject().name() == "Reward") img->sprite = picture;
    std::vector<eng::Text*> texts;
    popup->getComponentsInChildren(texts, true);
    for (eng::Text* t : texts)
        if (t->gameObject().name() == "RewardCount") t->text = std::to_string(amount);
    popup->setActive(true);
}

}  // namespace yb
