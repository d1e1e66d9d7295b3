/*
 * Connects the retention screens to the rest of the menu and builds the widgets they share.
 * Registration runs once per World: it adds the wheel sounds and the templates, fills the hooks,
 * and has the games service open its views from templates. The hooks hold the World by reference
 * and mostly look up their target on each call, so they can be installed before the menu's objects
 * exist. A list made by scrollingList is later filled through the column hook, which needs the
 * layout component that scrollingList puts on it.
 */
#include "content/retention/RetentionContent.h"

#include "content/audio/SoundSynth.h"
#include "content/menu/MenuWidgets.h"
#include "content/retention/RetentionData.h"
#include "content/retention/RetentionTemplates.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/PlatformServices.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/retention/RetentionServices.h"
#include "game/ui/MenuServices.h"
#include "game/ui/RewardpopupUIController.h"
#include "game/ui/ScrollableUi.h"
#include "game/ui/UIPopUpManager.h"
#include "game/ui/UIScreensHandler.h"

namespace yb::content {

namespace {

using namespace menu;

constexpr float TickSeconds = 0.05f;
constexpr float StopSeconds = 0.6f;
constexpr int ListGap = 14;  // canvas units between list entries

// Kept as state of the World, so each World has its own flag and a new one registers afresh.
struct Registered {
    bool done = false;
};

// Each clip is registered only if its name is still free, so a clip already there under that name
// is kept. The sound is produced by the callback, which fills a buffer of f samples at rate r.
void registerSounds(eng::World& w) {
    auto& audio = eng::AudioSystem::of(w);
    if (!audio.clip(RetentionContent::TickClip))
        audio.registerClip(RetentionContent::TickClip, TickSeconds,
                           [](float* o, size_t f, int r) { SoundSynth::chime(o, f, r, 1320.0f, 0, TickSeconds); });
    if (!audio.clip(RetentionContent::StopClip))
        audio.registerClip(RetentionContent::StopClip, StopSeconds,
                           [](float* o, size_t f, int r) { SoundSynth::chime(o, f, r, 523.0f, 4, 0.12f); });
}

// The retention screens reach the menu's pieces through these.
void installHooks(eng::World& w) {
    // The hooks belong to the World and capture it by reference, so no copy of them may outlive
    // it.
    auto& h = RetentionServices::hooks(w);
    h.click = [&w] { MenuServices::click(w); };
    h.claimSound = [&w] { MenuServices::playClaimSound(w); };
    // The handler is searched for on every call, since it may not exist yet when the hooks are
    // installed; with none in the World the request is dropped.
    h.setScreen = [&w](int id) {
        if (auto* s = w.findObjectOfType<UIScreensHandler>()) s->setScreen(id);
    };
    // With no pop-up manager in the World the message goes to the log, so it is not lost.
    h.toast = [&w](std::string_view text) {
        if (UIPopUpManager* pop = UIPopUpManager::of(w)) pop->NotEnoughText(std::string(text));
        else w.log().info(text);
    };
    h.holdBackKey = [&w](eng::Component& overlay, bool hold) { UIScreensHandler::holdBackKey(w, overlay, hold); };
    // The second argument is not used; only the screen's name is passed on with the request.
    h.reportScreen = [&w](std::string_view name, std::string_view) { MenuServices::requestInterstitial(w, name); };
    // A pop-up without the reward controller is still shown, but picture, type and count are then
    // ignored.
    h.rewardPopup = [](eng::GameObject& popup, const std::string& picture, int type, int count) {
        if (auto* r = popup.getComponent<RewardpopupUIController>()) r->enableAndSet(picture, type, count);
        else popup.setActive(true);
    };
    h.column = [&w](eng::GameObject& list, int count, const eng::Template& entry) {
        std::vector<eng::GameObject*> out;
        auto* layout = list.getComponent<ScrollableUi>();
        if (!layout) return out;
        // The layout call does not return the entries, so they are found by position: with 2
        // children before and a count of 3, indices 2 to 4 are returned. This relies on new
        // entries being appended at the end and made before the call returns. An object without
        // ScrollableUi yields an empty vector.
        const size_t before = list.transform().children().size();
        layout->VerticalScrollar(count, entry);
        const auto& children = list.transform().children();
        for (size_t i = before; i < children.size(); ++i) out.push_back(&children[i]->gameObject());
        return out;
    };
}

void listenForViews(eng::World& w) {
    // Every view other than the leaderboard opens the achievements template, so a new kind of view
    // needs its own case here. Each request makes a new instance.
    eng::PlatformServices::of(w).games->setViewListener([&w](eng::GamesServiceView view) {
        const char* name = view == eng::GamesServiceView::Leaderboard ? RetentionContent::LeaderboardViewTemplate
                                                                       : RetentionContent::AchievementsViewTemplate;
        w.resources().instantiate(name);
    });
}

}  // namespace

void RetentionContent::registerAll(eng::World& world) {
    auto& once = world.state<Registered>();
    if (once.done) return;
    // Set before the work starts, so a nested call during registration returns at once.
    once.done = true;
    registerSounds(world);
    registerRetentionTemplates(world);
    installHooks(world);
    listenForViews(world);
}

std::vector<std::string> RetentionContent::rewardPictures() { return {"CashIcon", "CoinIcon", "HealthKit", "SpinWheel"}; }

eng::GameObject* RetentionContent::rewardPopup(eng::World& world, eng::GameObject* parent) {
    eng::GameObject* go = &panel(world, "RewardPopup", parent, {0.0f, 0.0f}, {420.0f, 300.0f}, CardDark)->gameObject();
    text(world, "Title", go, {0.0f, 100.0f}, {380.0f, 50.0f}, "REWARD COLLECTED", 30, widgets::Gold);
    auto* popup = go->addComponent<RewardpopupUIController>();
    popup->reward = picture(world, "Reward", go, {0.0f, -20.0f}, {140.0f, 140.0f}, "GiftReward");
    // The picture above is only a first filling, as enableAndSet brings the real one. The object
    // starts inactive, ready for the rewardPopup hook to show it.
    popup->endCB = RewardpopupUIController::HideItself;
    go->setActive(false);
    return go;
}

eng::GameObject* RetentionContent::scrollingList(eng::World& world, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
    eng::RectTransform* area = box(world, "ListArea", parent, pos, size);
    // An image with zero alpha draws nothing but gives the whole area a surface for the pointer,
    // so a drag that starts in a gap between entries can still scroll.
    eng::Image* catcher = area->gameObject().addComponent<eng::Image>();
    catcher->color = {0.0f, 0.0f, 0.0f, 0.0f};
    area->gameObject().addComponent<eng::RectMask>();
    auto* scroll = area->gameObject().addComponent<eng::ScrollRect>();
    // The height starts at zero because the number of entries is not known until the list is
    // filled.
    eng::RectTransform* list = box(world, "List", &area->gameObject(), {0.0f, 0.0f}, {size.x, 0.0f});
    list->gameObject().addComponent<ScrollableUi>()->Gap = ListGap;
    scroll->content = list;
    scroll->viewport = area;
    // Callers get the inner list, not the area: entries must go under the content that scrolls,
    // and this is the object the column hook looks for ScrollableUi on.
    return &list->gameObject();
}

}  // namespace yb::content
