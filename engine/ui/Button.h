#pragma once
// Button: runs its onClick listeners once per click while interactable. The scene binds a
// button to a handler component's operation with an action string:
//   button->onClick.addCall(*handler, "ButtonClicks", "Back");
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
public:
    UIEvent<> onClick;

    void onPointerClick(const PointerEventData& e) override;
    // A click from code or keyboard: the same rules as a pointer click.
    void click();
};

}  // namespace eng
