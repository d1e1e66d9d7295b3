#pragma once
// PromotionalSplashScreenController: the run's catalogue of promoted pages, featured and hot,
// that every promotion panel of the menus reads. One copy lives for the whole run.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ads/GameIcons.h"

namespace yb {

class PromotionalSplashScreenController : public eng::Component {
public:
    std::vector<GameIcons> featuredGamesList;
    std::vector<GameIcons> hotGamesList;
    std::vector<std::string> gamesList;

    static bool& isCreated(eng::World& world);
    static PromotionalSplashScreenController* of(eng::World& world);

    void awake() override;
};

}  // namespace yb
