/*
 * Lays out a row of five boxes in the fight HUD: three consumable buttons, an armour readout and a
 * shop button. One FightConsumables component on the row receives the presses through calls bound
 * by method name, and holds the text fields for the stocks and armour points. The fight store is
 * registered once the row is complete.
 */
#include "content/economy/ConsumablesHud.h"

#include "content/economy/StoreScreen.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/FightConsumables.h"
#include "game/ui/StoreUIController.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 TopLeft{0.0f, 1.0f};
const eng::Vec2 ButtonSize{112, 64};
// Negative because the row hangs from the top edge.
constexpr float RowY = -142.0f;     // under the player's health bar
constexpr float FirstX = 70.0f;
// Button width of 112 plus a gap of 10; change it together with ButtonSize.
constexpr float Spacing = 122.0f;
const eng::Vec4 MediRed{0.72f, 0.14f, 0.16f, 0.9f};
const eng::Vec4 MissileOrange{0.85f, 0.45f, 0.1f, 0.9f};
const eng::Vec4 AirBlue{0.16f, 0.4f, 0.78f, 0.9f};
const eng::Vec4 ArmourSteel{0.35f, 0.4f, 0.46f, 0.85f};

// A button with its name and key on top and the stock below; returns the stock text.
eng::Text* consumableButton(eng::World& world, eng::GameObject* row, const char* name, const char* caption, int slot,
                            const eng::Vec4& color, FightConsumables& handler, const char* call) {
    // Slots 0, 1 and 2 land at x 70, 192 and 314.
    auto* r = rect(world, name, row, TopLeft, {FirstX + Spacing * static_cast<float>(slot), RowY}, ButtonSize);
    image(*r, color, "Button");
    r->gameObject().addComponent<eng::Button>()->onClick.addCall(handler, call);
    label(*rect(world, "Caption", &r->gameObject(), {0.5f, 1.0f}, {0, -18}, {ButtonSize.x, 26}), caption, 16)->fontStyle =
        eng::FontStyle::Bold;
    // "x0" is just the starting text; the caller stores the returned label in the component so the
    // stock can be written there.
    return label(*rect(world, "Count", &r->gameObject(), {0.5f, 0.0f}, {0, 18}, {ButtonSize.x, 26}), "x0", 20, Gold);
}
}  // namespace

void buildConsumablesHud(eng::World& world, eng::GameObject& hud) {
    // Fills the whole HUD, so the TopLeft anchors of the boxes refer to the HUD's own corner.
    auto* row = fill(world, "Consumables", &hud);
    auto* consumables = row->gameObject().addComponent<FightConsumables>();
    eng::GameObject* root = &row->gameObject();
    consumables->mediPackCount = consumableButton(world, root, "MediPack", "MEDI [1]", 0, MediRed, *consumables, "UseMediPack");
    consumables->missileCount = consumableButton(world, root, "Missile", "MISSILE [2]", 1, MissileOrange, *consumables, "UseMissile");
    consumables->airStrikeCount = consumableButton(world, root, "AirStrike", "AIR [3]", 2, AirBlue, *consumables, "UseAirStrike");

    // Takes the fourth place, x 436, using the same spacing as the buttons but built by hand: it
    // only shows a value, so it has no Button and lets pointer input pass through.
    auto* armour = rect(world, "Armour", root, TopLeft, {FirstX + Spacing * 3.0f, RowY}, ButtonSize);
    image(*armour, ArmourSteel, "Panel")->raycastTarget = false;
    label(*rect(world, "Caption", &armour->gameObject(), {0.5f, 1.0f}, {0, -18}, {ButtonSize.x, 26}), "ARMOUR", 18)->fontStyle =
        eng::FontStyle::Bold;
    consumables->armourPoints =
        label(*rect(world, "Points", &armour->gameObject(), {0.5f, 0.0f}, {0, 18}, {ButtonSize.x, 26}), "-", 20, Gold);

    // Fifth and last place, x 558; a further box would go to Spacing times 5.
    auto* shop = button(world, "Shop", root, TopLeft, {FirstX + Spacing * 4.0f, RowY}, ButtonSize, "SHOP", ButtonGreen);
    shop->onClick.addCall(*consumables, "OpenShop");
    registerFightStore(world);
}

}  // namespace yb::content
