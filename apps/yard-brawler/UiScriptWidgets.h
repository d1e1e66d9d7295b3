#pragma once
// What the UI script sees of the screen: the shown texts and buttons in draw order, topmost
// last, with their rectangles in window pixels.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace eng {
class Selectable;
class Text;
}  // namespace eng

namespace app {

struct ShownButton {
    eng::Selectable* widget;
    std::string name;
    std::string label;
    std::vector<std::string> actions;
    bool interactable;
    eng::Vec4 pixels;  // x, y (bottom-left), width, height
};

struct ShownText {
    eng::Text* text;
    eng::Vec4 pixels;
};

// Buttons and toggles of active objects, bottom first.
std::vector<ShownButton> shownButtons(eng::World& world);
// Drawn texts with something to show, bottom first.
std::vector<ShownText> shownTexts(eng::World& world);
// Is the widget what a click at its centre reaches (or does something cover it)? The name of
// the cover, when there is one.
bool reachableAtCentre(eng::World& world, const ShownButton& b, std::string& cover);
// The window pixels of the topmost shown object called `name` (any case); false when none is.
bool shownObjectPixels(eng::World& world, const std::string& name, eng::Vec4& pixels);
// "Escape", "Return", "Left", "Z", "F1", "PadA", ... (any case); None when unknown.
int keyCodeFromName(const std::string& name);

}  // namespace app
