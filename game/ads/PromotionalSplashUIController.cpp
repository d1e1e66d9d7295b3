/*
 * Connects the promotion buttons under two root objects to the shared catalogue. Awake collects
 * the buttons, start hides the unwanted groups, looks up the catalogue and fills the buttons, and
 * a repeating call then changes the first featured one. Without a catalogue the buttons keep their
 * contents and no repeat is started.
 */
#include "game/ads/PromotionalSplashUIController.h"

#include "engine/core/World.h"
#include "game/ads/GamePromoItem.h"
#include "game/ads/PromotionalSplashScreenController.h"

namespace yb {

namespace {

std::vector<eng::Ref<GamePromoItem>> itemsUnder(eng::GameObject* root) {
    std::vector<GamePromoItem*> found;
    root->getComponentsInChildren<GamePromoItem>(found, true);
    return {found.begin(), found.end()};
}

// Button i shows entry i while both have one; further buttons keep what they had.
void fill(const std::vector<eng::Ref<GamePromoItem>>& items, const std::vector<GameIcons>& entries) {
    for (size_t i = 0; i < items.size() && i < entries.size(); ++i)
        if (GamePromoItem* item = items[i].get()) item->SetInitials(entries[i]);
}

}  // namespace

void PromotionalSplashUIController::registerCalls() {
    bind("ChangeFeaturedImages", &PromotionalSplashUIController::ChangeFeaturedImages);
}

void PromotionalSplashUIController::awake() {
    if (eng::GameObject* root = splashPromoRoot.get()) splashPromoItem = itemsUnder(root);
    if (eng::GameObject* root = gamesPromoRoot.get()) gamePromoItems = itemsUnder(root);
}

void PromotionalSplashUIController::start() {
    if (eng::GameObject* root = splashPromoRoot.get(); root && !showFeature) root->setActive(false);
    if (eng::GameObject* root = gamesPromoRoot.get(); root && !showHotGames) root->setActive(false);
    // The lookup must come before SetInitials, which returns at once while refSplashScreen is
    // empty.
    refSplashScreen = PromotionalSplashScreenController::of(world());
    SetInitials();
    // With the current constants the changes come at about 4, 7, 10 seconds after start, and so
    // on.
    if (showFeature && refSplashScreen) invokeRepeating("ChangeFeaturedImages", FirstChangeSeconds, ChangeEverySeconds);
}

void PromotionalSplashUIController::SetInitials() {
    const PromotionalSplashScreenController* catalogue = refSplashScreen.get();
    if (!catalogue) return;
    fill(splashPromoItem, catalogue->featuredGamesList);
    fill(gamePromoItems, catalogue->hotGamesList);
}

void PromotionalSplashUIController::ChangeFeaturedImages() {
    const PromotionalSplashScreenController* catalogue = refSplashScreen.get();
    // Both lists must have an entry: the pick needs an index to choose, and front() on an empty
    // vector is undefined.
    if (!catalogue || catalogue->featuredGamesList.empty() || splashPromoItem.empty()) return;
    const auto& featured = catalogue->featuredGamesList;
    // The upper bound is exclusive: five entries give 0 to 4. The page already on show can be
    // picked again.
    const int pick = world().random().range(0, static_cast<int>(featured.size()));
    if (GamePromoItem* first = splashPromoItem.front().get()) first->SetInitials(featured[static_cast<size_t>(pick)]);
}

}  // namespace yb
