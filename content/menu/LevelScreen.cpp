// Screen 2, level selection: the three missions' maps side by side, each with its 22 stage
// buttons, and the chosen stage's briefing, number and cash reward above next and back.
#include <string>

#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/LevelSelectionItem.h"
#include "game/ui/LevelSelectionUI.h"
#include "game/ui/LevelSelectionLocalization.h"
#include "game/ui/MapSelectionItem.h"

namespace yb::content::menu {

namespace {
constexpr int Missions = 3;
constexpr int Stages = 22;
// 22 stages in rows of 6 make three full rows and a fourth with 4 buttons.
constexpr int Columns = 6;
// Maps are 396 wide, so 14 units remain between them. Centres at -410, 0 and 410 put the outer
// edges at 608, just inside the 620 half-width of their container.
constexpr float MapStep = 410.0f;     // canvas units between map centres
const eng::Vec2 MapSize{396.0f, 330.0f};
constexpr float Cell = 62.0f;         // canvas units between stage button centres
const eng::Vec2 StageSize{54.0f, 54.0f};

// Builds one stage button with its own item component. The click goes to that item without an
// argument, so the item has to carry the stage number and a pointer back to the screen.
void stageButton(eng::World& w, eng::GameObject* map, LevelSelectionUI& screen, int mission, int stage) {
    // Stages count from 1, so one is subtracted before dividing. Stage 8 gives 7 / 6 = row 1 and 7
    // % 6 = column 1.
    const int row = (stage - 1) / Columns, column = (stage - 1) % Columns;
    // Columns are centred on the map and rows run downwards from 80. Stage 8 lands at (1 - 2.5) *
    // 62 = -93 across and 80 - 62 = 18 up. The fourth row is at -106, still above the map's lower
    // edge at -165.
    const eng::Vec2 pos{(static_cast<float>(column) - (Columns - 1) * 0.5f) * Cell, 80.0f - static_cast<float>(row) * Cell};
    const std::string name = "Level " + std::to_string(mission) + "-" + std::to_string(stage);
    eng::RectTransform* r = box(w, name, map, pos, StageSize);
    auto* item = r->gameObject().addComponent<LevelSelectionItem>();
    // The button starts with the locked look, read from the screen component, so that component
    // must exist before the maps are built.
    item->thumb = widgets::image(*r, screen.lockedTint, screen.lockedLvl);
    item->lvlNumb = stage;
    item->refLevelSelection = &screen;
    auto* b = r->gameObject().addComponent<eng::Button>();
    b->onClick.addCall(*item, "LevelClicked");
    eng::Text* number = text(w, "Number", &r->gameObject(), {0.0f, 0.0f}, StageSize, std::to_string(stage), 24);
    number->fontStyle = eng::FontStyle::Bold;
    item->lvlNumbtxt = number;
    // The lock takes no clicks, so it does not block the button it lies on.
    item->lockImage = &picture(w, "Lock", &r->gameObject(), {0.0f, 0.0f}, {30.0f, 30.0f}, "Lock", Muted)->gameObject();
}

// Missions count from 1: mission 1 is centred at -410, mission 2 at 0 and mission 3 at 410.
void missionMap(eng::World& w, eng::GameObject* parent, LevelSelectionUI& screen, int mission) {
    const float x = (static_cast<float>(mission) - 2.0f) * MapStep;
    eng::GameObject* map = &panel(w, "Map " + std::to_string(mission), parent, {x, 0.0f}, MapSize)->gameObject();
    text(w, "Name", map, {0.0f, 138.0f}, {360.0f, 40.0f}, "MISSION " + std::to_string(mission), 28, widgets::Gold)->fontStyle =
        eng::FontStyle::Bold;
    auto* item = map->addComponent<MapSelectionItem>();
    item->missionId = mission;
    for (int s = 1; s <= Stages; ++s) stageButton(w, map, screen, mission, s);
    // Maps are appended in mission order, so with an empty list at the start mission m is at index
    // m - 1.
    screen.maps.emplace_back(item);
}

}  // namespace

eng::GameObject* buildLevelScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "LevelSelection", "CHOOSE A STAGE");
    auto* ui = go->addComponent<LevelSelectionUI>();
    go->addComponent<LevelSelectionLocalization>();
    // Low enough to leave the title a clear gap when the banner strip lowers the screen.
    eng::GameObject* maps = &box(w, "Maps", go, {0.0f, 16.0f}, {1240.0f, 340.0f})->gameObject();
    for (int m = 1; m <= Missions; ++m) missionMap(w, maps, *ui, m);

    eng::GameObject* details = &panel(w, "Details", go, {0.0f, -228.0f}, {1240.0f, 110.0f}, CardDark)->gameObject();
    // The stage number is blank, the objectives show a prompt and the cash reads 0 until the
    // component writes to these texts through the stored pointers.
    ui->lvlNumbText = text(w, "StageNumber", details, {-540.0f, 0.0f}, {130.0f, 60.0f}, "", 36, widgets::Gold);
    ui->objectives = text(w, "Objectives", details, {-170.0f, 0.0f}, {600.0f, 90.0f}, "Choose an open stage", BodySize,
                          widgets::Ink, eng::TextAnchor::MiddleLeft);
    picture(w, "CashIcon", details, {175.0f, 0.0f}, {40.0f, 40.0f}, "Cash");
    ui->cash = text(w, "Cash", details, {245.0f, 0.0f}, {100.0f, 50.0f}, "0", 30, widgets::Gold, eng::TextAnchor::MiddleLeft);
    callButton(w, details, "Back", {375.0f, 0.0f}, {150.0f, 64.0f}, "BACK", widgets::ButtonGrey, *ui, "BackClicked");
    callButton(w, details, "Next", {530.0f, 0.0f}, {150.0f, 64.0f}, "NEXT", widgets::ButtonGreen, *ui, "NextButton");
    return go;
}

}  // namespace yb::content::menu
