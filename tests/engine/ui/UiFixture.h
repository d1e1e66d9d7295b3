#pragma once
// A World with a 1280x720 screen, a scripted pointer and helpers that build small UI trees.
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace ui_test {

class UiFixture : public testing_support::TestWorld {
protected:
    eng::ScriptedInput& script() { return eng::Input::of(world()).scripted(); }
    eng::EventSystem& events() { return eng::EventSystem::of(world()); }

    eng::GameObject* canvas(const char* name, int sortingOrder = 0) {
        eng::GameObject* go = make(name);
        go->addComponent<eng::RectTransform>();
        go->addComponent<eng::Canvas>()->sortingOrder = sortingOrder;
        return go;
    }
    // A rectangle anchored at its parent's centre, `pos` from it, `size` big.
    eng::GameObject* box(const char* name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
        eng::GameObject* go = make(name, parent);
        auto* rt = go->addComponent<eng::RectTransform>();
        rt->anchoredPosition = pos;
        rt->sizeDelta = size;
        return go;
    }
    eng::Image* imageBox(const char* name, eng::GameObject* parent, eng::Vec2 pos, eng::Vec2 size) {
        return box(name, parent, pos, size)->addComponent<eng::Image>();
    }
    // Canvas centre is (640, 360) on a 1280x720 screen.
    void tapAt(eng::Vec2 px, int finger = 0) {
        script().touchBegin(finger, px);
        frames(1);
        script().touchEnd(finger);
        frames(1);
    }
    void click(eng::Vec2 px) {
        script().pointerTo(px);
        script().mouseDown(0);
        frames(1);
        script().mouseUp(0);
        frames(1);
    }
};

}  // namespace ui_test
