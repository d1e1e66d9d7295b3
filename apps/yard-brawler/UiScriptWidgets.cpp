/*
 * Gives the UI script its view of the screen. A shared walk goes through the objects of the shown
 * canvases in draw order and hands them to visitors that keep buttons, texts or one named object,
 * converting canvas rectangles to window pixels. The button records feed a later reachability
 * check, which raycasts at the stored centre, so they must be from the current frame's layout. Key
 * names are handled apart from this, by a table and then by arithmetic on key codes.
 */
#include "UiScriptWidgets.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace app {

namespace {

// The lambda takes an unsigned char because std::tolower is undefined for negative char values,
// which bytes above 127 can be.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The lower-left corner goes through the full canvas-to-screen mapping, while the size only takes
// the scale: a width of 100 at scale 2 gives 200 pixels. Without a root canvas a default viewport
// is used.
eng::Vec4 pixelsOf(eng::World& world, const eng::RectTransform& r) {
    const eng::Canvas* canvas = r.rootCanvas();
    const eng::EventSystem& events = eng::EventSystem::of(world);
    const eng::CanvasViewport view = canvas ? canvas->viewport(events.screenWidth(), events.screenHeight()) : eng::CanvasViewport{};
    const eng::Rect cr = r.canvasRect();
    const eng::Vec2 lo = view.canvasToScreen(cr.min());
    return {lo.x, lo.y, cr.width * view.scale.x, cr.height * view.scale.y};
}

// Calls visit(GameObject&) for every active object of the shown canvases, in draw order.
template <class F>
void walkShown(eng::World& world, F visit) {
    std::vector<eng::Canvas*> canvases;
    eng::EventSystem::of(world).canvasesInDrawOrder(canvases);
    std::vector<eng::GameObject*> stack;
    for (eng::Canvas* c : canvases) {
        stack.assign(1, &c->gameObject());
        while (!stack.empty()) {
            eng::GameObject* go = stack.back();
            stack.pop_back();
            // Skipping here also drops the whole subtree, since the children are pushed only after
            // the visit.
            if (!go->activeInHierarchy()) continue;
            visit(*go);
            const auto& kids = go->transform().children();
            // Pushed last to first so that the first child is popped first. With children A and B,
            // A and all its descendants are visited before B, which is what makes later results
            // lie on top.
            for (size_t k = kids.size(); k-- > 0;) stack.push_back(&kids[k]->gameObject());
        }
    }
}

// The first child text that is drawn and not empty serves as the label; without one the label is
// an empty string.
std::string labelOf(const eng::GameObject& go) {
    std::vector<eng::Text*> texts;
    go.getComponentsInChildren<eng::Text>(texts);
    for (eng::Text* t : texts)
        if (t->shouldDraw() && !t->text.empty()) return t->text;
    return "";
}

}  // namespace

std::vector<ShownButton> shownButtons(eng::World& world) {
    std::vector<ShownButton> out;
    walkShown(world, [&](eng::GameObject& go) {
        auto* s = go.getComponent<eng::Selectable>();
        auto* r = go.getComponent<eng::RectTransform>();
        // A widget that cannot be used at the moment is still listed, with interactable false, so
        // the caller can tell it from one that is absent.
        if (!s || !r || !s->enabled()) return;
        ShownButton b{s, go.name(), labelOf(go), {}, s->isInteractable(), pixelsOf(world, *r)};
        // Other selectables, such as toggles, keep an empty action list.
        if (auto* button = dynamic_cast<eng::Button*>(s))
            button->onClick.forEachActionString([&](const std::string& a) { b.actions.push_back(a); });
        out.push_back(std::move(b));
    });
    return out;
}

std::vector<ShownText> shownTexts(eng::World& world) {
    std::vector<ShownText> out;
    walkShown(world, [&](eng::GameObject& go) {
        auto* t = go.getComponent<eng::Text>();
        auto* r = go.getComponent<eng::RectTransform>();
        if (!t || !r || !t->shouldDraw() || t->text.empty() || t->effectiveAlpha() <= 0.0f) return;
        out.push_back({t, pixelsOf(world, *r)});
    });
    return out;
}

bool reachableAtCentre(eng::World& world, const ShownButton& b, std::string& cover) {
    // pixels holds x, y, width, height in x, y, z, w: x 10 with width 40 puts the centre at 30.
    const eng::Vec2 centre(b.pixels.x + b.pixels.z * 0.5f, b.pixels.y + b.pixels.w * 0.5f);
    const eng::Graphic* hit = eng::EventSystem::of(world).raycast(centre);
    // The ray may hit a picture or label inside the widget, so the climb through the parents
    // accepts a hit on any descendant as a hit on the widget itself.
    for (const eng::GameObject* g = hit ? &hit->gameObject() : nullptr; g;
         g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        if (g == &b.widget->gameObject()) return true;
    cover = hit ? hit->gameObject().name() : "nothing (outside the window or no picture to click)";
    return false;
}

bool shownObjectPixels(eng::World& world, const std::string& name, eng::Vec4& pixels) {
    const std::string wanted = lower(name);
    bool found = false;
    // The walk does not stop at a match: later ones overwrite earlier ones, which leaves the
    // topmost. Without a match pixels stays untouched.
    walkShown(world, [&](eng::GameObject& go) {
        auto* r = go.getComponent<eng::RectTransform>();
        if (!r || lower(go.name()) != wanted) return;
        pixels = pixelsOf(world, *r);
        found = true;
    });
    return found;
}

int keyCodeFromName(const std::string& name) {
    using K = eng::KeyCode;
    const std::string n = lower(name);
    static const std::pair<const char*, K> named[] = {
        {"escape", K::Escape}, {"esc", K::Escape},        {"back", K::Escape},        {"return", K::Return},
        {"enter", K::Return},  {"space", K::Space},       {"tab", K::Tab},            {"backspace", K::Backspace},
        {"left", K::LeftArrow}, {"right", K::RightArrow}, {"up", K::UpArrow},         {"down", K::DownArrow},
        {"leftarrow", K::LeftArrow}, {"rightarrow", K::RightArrow}, {"uparrow", K::UpArrow}, {"downarrow", K::DownArrow},
        {"keypadenter", K::KeypadEnter}, {"pada", eng::joystickButton(0)}, {"padb", eng::joystickButton(1)},
        {"padx", eng::joystickButton(2)}, {"pady", eng::joystickButton(3)}, {"padstart", eng::joystickButton(7)},
    };
    for (const auto& [text, code] : named)
        if (n == text) return static_cast<int>(code);
    // Counts on the letter codes being consecutive: "c" gives A + 2. The digits below work the
    // same way from Alpha0.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return static_cast<int>(K::A) + (n[0] - 'a');
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return static_cast<int>(K::Alpha0) + (n[0] - '0');
    if (n.size() >= 2 && n[0] == 'f') {
        // atoi yields 0 when no digit follows, so a word such as "foo" fails the range check and
        // ends as None, while "f12" gives F1 + 11. A lone "f" was already taken as a letter.
        const int f = std::atoi(n.c_str() + 1);
        if (f >= 1 && f <= 15) return static_cast<int>(K::F1) + f - 1;
    }
    return static_cast<int>(K::None);
}

}  // namespace app
