// The ads banner strip of the menu: while it shows, it covers no control of any screen.
#include <string>

#include "MenuFixture.h"
#include "UiScriptWidgets.h"
#include "content/economy/Catalogues.h"
#include "engine/ui/EventSystem.h"
#include "engine/services/LocalAdNetwork.h"
#include "engine/services/PlatformServices.h"

using menu_tests::MenuTest;

namespace {

bool overlaps(const eng::Vec4& a, const eng::Vec4& b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
}

struct Shape {
    int width;
    int height;
};

class BannerLayoutTest : public MenuTest, public testing::WithParamInterface<Shape> {};

TEST_P(BannerLayoutTest, WithTheBannerShownEveryButtonOfEveryScreenIsReachable) {
    eng::EventSystem::of(world()).setScreenSize(GetParam().width, GetParam().height);
    yb::content::placeEconomyCatalogues(world());  // as start-up does: the fighter screen shows a real fighter
    openMenu("3_22");
    run("wait 3\n");  // the main menu asks for the banner 2 s after its first frame
    ASSERT_TRUE(eng::PlatformServices::of(world()).adMob->bannerVisible());
    for (int id = 0; id < static_cast<int>(screens().allScreens.size()); ++id) {
        if (id == yb::UIScreensHandler::GameplayLoading || !screens().allScreens[static_cast<size_t>(id)]) continue;
        screens().setScreen(id);
        run("wait 3\n");  // slide-ins and the level maps' reveal settle
        eng::Vec4 strip;
        ASSERT_TRUE(app::shownObjectPixels(world(), "Strip", strip)) << "screen " << id;
        for (const app::ShownButton& b : app::shownButtons(world())) {
            if (!b.interactable) continue;
            std::string cover;
            EXPECT_TRUE(app::reachableAtCentre(world(), b, cover)) << "screen " << id << ": " << b.name << " under " << cover;
            EXPECT_FALSE(overlaps(b.pixels, strip)) << "screen " << id << ": the banner covers part of " << b.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(WideAndSquarish, BannerLayoutTest, testing::Values(Shape{1280, 720}, Shape{1024, 768}));

}  // namespace
