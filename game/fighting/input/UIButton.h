#pragma once
// UIButton: an on-screen fight button. Pressing it raises actionDown as a combat event,
// releasing it raises actionUp; with updateEveryFrame it holds the shared block flag while
// pressed (the block button).
#include "engine/core/Component.h"
#include "engine/ui/PointerEvents.h"
#include "game/fighting/input/INPUTACTION.h"

namespace yb {

class UIButton : public eng::Component, public eng::PointerDownHandler, public eng::PointerUpHandler {
public:
    INPUTACTION actionDown = INPUTACTION::NONE;
    INPUTACTION actionUp = INPUTACTION::NONE;
    bool updateEveryFrame = false;
    bool pressed = false;

    void onPointerDown(const eng::PointerEventData& e) override;
    void onPointerUp(const eng::PointerEventData& e) override;

    void update() override;
    // A button hidden while held (the pause screen covers the controls) lets go, so the
    // block it holds does not stay on.
    void onDisable() override;
};

}  // namespace yb
