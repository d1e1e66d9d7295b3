#pragma once
// FocusNavigator: plays the menus without a mouse. Arrow keys, the d-pad or the left stick move
// a visible focus to the nearest widget in that direction among those a click could reach now
// (interactable, shown, and not covered by a window above them); Return, keypad Enter or the
// pad's A press it; left and right move a focused slider. Scenes that want it (the menus) place
// one; the fight has none, so its arrow keys stay the player's.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/ui/Selectable.h"

namespace eng {

class FocusNavigator : public Component {
public:
    static constexpr float StickThreshold = 0.5f;  // stick deflection that counts as one step
    float sliderStep = 0.1f;                       // share of a slider's range per step

    Selectable* focused() const { return focused_.get(); }
    void setFocus(Selectable* s);
    // Moves the focus one step in `dir` (x right, y up); with nothing focused, focuses the
    // widget nearest the top left.
    void move(Vec2 dir);
    // Presses the focused widget as a click would.
    void submit();

    void update() override;
    void onDisable() override;

private:
    bool reachable(Selectable& s) const;
    Vec2 centreOf(const Selectable& s) const;  // canvas units
    void collect();
    Vec2 stickStep();

    Ref<Selectable> focused_;
    std::vector<Selectable*> candidates_;
    Vec2 lastStick_{0.0f};
};

}  // namespace eng
