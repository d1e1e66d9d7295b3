/*
 * Builds the weapons screen and gives WeaponsUIController the references it needs to fill it. The
 * catalogue decides how many guns there are, and a gun's id ties together its picture, its strip
 * button and its highlight. Gun buttons report to the screen, while each stat row's button reports
 * to that row's own UpgradeItemUI, which points back to the screen. Names, costs and bars start
 * empty, so the tree shows no gun's data until the controller supplies it.
 */
#include "content/economy/WeaponsScreen.h"

#include <string>

#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/economy/WeaponManagerStore.h"
#include "game/ui/UpgradeItemUI.h"
#include "game/ui/WeaponsUIController.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 Centre{0.5f, 0.5f};
const eng::Vec4 Backdrop{0.05f, 0.07f, 0.12f, 0.97f};
const eng::Vec4 Card{0.1f, 0.13f, 0.22f, 0.92f};
const eng::Vec4 BarBack{0.05f, 0.05f, 0.08f, 1.0f};
const eng::Vec4 NextLevel{0.55f, 0.85f, 0.55f, 0.6f};
const eng::Vec4 GunGrey{0.8f, 0.82f, 0.86f, 1.0f};
constexpr int StatRows = 6;

eng::GameObject* obj(eng::RectTransform* r) { return &r->gameObject(); }

UpgradeItemUI* statRow(eng::World& world, eng::GameObject* panel, WeaponsUIController& screen, int i) {
    // Rows hang from the panel's top edge at -60, -122 and so on. The sixth is centred at -370 and
    // ends at -398, inside the panel's 440.
    auto* row = rect(world, "Stat" + std::to_string(i), panel, {0.5f, 1.0f}, {0, -60.0f - 62.0f * i}, {560, 56});
    auto* ui = row->gameObject().addComponent<UpgradeItemUI>();
    ui->weaponsUI = &screen;
    ui->itemName = label(*rect(world, "Name", obj(row), {0, 0.5f}, {80, 0}, {150, 30}), "", 20, Ink, eng::TextAnchor::MiddleLeft);
    auto* track = rect(world, "Bar", obj(row), {0, 0.5f}, {315, 0}, {270, 20});  // ends short of the button
    image(*track, BarBack)->raycastTarget = false;
    // Built before the current bar so that the gold one is drawn over it and only the gain stays
    // visible: with fills of 0.4 and 0.6, the green shows from 0.4 to 0.6.
    ui->afterUpgradeVal = filledBar(*fill(world, "Next", obj(track)), NextLevel, 0.0f);
    ui->currentVal = filledBar(*fill(world, "Current", obj(track)), Gold, 0.0f);
    auto* b = button(world, "Upgrade", obj(row), {1, 0.5f}, {-50, 0}, {90, 44}, "", ButtonGreen);
    b->onClick.addCall(*ui, "UpgradePressed");
    ui->upgradeBtn = &b->gameObject();
    ui->upgradeCost = b->gameObject().getComponentInChildren<eng::Text>(true);
    return ui;
}
}  // namespace

WeaponsUIController& buildWeaponsScreen(eng::World& world, eng::GameObject& parent) {
    auto* r = fill(world, "WeaponSelection", &parent);
    eng::GameObject* root = obj(r);
    image(*r, Backdrop);
    auto* screen = root->addComponent<WeaponsUIController>();
    GameController& hub = GameController::Instance(world);
    // The hub's catalogue comes first, and the world is searched only when the hub has none. The
    // result is null if neither has one.
    WeaponManagerStore* catalogue = hub.weaponManager ? hub.weaponManager.get() : world.findObjectOfType<WeaponManagerStore>();
    screen->weaponManager = catalogue;
    label(*rect(world, "Title", root, {0.5f, 1.0f}, {0, -46}, {600, 64}), "WEAPONS", 48, Gold)->fontStyle = eng::FontStyle::Bold;

    auto* show = rect(world, "Showcase", root, {0.27f, 0.5f}, {0, 10}, {480, 380});
    image(*show, Card, "Panel");
    screen->GunName = label(*rect(world, "Name", obj(show), {0.5f, 1.0f}, {0, -40}, {440, 50}), "", 36, Ink);
    actionButton(world, "Left", obj(show), {0, 0.5f}, {40, 0}, {56, 80}, "<", ButtonGrey, *screen, "LeftClicked");
    actionButton(world, "Right", obj(show), {1, 0.5f}, {-40, 0}, {56, 80}, ">", ButtonGrey, *screen, "RightClicked");
    auto* buy = button(world, "Buy", obj(show), {0.5f, 0.0f}, {0, 50}, {240, 60}, "BUY", ButtonGreen);
    buy->onClick.addCall(*screen, "GunBuyClicked");
    screen->purchaseBtn = &buy->gameObject();
    screen->purchaseCost = label(*rect(world, "Cost", &buy->gameObject(), {0.5f, 0.0f}, {0, -16}, {240, 26}), "", 20, Gold);

    auto* strip = rect(world, "Guns", root, {0.27f, 0.0f}, {0, 70}, {480, 70});
    // Without a catalogue the count is 0, so the loop that dereferences it never runs and the
    // strip stays empty.
    const int32_t count = catalogue ? catalogue->count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        GunModel* gun = catalogue->GetGunModelWithId(i);
        auto* picture = rect(world, "Gun" + std::to_string(i), obj(show), Centre, {0, 20}, {220, 140});
        image(*picture, GunGrey, "Gun")->raycastTarget = false;
        // The pictures share one place in the showcase, so all start hidden.
        obj(picture)->setActive(false);
        screen->guns.push_back(obj(picture));
        // Centres run -180, -60, 60, 180. The fourth button ends at 235 of the strip's 240, so a
        // fifth would stick out.
        const float x = -180.0f + 120.0f * static_cast<float>(i);
        auto* b = button(world, "Pick" + gun->name, obj(strip), Centre, {x, 0}, {110, 56}, std::to_string(i + 1), ButtonGrey);
        // The handler gets the id counted from 0, while the caption shows it counted from 1.
        b->onClick.addCall(*screen, "GunClicked", eng::CallArg(i));
        auto* mark = rect(world, "Selected", &b->gameObject(), {0.5f, 0.0f}, {0, -6}, {110, 6});
        image(*mark, Gold)->raycastTarget = false;
        screen->selectedItem.push_back(obj(mark));
    }

    auto* stats = rect(world, "Stats", root, {0.73f, 0.5f}, {0, 10}, {600, 440});
    image(*stats, Card, "Panel");
    for (int i = 0; i < StatRows; ++i) screen->upgradeItemsArray.push_back(statRow(world, obj(stats), *screen, i));
    return *screen;
}

}  // namespace yb::content
