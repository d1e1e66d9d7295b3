#pragma once
// PromotionalSplashUIController: a promotion panel of the menus. It fills its featured and hot
// icon buttons from the run's catalogue and puts a random featured page on the first featured
// button every few seconds.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace yb {

class GamePromoItem;
class PromotionalSplashScreenController;

class PromotionalSplashUIController : public eng::Component {
public:
    static constexpr float FirstChangeSeconds = 4.0f;
    static constexpr float ChangeEverySeconds = 3.0f;

    eng::Ref<PromotionalSplashScreenController> refSplashScreen;
    eng::Ref<eng::GameObject> splashPromoRoot;
    eng::Ref<eng::GameObject> gamesPromoRoot;  // may be empty: a panel without hot games
    std::vector<eng::Ref<GamePromoItem>> splashPromoItem;
    std::vector<eng::Ref<GamePromoItem>> gamePromoItems;
    bool showFeature = true;
    bool showHotGames = true;

    void SetInitials();
    void ChangeFeaturedImages();

    void awake() override;
    void start() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
