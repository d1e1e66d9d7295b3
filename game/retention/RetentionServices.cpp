/*
 * Forwards requests from the retention screens to callbacks that another layer has plugged into
 * the world. Each call looks up its hook at that moment, so hooks may be set or replaced at any
 * time. Some calls have a fallback when the hook is empty, and the others do nothing.
 */
#include "game/retention/RetentionServices.h"

#include "engine/input/Input.h"
#include "game/core/EventManager.h"
#include "game/core/Timeline.h"

namespace yb {

namespace {
constexpr eng::KeyCode BackKey = eng::KeyCode::Escape;      // the phone's back button
constexpr eng::KeyCode PadBackKey = eng::joystickButton(1);  // a pad's B
}  // namespace

// The hooks belong to the world's state, not to a global, so callers must pass the world they run
// in.
RetentionServices::Hooks& RetentionServices::hooks(eng::World& world) { return world.state<Hooks>(); }

void RetentionServices::updateStoreUI(eng::World& world) { EventManager::events(world).UIUpdate.raise(); }

void RetentionServices::playClick(eng::World& world) {
    // Calling an empty std::function throws, hence the test here and in the calls below.
    if (auto& f = hooks(world).click) f();
}

void RetentionServices::playClaimSound(eng::World& world) {
    if (auto& f = hooks(world).claimSound) f();
}

void RetentionServices::setScreen(eng::World& world, int id) {
    if (auto& f = hooks(world).setScreen) f(id);
}

void RetentionServices::reportScreen(eng::World& world, std::string_view screenName, std::string_view placement) {
    if (auto& f = hooks(world).reportScreen) f(screenName, placement);
}

void RetentionServices::showToast(eng::World& world, std::string_view text) {
    // The timeline gets the text whether or not a toast can be shown.
    Timeline::of(world).add(text);
    if (auto& f = hooks(world).toast) f(text);
    else world.log().info(text);
}

void RetentionServices::showRewardPopup(eng::World& world, eng::GameObject* popup, const std::string& picture,
                                        int rewardType, int rewardCount) {
    if (!popup) return;
    // Without a hook the pop-up still opens, but with its contents as they were.
    if (auto& f = hooks(world).rewardPopup) f(*popup, picture, rewardType, rewardCount);
    else popup->setActive(true);
}

void RetentionServices::holdBackKey(eng::World& world, eng::Component& overlay, bool hold) {
    if (auto& f = hooks(world).holdBackKey) f(overlay, hold);
}

bool RetentionServices::takeBackKey(eng::World& world) {
    eng::Input& input = eng::Input::of(world);
    // Stops at the first key taken: when Escape answers, the pad's button is not asked and its
    // press stays for another reader.
    return input.takeKeyDown(BackKey) || input.takeKeyDown(PadBackKey);
}

std::vector<eng::GameObject*> RetentionServices::buildColumn(eng::World& world, eng::GameObject* list, int count,
                                                             const eng::Template& entry) {
    auto& f = hooks(world).column;
    // An empty result covers both a missing list and a missing hook, so callers must not count on
    // getting count entries.
    if (!list || !f) return {};
    return f(*list, count, entry);
}

}  // namespace yb
