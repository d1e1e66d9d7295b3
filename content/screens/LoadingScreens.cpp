// The fight's "Loading" screen with its bar and the level's briefing, and the count-down panel.
#include <string>

#include "content/screens/FightUI.h"
#include "content/screens/ScreenWidgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DesktopSettings.h"
#include "game/core/GameController.h"
#include "game/core/PhraseText.h"
#include "game/data/ZrGameDataLoaderInspector.h"
#include "game/fighting/screens/UIManager.h"
#include "game/level/CounterTextController.h"
#include "game/level/LoadingBar.h"
#include "game/level/typewriter.h"

namespace yb::content {

using namespace widgets;

namespace {
// Every rectangle placed with rect in this file takes this anchor, so its position is an offset
// from the middle of its parent.
const eng::Vec2 Centre{0.5f, 0.5f};
const eng::Vec4 Night{0.04f, 0.05f, 0.09f, 1.0f};
const eng::Vec4 BarBack{0.16f, 0.18f, 0.24f, 1.0f};
const eng::Vec4 BarFill{0.95f, 0.62f, 0.12f, 1.0f};

// "MISSION 1 - LEVEL 3" and the level's briefing from the level table, when there is one.
std::string stageTitle(eng::World& world) {
    const auto& hub = GameController::Instance(world);
    return "MISSION " + std::to_string(hub.SelectedMission) + "  -  LEVEL " + std::to_string(hub.SelectedLevel);
}
std::string briefing(eng::World& world) {
    const auto& hub = GameController::Instance(world);
    // A fight started straight away builds its table in this same scene, before the hub knows it.
    const ZrGameDataLoaderInspector* table = hub.zrGameDataLoader.get();
    if (!table) table = world.findObjectOfType<ZrGameDataLoaderInspector>();
    const LevelFromInspector* level = table ? table->level(hub.SelectedMission, hub.SelectedLevel) : nullptr;
    // No table, no such level and a level with an empty briefing all end in the same stock
    // sentence.
    return level && !level->lvlBriefings.empty() ? level->lvlBriefings : "Clear every wave before the clock runs out.";
}

// Goes from the action to its bound key, then to the key's name and through PhraseText. The
// binding is read on each call, so nothing is cached here.
std::string keyWord(eng::World& world, FightAction action) {
    return PhraseText::word(world, DesktopSettings::keyName(DesktopSettings::key(world, action)));
}

// The controls with the keys the player chose: every action, and how things are picked up.
std::string controlsLine(eng::World& world) {
    auto bound = [&](FightAction a, eng::KeyCode k) { return DesktopSettings::key(world, a) == k; };
    // The single word stands only when all four walk actions sit on their matching arrow keys.
    // Rebind just Left and the line lists all four keys instead, in the order left, right, up,
    // down.
    const bool arrows = bound(FightAction::Left, eng::KeyCode::LeftArrow) && bound(FightAction::Right, eng::KeyCode::RightArrow) &&
                        bound(FightAction::Up, eng::KeyCode::UpArrow) && bound(FightAction::Down, eng::KeyCode::DownArrow);
    const std::string walk = arrows ? PhraseText::word(world, "Arrows")
                                    : keyWord(world, FightAction::Left) + " " + keyWord(world, FightAction::Right) + " " +
                                          keyWord(world, FightAction::Up) + " " + keyWord(world, FightAction::Down);
    // The placeholders match the list below by position: {0} takes walk, {1} the punch key, up to
    // {6} for pause. A new action needs its number in the phrase and its entry at the same place
    // in the list.
    return PhraseText::format(world,
                              "{0} walk  -  {1} punch  -  {2} kick  -  {3} power punch  -  {4} block (hold)  -  {5} jump  -  {6} pause",
                              {walk, keyWord(world, FightAction::Punch), keyWord(world, FightAction::Kick),
                               keyWord(world, FightAction::PowerPunch), keyWord(world, FightAction::Block),
                               keyWord(world, FightAction::Jump), keyWord(world, FightAction::Pause)});
}
std::string pickUpLine(eng::World& world) {
    return PhraseText::format(world, "Punch ({0}) beside a weapon picks it up  -  walk over a health pack to heal",
                              {keyWord(world, FightAction::Punch)});
}
}  // namespace

// Registers the screen with the UI manager, then hangs texts, bar and hints under its root. Stage
// and briefing are composed once, here, so the hub's mission and level must be set before this
// call.
void buildLoadingScreen(eng::World& world, eng::GameObject& parent, UIManager& ui) {
    auto* screen = fill(world, "Loading", &parent);
    image(*screen, Night);
    ui.addScreen("Loading", &screen->gameObject());
    eng::GameObject* root = &screen->gameObject();

    label(*rect(world, "Title", root, Centre, {0, 150}, {900, 70}), "YARD BRAWLER", 56, Gold)->fontStyle = eng::FontStyle::Bold;
    label(*rect(world, "Stage", root, Centre, {0, 70}, {900, 44}), stageTitle(world), 30);
    auto* brief = label(*rect(world, "Briefing", root, Centre, {0, 10}, {1000, 40}), briefing(world), 24);
    brief->gameObject().addComponent<typewriter>()->shouldStoreLocal = true;

    auto* back = rect(world, "BarBack", root, Centre, {0, -90}, {720, 28});
    image(*back, BarBack);
    auto* fillRect = fill(world, "BarFill", &back->gameObject());
    auto* bar = root->addComponent<LoadingBar>();
    // Starts empty at 0; LoadingBar sits on the screen's root and reaches the image through this
    // pointer.
    bar->bar = filledBar(*fillRect, BarFill, 0.0f);
    const eng::Vec4 hintInk{0.7f, 0.74f, 0.8f, 1.0f};
    // The function itself is handed over, not a finished string, so the label can start empty and
    // PhraseText composes the line. pickUpLine goes the same way.
    PhraseText::show(*label(*rect(world, "Hint", root, Centre, {0, -140}, {1200, 30}), "", 20, hintInk), controlsLine);
    PhraseText::show(*label(*rect(world, "PickUpHint", root, Centre, {0, -172}, {1200, 30}), "", 20, hintInk), pickUpLine);
}

void buildCounterPanel(eng::World& world, eng::GameObject& parent, UIManager& ui) {
    auto* screen = fill(world, "CounterPanel", &parent);
    ui.addScreen("CounterPanel", &screen->gameObject());
    eng::GameObject* root = &screen->gameObject();
    auto* counter = root->addComponent<CounterTextController>();
    // The highest number with a picture below; a larger start would need a further picture and a
    // larger PictureCount.
    counter->count = 3;
    // The number itself doubles as the drop shadow of the pictures, so it goes first.
    auto* shadow = rect(world, "Count", root, Centre, {8, 32}, {600, 220});
    // Its rectangle is centred at {8, 32} against {0, 40} for the pictures and has the same size,
    // so the shadow lies 8 units to the right and 8 lower.
    counter->counter = label(*shadow, "", 170, eng::Vec4(0.0f, 0.0f, 0.0f, 0.45f));
    counter->counter->fontStyle = eng::FontStyle::Bold;
    // Picture i shows the number i; 0 is the call to fight.
    const char* pictures[CounterTextController::PictureCount] = {"FIGHT!", "1", "2", "3"};
    for (int i = 0; i < CounterTextController::PictureCount; ++i) {
        auto* r = rect(world, "Number", root, Centre, {0, 40}, {600, 220});
        auto* t = label(*r, pictures[i], i == 0 ? 130 : 170, i == 0 ? Gold : Ink);
        t->fontStyle = eng::FontStyle::Bold;
        r->gameObject().setActive(false);
        // The slot equals the number shown, so a count of 2 finds its picture in slot 2. Each
        // picture starts inactive, so none shows until it is switched on.
        counter->counterImage[static_cast<size_t>(i)] = &r->gameObject();
    }
    auto* beep = root->addComponent<eng::AudioSource>();
    beep->clip = eng::AudioSystem::of(world).clip("CountdownBeep");
}

}  // namespace yb::content
