/*
 * Moves a focus between widgets by keys or stick and presses the focused one. Each frame update()
 * turns the input into at most one step, which either changes a focused slider or goes to move(),
 * and then checks the press keys. Both move() and submit() test again whether a widget can be
 * reached, by casting a ray at its centre through EventSystem, so a focus hidden since the last
 * step is never pressed.
 */
#include "engine/ui/FocusNavigator.h"

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace eng {

namespace {
// A widget 100 ahead and 50 aside scores 200, so it loses to one 190 straight ahead.
constexpr float SidewaysWeight = 2.0f;  // a step prefers widgets straight ahead over ones off to the side
constexpr KeyCode PadA = joystickButton(0);

// The ray may hit a child, such as a button's label, so the hit's ancestors are searched for the
// target.
bool isOver(const GameObject* hit, const GameObject& target) {
    for (const GameObject* g = hit; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        if (g == &target) return true;
    return false;
}
}  // namespace

void FocusNavigator::setFocus(Selectable* s) {
    // The old widget loses its mark before the new one gets it; passing null only clears the
    // focus.
    if (Selectable* old = focused_.get()) old->setFocus(false);
    focused_ = s;
    if (s) s->setFocus(true);
}

Vec2 FocusNavigator::centreOf(const Selectable& s) const {
    const auto* r = s.getComponent<RectTransform>();
    return r ? r->canvasRect().center() : Vec2(0.0f);
}

// A widget counts when the pointer, put on its centre, would reach it.
bool FocusNavigator::reachable(Selectable& s) const {
    if (!s.isInteractable()) return false;
    const auto* r = s.getComponent<RectTransform>();
    if (!r) return false;
    const Canvas* canvas = r->rootCanvas();
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    const EventSystem& events = EventSystem::of(world());
    // raycast() takes screen pixels, so the centre goes through the canvas's own viewport first.
    const Vec2 screen = canvas->viewport(events.screenWidth(), events.screenHeight()).canvasToScreen(r->canvasRect().center());
    const Graphic* hit = events.raycast(screen);
    return hit && isOver(&hit->gameObject(), s.gameObject());
}

// The list holds plain pointers, so it is rebuilt for each move instead of being kept between
// frames.
void FocusNavigator::collect() {
    candidates_.clear();
    for (Selectable* s : world().findObjectsOfType<Selectable>())
        if (reachable(*s)) candidates_.push_back(s);
}

void FocusNavigator::move(Vec2 dir) {
    collect();
    Selectable* current = focused_.get();
    // A focus that can no longer be reached is no starting point; the search begins again at the
    // top left.
    if (current && !reachable(*current)) current = nullptr;
    Selectable* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    if (!current) {
        // Top left first: highest, then leftmost.
        for (Selectable* s : candidates_) {
            const Vec2 c = centreOf(*s);
            // The lowest score wins, and one unit of height counts as much as four sideways: (100,
            // 600) scores -2300 and beats (500, 650) with -2100.
            const float score = -c.y * 4.0f + c.x;
            if (score < bestScore) bestScore = score, best = s;
        }
    } else {
        const Vec2 from = centreOf(*current);
        for (Selectable* s : candidates_) {
            if (s == current) continue;
            const Vec2 d = centreOf(*s) - from;
            const float ahead = d.x * dir.x + d.y * dir.y;
            const float side = std::fabs(d.x * dir.y - d.y * dir.x);
            // Skips widgets behind or level with the focus, and those more than 2.5 times as far
            // aside as ahead.
            if (ahead <= 0.0f || side > ahead * 2.5f) continue;
            const float score = ahead + side * SidewaysWeight;
            if (score < bestScore) bestScore = score, best = s;
        }
        if (!best) return;  // nothing that way: the focus stays
    }
    // With no focus to start from and no candidates, best is null and this clears the focus.
    setFocus(best);
}

void FocusNavigator::submit() {
    Selectable* s = focused_.get();
    if (!s || !reachable(*s)) return;
    if (auto* b = dynamic_cast<Button*>(s)) b->click();
    else if (auto* t = dynamic_cast<Toggle*>(s)) t->setIsOn(!t->isOn());
}

Vec2 FocusNavigator::stickStep() {
    const Input& input = Input::of(world());
    const Vec2 stick(input.padAxis(PadAxis::LeftX), input.padAxis(PadAxis::LeftY));
    Vec2 step(0.0f);
    for (int a = 0; a < 2; ++a) {
        const bool now = std::fabs(stick[a]) >= StickThreshold;
        const bool before = std::fabs(lastStick_[a]) >= StickThreshold;
        // Only crossing the threshold counts: a stick held at 0.6 gives one step, then none until
        // it has fallen below 0.5.
        if (now && !before) step[a] = stick[a] > 0.0f ? 1.0f : -1.0f;
    }
    lastStick_ = stick;
    return step;
}

void FocusNavigator::update() {
    const Input& input = Input::of(world());
    // Runs every frame, even when a key overrides its result, because it also records the stick
    // for the next comparison.
    Vec2 step = stickStep();
    if (input.getKeyDown(KeyCode::LeftArrow)) step = {-1.0f, 0.0f};
    if (input.getKeyDown(KeyCode::RightArrow)) step = {1.0f, 0.0f};
    if (input.getKeyDown(KeyCode::UpArrow)) step = {0.0f, 1.0f};
    if (input.getKeyDown(KeyCode::DownArrow)) step = {0.0f, -1.0f};
    if (step != Vec2(0.0f)) {
        auto* slider = dynamic_cast<Slider*>(focused_.get());
        // Only a purely sideways step changes the slider. A diagonal one goes to move(), which
        // keeps just its horizontal part.
        if (slider && step.y == 0.0f && reachable(*slider))
            slider->setValue(slider->value() + step.x * sliderStep * (slider->maxValue() - slider->minValue()));
        else move(step.x != 0.0f ? Vec2(step.x, 0.0f) : step);
    }
    if (input.getKeyDown(KeyCode::Return) || input.getKeyDown(KeyCode::KeypadEnter) || input.getKeyDown(PadA)) submit();
}

void FocusNavigator::onDisable() { setFocus(nullptr); }

}  // namespace eng
