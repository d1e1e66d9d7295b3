/*
 * Builds the fighter selection screen in two halves: a 3D stage with its own camera and one figure
 * per character, and a UI panel with stats, buttons and portraits. The ZrCharacterSelectionUI
 * component joins them: the build code stores the objects and texts in its fields and binds the
 * button presses to it by method name. The catalogue is looked up first, since both the figures
 * and the portraits are made from its list. Figures and stage start inactive.
 */
#include "content/economy/CharacterScreen.h"

#include <string>

#include "content/fighters/PlayerFighter.h"
#include "content/fighters/PlayerPose.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderShape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameController.h"
#include "game/economy/CharacterRotation.h"
#include "game/economy/ZRCharacterManager.h"
#include "game/ui/UpgradeItemCharacterUI.h"
#include "game/ui/ZrCharacterSelectionUI.h"

namespace yb::content {

using namespace widgets;

namespace {
const eng::Vec2 Centre{0.5f, 0.5f};
const eng::Vec4 Card{0.1f, 0.13f, 0.22f, 0.92f};
const eng::Vec4 BarBack{0.05f, 0.05f, 0.08f, 1.0f};
const eng::Vec4 NextLevel{0.55f, 0.85f, 0.55f, 0.6f};
const eng::Vec4 Steel{0.6f, 0.66f, 0.74f, 1.0f};
const eng::Vec3 StageAt{0.0f, -100.0f, 0.0f};  // far below anything a menu scene holds
// Shared by the floor and the figures, so they stay together when it changes.
const eng::Vec3 FigureOffset{-1.0f, 0.0f, 0.0f};  // left of centre: the panel sits on the right
constexpr float CameraDistance = 4.2f;  // m
constexpr float CameraHeight = 1.1f;    // m

eng::GameObject* obj(eng::RectTransform* r) { return &r->gameObject(); }

// Falls back to the first spec when no template name matches, and gives null only for an empty
// list. The result points into the caller's vector and is valid only as long as that vector lives
// unchanged.
const PlayerFighterSpec* specFor(const std::vector<PlayerFighterSpec>& specs, const std::string& templateName) {
    for (const PlayerFighterSpec& s : specs)
        if (s.templateName == templateName) return &s;
    return specs.empty() ? nullptr : &specs.front();
}

// One figure per character, turning on the spot; only the shown one is active.
eng::GameObject* buildStage(eng::World& world, ZRCharacterManager& catalogue, ZrCharacterSelectionUI& screen) {
    eng::GameObject* stage = world.createObject("CharacterStage");
    // The children below use local positions, so moving the stage moves the whole set. The camera
    // ends up at (0, -98.9, -4.2).
    stage->transform().setPosition(StageAt);
    eng::GameObject* cam = world.createObject("CharacterCamera", stage);
    cam->transform().setLocalPosition({0.0f, CameraHeight, -CameraDistance});
    auto* camera = cam->addComponent<eng::Camera>();
    camera->depth = 10;  // over any other camera of the menu while the screen shows
    camera->backgroundColor = {0.08f, 0.1f, 0.16f, 1.0f};
    auto* floor = world.createObject("Floor", stage)->addComponent<eng::RenderShape>(
        eng::PrimitiveShape::Cylinder, eng::Vec3(2.2f, 0.05f, 2.2f), eng::Vec4(0.22f, 0.26f, 0.36f, 1.0f));
    floor->transform().setLocalPosition(FigureOffset);
    // Loaded once for all characters; it must outlive the loop, because specFor returns pointers
    // into it.
    const std::vector<PlayerFighterSpec> specs = loadPlayerFighters(world);
    for (const CharacterModel& c : catalogue.characterModels) {
        eng::GameObject* figure = world.createObject("Figure" + std::to_string(c.id), stage);
        figure->transform().setLocalPosition(FigureOffset);
        figure->transform().setLocalRotation(eng::math::euler(0.0f, 200.0f, 0.0f));
        figure->addComponent<CharacterRotation>();
        // With no specs at all the figure stays empty but is still added, so the list below keeps
        // one entry per character.
        if (const PlayerFighterSpec* spec = specFor(specs, c.characterTemplate.name)) buildPlayerBody(*figure, *spec);
        figure->setActive(false);
        // Pushed in catalogue order, so a figure's index equals its character's place in
        // characterModels. Skipping a character here would shift all later ones.
        screen.characters.push_back(figure);
    }
    stage->setActive(false);
    return stage;
}

// Builds one stat line and wires it both ways: the row knows its screen, and the caller adds the
// returned row to the screen's array. Row 0 sits at y 60 and row 1 at -30, which leaves 10 units
// between rows 80 high.
UpgradeItemCharacterUI* statRow(eng::World& world, eng::GameObject* panel, ZrCharacterSelectionUI& screen, int i) {
    auto* row = rect(world, "Stat" + std::to_string(i), panel, Centre, {0, 60.0f - 90.0f * i}, {480, 80});
    auto* ui = row->gameObject().addComponent<UpgradeItemCharacterUI>();
    ui->characterSelectionUI = &screen;
    ui->itemName = label(*rect(world, "Name", obj(row), {0, 1}, {80, -16}, {160, 30}), "", 24, Ink, eng::TextAnchor::MiddleLeft);
    ui->itemValue = label(*rect(world, "Value", obj(row), {1, 1}, {-90, -16}, {180, 30}), "", 24, Gold, eng::TextAnchor::MiddleRight);
    auto* track = rect(world, "Bar", obj(row), {0, 0}, {170, 22}, {340, 22});
    image(*track, BarBack)->raycastTarget = false;
    // Both fills cover the same track, so the order matters: the pale next level goes in first and
    // the gold current level after it, to lie over it.
    ui->afterUpgradeVal = filledBar(*fill(world, "Next", obj(track)), NextLevel, 0.0f);
    ui->currentVal = filledBar(*fill(world, "Current", obj(track)), Gold, 0.0f);
    auto* b = button(world, "UpgradeStat", obj(row), {1, 0}, {-60, 22}, {110, 40}, "+", ButtonGreen);
    // The method is found by its text name, so renaming it in the component means changing this
    // string too; the compiler won't notice a mismatch.
    b->onClick.addCall(*ui, "UpgradePressed");
    ui->upgradeBtn = &b->gameObject();
    // Takes the text the button already has as its caption, so the "+" and the cost share one
    // label.
    ui->upgradeCost = b->gameObject().getComponentInChildren<eng::Text>(true);
    return ui;
}
}  // namespace

ZrCharacterSelectionUI& buildCharacterScreen(eng::World& world, eng::GameObject& parent) {
    auto* r = fill(world, "CharacterSelection", &parent);
    eng::GameObject* root = obj(r);
    auto* screen = root->addComponent<ZrCharacterSelectionUI>();
    GameController& hub = GameController::Instance(world);
    // Prefers the controller's own reference and searches the world only if that is unset. If
    // neither finds a catalogue, the panel is still built, but without stage, figures or
    // portraits.
    if (ZRCharacterManager* catalogue = hub.zrCharacterManager ? hub.zrCharacterManager.get() : world.findObjectOfType<ZRCharacterManager>()) {
        screen->characterManager = catalogue;
        // The stage is a separate root object, not a child of the UI, so the screen needs this
        // handle to reach it.
        screen->stage = buildStage(world, *catalogue, *screen);
    }
    // Over the fighter, clear of the panel on the right.
    label(*rect(world, "Title", root, {0.3f, 1.0f}, {0, -46}, {640, 64}), "CHOOSE YOUR FIGHTER", 44, Gold)->fontStyle = eng::FontStyle::Bold;
    label(*rect(world, "Drag", root, {0.3f, 0.0f}, {0, 120}, {500, 30}), "drag to turn", 20, Steel);

    auto* panel = rect(world, "Panel", root, {1, 0.5f}, {-300, 0}, {540, 520});
    image(*panel, Card, "Panel");
    screen->characterName = label(*rect(world, "Name", obj(panel), {0.5f, 1.0f}, {0, -44}, {480, 56}), "", 40, Ink);
    screen->characterName->fontStyle = eng::FontStyle::Bold;
    actionButton(world, "Left", obj(panel), {0.5f, 1.0f}, {-220, -44}, {56, 56}, "<", ButtonGrey, *screen, "LeftClicked");
    actionButton(world, "Right", obj(panel), {0.5f, 1.0f}, {220, -44}, {56, 56}, ">", ButtonGrey, *screen, "RightClicked");
    // Rows are added in order, so the index in upgradeItemsArray is the row number.
    for (int i = 0; i < 2; ++i) screen->upgradeItemsArray.push_back(statRow(world, obj(panel), *screen, i));

    auto* upgrade = button(world, "Upgrade", obj(panel), {0.5f, 0.0f}, {-125, 150}, {230, 60}, "UPGRADE", ButtonGreen);
    upgrade->onClick.addCall(*screen, "Upgrade");
    screen->upgradeBtn = &upgrade->gameObject();
    screen->upgradeCost = label(*rect(world, "Cost", &upgrade->gameObject(), {0.5f, 0.0f}, {0, -18}, {230, 26}), "", 22, Gold);
    // Placed on exactly the same spot as the upgrade button. The screen keeps both objects,
    // purchaseBtn and upgradeBtn, and showing both at once would stack them.
    auto* buy = button(world, "Buy", obj(panel), {0.5f, 0.0f}, {-125, 150}, {230, 60}, "BUY", ButtonGreen);
    buy->onClick.addCall(*screen, "CharacterBuyClicked");
    screen->purchaseBtn = &buy->gameObject();
    screen->purchaseCost = label(*rect(world, "Cost", &buy->gameObject(), {0.5f, 0.0f}, {0, -18}, {230, 26}), "", 22, Gold);
    auto* next = actionButton(world, "Next", obj(panel), {0.5f, 0.0f}, {125, 150}, {230, 60}, "FIGHT", ButtonRed, *screen, "NextClicked");
    screen->nextBtn = &next->gameObject();

    // Portraits to jump straight to a character.
    if (ZRCharacterManager* catalogue = screen->characterManager.get())
        for (const CharacterModel& c : catalogue->characterModels) {
            // Ids 0, 1 and 2 land at x -160, 0 and 160, with 10 units between portraits 150 wide.
            // The panel reaches 270 to each side, so a fourth at 320 would need a new layout.
            auto* r = rect(world, "Pick" + c.name, obj(panel), {0.5f, 0.0f}, {-160.0f + 160.0f * static_cast<float>(c.id), 50},
                           {150, 48});
            image(*r, ButtonGrey, "Button");
            // The id is fixed into the call when the screen is built, so each portrait keeps
            // pointing at the same character.
            r->gameObject().addComponent<eng::Button>()->onClick.addCall(*screen, "CharacterClicked", eng::CallArg(c.id));
            label(*fill(world, "Caption", obj(r)), c.name, 22);
        }
    return *screen;
}

}  // namespace yb::content
