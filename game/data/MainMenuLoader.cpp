#include "game/data/MainMenuLoader.h"

namespace yb {

namespace {
struct MenuRequest {
    int frame = -1;  // frame in which the last load was queued
};
}  // namespace

bool MainMenuLoader::isMenuActive(eng::World& world) {
    const eng::Scene& active = world.scenes().activeScene();
    if (active.name == MenuScene || active.name == MenuAlias) return true;
    const int menuIndex = world.scenes().buildIndexOf(MenuAlias);
    return menuIndex >= 0 && active.buildIndex == menuIndex;
}

bool MainMenuLoader::open(eng::World& world, std::string_view name) {
    if (isMenuActive(world)) return false;
    auto& request = world.state<MenuRequest>();
    const int frame = world.time().frameCount();
    if (request.frame == frame) return false;  // scene loads take effect at the end of the frame
    if (!world.scenes().loadScene(name)) return false;
    request.frame = frame;
    return true;
}

}  // namespace yb
