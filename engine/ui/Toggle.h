#pragma once
// Toggle: an on/off switch flipped by a click; its check mark graphic shows while on.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class Graphic;

class Toggle : public Selectable, public PointerClickHandler {
public:
    Ref<Graphic> checkmark;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);  // notifies when the value changes
    void setIsOnWithoutNotify(bool on);

    void onPointerClick(const PointerEventData& e) override;
    void awake() override;

private:
    void showCheckmark();
    bool isOn_ = true;
};

}  // namespace eng
