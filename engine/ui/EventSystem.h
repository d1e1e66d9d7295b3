#pragma once
// EventSystem: turns the fingers and the mouse of eng::Input into pointer events on the UI
// (World state, EventSystem::of(world)). It runs in the frame's input step, right after Input
// is sampled: for each pointer it hit-tests the active root canvases (higher sortingOrder
// first, then later-drawn elements first) and sends enter/exit, down/up, click and drag
// events, and the mouse wheel's scroll events. Each finger is its own pointer, so a stick and a
// button can be held together; the mouse (left button) is a pointer only while no finger
// touches the screen.
#include <array>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Canvas;
class Graphic;

class EventSystem : public System {
public:
    static constexpr int MaxPointers = 11;          // ten fingers and the mouse
    static constexpr float DefaultDragThreshold = 10.0f;  // screen pixels before a drag begins

    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    static EventSystem& of(World& world) { return world.state<EventSystem>(); }

    bool enabled = true;
    float dragThreshold = DefaultDragThreshold;

    // The screen the pointer positions refer to; Input's screen size unless set here.
    void setScreenSize(int width, int height);
    int screenWidth() const;
    int screenHeight() const;

    // --- Hit testing (screen pixels, origin bottom-left) -----------------------------------------
    // The topmost graphic that takes pointer events at that point, or null.
    Graphic* raycast(Vec2 screenPos) const;
    // Every such graphic, topmost first.
    void raycastAll(Vec2 screenPos, std::vector<Graphic*>& out) const;
    // Is this pointer (a finger id, or the mouse) over a UI element or pressing one?
    bool isPointerOverUI(int pointerId = PointerEventData::MousePointerId) const;
    // The state of a pointer that is on the screen (or the mouse), or null.
    const PointerEventData* pointer(int pointerId) const;
    // Where a finger or the mouse last pressed or moved, screen pixels (for toasts that pop up
    // where the player touched).
    Vec2 lastPointerPosition() const { return lastPointer_; }
    // Screen pixels to reference-canvas units, as the canvases are fitted (Fit when none is).
    Vec2 screenToCanvas(Vec2 screenPos) const;

    // The active root canvases bottom first, as the renderer draws them: ascending
    // sortingOrder; for equal orders the canvas enabled earlier first.
    void canvasesInDrawOrder(std::vector<Canvas*>& out) const;

    // Canvases register themselves while enabled.
    void addCanvas(Canvas* c);
    void removeCanvas(Canvas* c);

    void frameStart() override;

private:
    struct PointerSlot {
        bool used = false;
        bool pressed = false;
        bool seen = false;  // reported by Input this frame
        Vec2 pressScreen{0.0f};
        PointerEventData data;
    };
    struct Candidate {
        Graphic* graphic;
        int sortingOrder;
        int canvasIndex;
        int drawIndex;
    };

    PointerSlot* slotFor(int pointerId, bool create);
    void processPress(PointerSlot& p, Vec2 screenPos);
    void processMove(PointerSlot& p, Vec2 screenPos);
    void processRelease(PointerSlot& p, bool cancelled);
    void processScroll(PointerSlot& p, Vec2 screenPos, Vec2 notches);
    void updateHit(PointerSlot& p, Vec2 screenPos);
    const Candidate* top() const;
    void setEnter(PointerSlot& p, GameObject* target);
    void processMouse();
    void collect(Vec2 screenPos) const;

    World& world_;
    std::vector<Canvas*> canvases_;
    std::array<PointerSlot, MaxPointers> pointers_{};
    int screenWidth_ = 0;   // 0: Input's
    int screenHeight_ = 0;
    mutable std::vector<Candidate> candidates_;
    mutable std::vector<GameObject*> stack_;
    mutable std::vector<Canvas*> order_;
    Vec2 lastMouse_{-1.0f};
    Vec2 lastPointer_{0.0f};
};

}  // namespace eng
