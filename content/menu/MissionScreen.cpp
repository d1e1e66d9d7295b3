// Screen 1, mission selection: one card per mission, a lock cover over each mission not open yet.
#include <string>

#include "content/menu/MenuScreens.h"
#include "content/menu/MenuWidgets.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/MissionSelectionUI.h"
#include "game/ui/MissionSelectionLocalization.h"

namespace yb::content::menu {

namespace {
// The card row's layout is tied to this count: Places must hold one name per mission, and the x
// formula in the builder takes mission 2 as the middle one.
constexpr int Missions = 3;
constexpr float CardStep = 380.0f;  // canvas units between card centres
const eng::Vec2 CardSize{340.0f, 330.0f};
const char* const Places[Missions] = {"The Yard", "The Docks", "The Rooftops"};
constexpr float CardSlideSeconds = 0.35f;  // each card rises after the one before it
}  // namespace

// The controller goes on first because the card buttons and the BACK button are bound to it as
// they are made.
eng::GameObject* buildMissionScreen(MenuContext& ctx) {
    eng::World& w = ctx.world;
    eng::GameObject* go = screen(ctx, "MissionSelection", "CHOOSE A MISSION");
    auto* ui = go->addComponent<MissionSelectionUI>();
    go->addComponent<MissionSelectionLocalization>();
    eng::RectTransform* root = box(w, "MissionRoot", go, {0.0f, -10.0f}, {1200.0f, 360.0f});
    ui->MissionRoot = root;
    UISlideAnimation* previous = nullptr;
    // Missions are numbered from 1: m is the number shown on the card and the argument
    // MissionClicked gets, while Places is read at m - 1.
    for (int m = 1; m <= Missions; ++m) {
        // Gives -380, 0 and 380 for missions 1, 2 and 3. Cards 340 wide then leave gaps of 40 and
        // reach out to 550 each side, inside the 1200 wide root.
        const float x = (static_cast<float>(m) - 2.0f) * CardStep;
        const std::string name = "Mission " + std::to_string(m);
        eng::Button* card = numberButton(w, &root->gameObject(), name, {x, 0.0f}, CardSize, "", Card, *ui, "MissionClicked", m);
        eng::GameObject* c = &card->gameObject();
        text(w, "Name", c, {0.0f, 110.0f}, {300.0f, 50.0f}, "MISSION " + std::to_string(m), 34, widgets::Gold)->fontStyle =
            eng::FontStyle::Bold;
        text(w, "Place", c, {0.0f, 62.0f}, {300.0f, 36.0f}, Places[m - 1], 24, Muted);
        picture(w, "Emblem", c, {0.0f, -30.0f}, {120.0f, 120.0f}, m == 1 ? "FighterPortrait" : m == 2 ? "EnemyPortrait" : "BossPortrait");
        text(w, "Stages", c, {0.0f, -125.0f}, {300.0f, 32.0f}, "22 stages", 22, Muted);

        eng::RectTransform* cover = widgets::fill(w, "LockCover", c);
        // The shade does not take the pointer, so a press on it goes on to the card's button
        // beneath, on a locked mission too.
        widgets::image(*cover, eng::Vec4(0.02f, 0.03f, 0.05f, 0.78f), "Cover")->raycastTarget = false;
        picture(w, "Lock", &cover->gameObject(), {0.0f, 0.0f}, {110.0f, 110.0f}, "Lock");
        text(w, "Locked", &cover->gameObject(), {0.0f, -90.0f}, {300.0f, 36.0f}, "LOCKED", 26, Muted);
        // The list holds the covers, not the cards, in mission order: the cover of mission m is at
        // index m - 1.
        ui->missions.emplace_back(&cover->gameObject());
        // Each slide is handed the one before it, which chains the cards from left to right; the
        // first gets null and has nothing to wait for.
        previous = slideIn(*c, SlideFrom::Buttom, CardSlideSeconds, previous);
    }
    ui->missionsText = text(w, "MissionText", go, {0.0f, -220.0f}, {900.0f, 40.0f}, "", BodySize, Muted);
    actionButton(w, go, {-470.0f, -260.0f}, {220.0f, 64.0f}, "BACK", widgets::ButtonGrey, *ui, "MissionBtnsClicked", "Back");
    return go;
}

}  // namespace yb::content::menu
