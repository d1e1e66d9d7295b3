// The main menu's cross-promotion panel: a featured page on the left edge, whose icon changes
// every few seconds, and the hot pages down the right edge.
#include <string>

#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/GamePromoItem.h"
#include "game/ads/PromotionalSplashUIController.h"

namespace yb::content::menu {

namespace {

constexpr float ColumnX = 566.0f;  // canvas units from the centre to each column's middle
const eng::Vec2 ColumnSize{140.0f, 380.0f};
const eng::Vec2 FeaturedIcon{118.0f, 118.0f};
const eng::Vec2 HotIcon{84.0f, 84.0f};
constexpr float HotStep = 118.0f;  // canvas units between hot icons
constexpr float CaptionHeight = 24.0f;
constexpr int CaptionSize = 15;
constexpr int HotGames = 3;
const eng::Vec4 IconTint{1.0f, 1.0f, 1.0f, 1.0f};

// An icon button named `name` with the entry's name under it; it shows a bare tile until filled.
void promoItem(eng::World& world, eng::GameObject* parent, std::string_view name, eng::Vec2 pos, eng::Vec2 size) {
    eng::RectTransform* r = box(world, name, parent, pos, size);
    auto* item = r->gameObject().addComponent<GamePromoItem>();
    item->iconImage = widgets::image(*r, IconTint, "PromoTile");
    item->iconImage->preserveAspect = true;
    r->gameObject().addComponent<eng::Button>()->onClick.addCall(*item, "Clicked");
    // Beside the button rather than in it, so the button's own label stays empty and a press by
    // caption ("MISSIONS") still reaches the menu's own button of that name.
    const eng::Vec2 below = pos - eng::Vec2(0.0f, (size.y + CaptionHeight) / 2.0f + 2.0f);
    item->caption = text(world, std::string(name) + "Caption", parent, below, {ColumnSize.x, CaptionHeight}, "",
                         CaptionSize, Muted);
    item->caption->fontStyle = eng::FontStyle::Bold;
}

}  // namespace

void buildPromoPanel(eng::World& world, eng::GameObject& screen) {
    eng::GameObject* go = &box(world, "PromoPanel", &screen, {0.0f, 0.0f}, {1280.0f, ColumnSize.y})->gameObject();
    eng::GameObject* featured = &panel(world, "FeaturedGames", go, {-ColumnX, 0.0f}, {ColumnSize.x, 190.0f}, CardDark)->gameObject();
    promoItem(world, featured, "FeaturedGame", {0.0f, 14.0f}, FeaturedIcon);
    eng::GameObject* hot = &panel(world, "HotGames", go, {ColumnX, 0.0f}, ColumnSize, CardDark)->gameObject();
    for (int i = 0; i < HotGames; ++i) {
        const float y = (static_cast<float>(HotGames - 1) / 2.0f - static_cast<float>(i)) * HotStep + 10.0f;
        promoItem(world, hot, "HotGame" + std::to_string(i), {0.0f, y}, HotIcon);
    }
    auto* ui = go->addComponent<PromotionalSplashUIController>();
    ui->splashPromoRoot = featured;
    ui->gamesPromoRoot = hot;
}

}  // namespace yb::content::menu
