/*
 * Turns touches and the mouse into UI events once per frame. Each pointer owns a slot;
 * frameStart() feeds it through processPress(), processMove() and processRelease(), which first
 * refresh what is under the pointer and then dispatch to the nearest handling object at or above
 * it. Hit testing walks the root canvases in draw order and fills candidates_, from which top()
 * picks the frontmost graphic. The scratch vectors order_, stack_ and candidates_ are shared by
 * the queries, so a result pointing into them lasts only until the next one.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

bool live(const Component& c) { return !c.isDestroying() && c.isActiveAndEnabled(); }

// The object itself or its nearest ancestor with a live component that handles H.
template <class H>
GameObject* findHandler(GameObject* go) {
    // Climbing lets a press on a button's label reach the button. Components that are disabled or
    // being destroyed are passed over, so an ancestor can take the event instead.
    for (GameObject* g = go; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr)
        for (const auto& c : g->components())
            if (dynamic_cast<H*>(c.get()) && live(*c)) return g;
    return nullptr;
}

// Every live component of go that handles H gets the event. Handlers may add components.
template <class H, class F>
void dispatch(GameObject* go, F send) {
    if (!go) return;
    const auto& list = go->components();
    // Goes by index and rereads the size, because a handler that adds a component may make the
    // vector reallocate and would invalidate iterators. A component added this way gets the event
    // too, if it handles it.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i].get();
        if (auto* h = dynamic_cast<H*>(c); h && live(*c)) send(*h);
    }
}

}  // namespace

EventSystem::EventSystem(World& world) : world_(world) {
    Input::of(world_);  // input is sampled before pointers are read
    world_.addSystem(this);
}

EventSystem::~EventSystem() { world_.removeSystem(this); }

void EventSystem::setScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
}

// A size set through setScreenSize() wins; zero or less falls back to the size Input reports.
// Width and height are decided separately.
int EventSystem::screenWidth() const { return screenWidth_ > 0 ? screenWidth_ : Input::of(world_).screenWidth(); }
int EventSystem::screenHeight() const { return screenHeight_ > 0 ? screenHeight_ : Input::of(world_).screenHeight(); }

void EventSystem::addCanvas(Canvas* c) {
    // Registering twice has no effect, so a canvas is not walked twice per hit test.
    if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) canvases_.push_back(c);
}

void EventSystem::removeCanvas(Canvas* c) { std::erase(canvases_, c); }

void EventSystem::canvasesInDrawOrder(std::vector<Canvas*>& out) const {
    out.clear();
    for (Canvas* c : canvases_)
        if (live(*c) && c->isRootCanvas()) out.push_back(c);
    // The stable sort lets canvases with equal sortingOrder keep their registration order, the
    // later one on top.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

// --- Hit testing -------------------------------------------------------------------------------
// Walks each root canvas in draw order and keeps every raycast target under the point.
void EventSystem::collect(Vec2 screenPos) const {
    candidates_.clear();
    // Filled before the window check below, because updateHit() still reads order_ to choose a
    // canvas when the pointer is outside the window.
    canvasesInDrawOrder(order_);
    const int w = screenWidth(), h = screenHeight();
    // Nothing is hit beyond the window's edges, not even an element that has slid out there.
    if (screenPos.x < 0.0f || screenPos.y < 0.0f || screenPos.x >= static_cast<float>(w) || screenPos.y >= static_cast<float>(h)) return;
    for (size_t ci = 0; ci < order_.size(); ++ci) {
        Canvas* canvas = order_[ci];
        // Converted for each canvas, as scaleMode may differ between them.
        const Vec2 point = canvas->viewport(w, h).screenToCanvas(screenPos);
        int drawIndex = 0;
        stack_.clear();
        stack_.push_back(&canvas->gameObject());
        while (!stack_.empty()) {
            GameObject* go = stack_.back();
            stack_.pop_back();
            // Skipping before the children are pushed drops the whole subtree.
            if (!go->activeInHierarchy()) continue;
            const auto& kids = go->transform().children();
            // Pushed last to first, so the first child is popped first. A parent with children A
            // and B, where A holds A1, is numbered parent 1, A 2, A1 3, B 4, which puts B on top.
            for (size_t k = kids.size(); k-- > 0;) stack_.push_back(&kids[k]->gameObject());
            ++drawIndex;
            for (const auto& c : go->components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->raycastTarget || !live(*g)) continue;
                const RectTransform* rt = g->rectTransform();
                if (!rt || !rt->canvasRect().contains(point)) continue;
                // Left until after the rectangle test, as the group check climbs the ancestors of
                // each graphic that gets this far.
                if (!CanvasGroup::effectiveBlocksRaycasts(*go) || !RectMask::isVisibleThroughMasks(*go, point)) continue;
                candidates_.push_back({g, canvas->sortingOrder, static_cast<int>(ci), drawIndex});
            }
        }
    }
}

// The result points into candidates_, so it must be used before the next collect().
const EventSystem::Candidate* EventSystem::top() const {
    const Candidate* best = nullptr;
    for (const Candidate& c : candidates_) {
        // Later canvases (in draw order) and later-drawn elements are on top; >= keeps the last.
        if (!best || c.canvasIndex > best->canvasIndex ||
            (c.canvasIndex == best->canvasIndex && c.drawIndex >= best->drawIndex))
            best = &c;
    }
    return best;
}

Graphic* EventSystem::raycast(Vec2 screenPos) const {
    collect(screenPos);
    const Candidate* t = top();
    return t ? t->graphic : nullptr;
}

void EventSystem::raycastAll(Vec2 screenPos, std::vector<Graphic*>& out) const {
    collect(screenPos);
    // Sorts front to back. Reordering candidates_ in place is harmless, since collect() rebuilds
    // it each time.
    std::stable_sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        return a.canvasIndex != b.canvasIndex ? a.canvasIndex > b.canvasIndex : a.drawIndex > b.drawIndex;
    });
    out.clear();
    for (const Candidate& c : candidates_) out.push_back(c.graphic);
}

bool EventSystem::isPointerOverUI(int pointerId) const {
    // A held press counts even after the pointer has slid off its object, so a drag that began on
    // the UI still belongs to it.
    for (const PointerSlot& p : pointers_)
        if (p.used && p.data.pointerId == pointerId) return p.data.hitObject || p.data.pointerPress;
    return false;
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
    for (const PointerSlot& p : pointers_)
        if (p.used && p.data.pointerId == pointerId) return &p.data;
    return nullptr;
}

Vec2 EventSystem::screenToCanvas(Vec2 screenPos) const {
    canvasesInDrawOrder(order_);
    // Uses the scale mode of the topmost root canvas, or Fit when there is none.
    const CanvasScaleMode mode = order_.empty() ? CanvasScaleMode::Fit : order_.back()->scaleMode;
    return Canvas::viewportFor(mode, screenWidth(), screenHeight()).screenToCanvas(screenPos);
}

// --- Pointers ----------------------------------------------------------------------------------
EventSystem::PointerSlot* EventSystem::slotFor(int pointerId, bool create) {
    for (PointerSlot& p : pointers_)
        if (p.used && p.data.pointerId == pointerId) return &p;
    // Touches ask for a new slot only in their Began phase. One that found all slots taken, or
    // began while the system was disabled, is therefore ignored until it lifts.
    if (!create) return nullptr;
    for (PointerSlot& p : pointers_) {
        if (p.used) continue;
        // Wipes what the previous pointer left in the slot, so its press and enter state cannot
        // carry over.
        p = PointerSlot{};
        p.used = true;
        p.data.pointerId = pointerId;
        return &p;
    }
    return nullptr;
}

void EventSystem::updateHit(PointerSlot& p, Vec2 screenPos) {
    collect(screenPos);
    lastPointer_ = screenPos;
    const Candidate* t = top();
    const Vec2 before = p.data.position;
    p.data.screenPosition = screenPos;
    // With nothing under it the pointer keeps its last canvas, or else takes the topmost one, so
    // that position stays in steady units during a drag beyond any graphic.
    Canvas* canvas = t ? order_[static_cast<size_t>(t->canvasIndex)] : p.data.canvas.get();
    if (!canvas && !order_.empty()) canvas = order_.back();
    const CanvasViewport vp = canvas ? canvas->viewport(screenWidth(), screenHeight())
                                     : Canvas::viewportFor(CanvasScaleMode::Fit, screenWidth(), screenHeight());
    // In Fit on a 1600x1200 window, the scale is 1.25 and the offset (0, 150): screen point (800,
    // 750) becomes (640, 480), and moving 25 pixels right gives a delta of 20 units.
    p.data.position = vp.screenToCanvas(screenPos);
    p.data.delta = p.data.position - before;
    p.data.hitObject = t ? &t->graphic->gameObject() : nullptr;
    if (t || !p.pressed) p.data.canvas = canvas;
}

// Enter and exit go to the nearest handling object of what is under the pointer.
void EventSystem::setEnter(PointerSlot& p, GameObject* hit) {
    GameObject* current = p.data.pointerEnter.get();
    GameObject* target = findHandler<PointerEnterHandler>(hit);
    // Moving between children of one handling object changes nothing, so it gets no exit and enter
    // pair.
    if (current == target) return;
    // Stored before dispatching, so the exit handlers already see the new object in pointerEnter.
    // The old object hears its exit before the new one its enter.
    p.data.pointerEnter = target;
    dispatch<PointerExitHandler>(current, [&](PointerExitHandler& h) { h.onPointerExit(p.data); });
    dispatch<PointerEnterHandler>(target, [&](PointerEnterHandler& h) { h.onPointerEnter(p.data); });
}

void EventSystem::processPress(PointerSlot& p, Vec2 screenPos) {
    p.pressed = true;
    p.pressScreen = screenPos;
    updateHit(p, screenPos);
    // The jump from the pointer's previous position to the press point is not a movement.
    p.data.delta = Vec2(0.0f);
    p.data.pressPosition = p.data.position;
    p.data.pressTime = world_.time().unscaledTime();
    p.data.dragging = false;
    p.data.eligibleForClick = true;
    GameObject* hit = p.data.hitObject.get();
    setEnter(p, hit);

    GameObject* down = findHandler<PointerDownHandler>(hit);
    // An object that handles only clicks still becomes the press target, otherwise
    // processRelease() could not match it. It gets no down event.
    p.data.pointerPress = down ? down : findHandler<PointerClickHandler>(hit);
    // Fixed at press time: the drag stays with this object wherever the pointer goes afterwards.
    p.data.pointerDrag = findHandler<DragHandler>(hit);
    // Sent last, so that handlers see the press and drag targets filled in.
    dispatch<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.onPointerDown(p.data); });
}

void EventSystem::processMove(PointerSlot& p, Vec2 screenPos) {
    // A pointer that keeps still costs nothing: its hit and drag are those of its last move.
    if (screenPos == p.data.screenPosition) return;
    updateHit(p, screenPos);
    setEnter(p, p.data.hitObject.get());
    if (!p.pressed) return;
    GameObject* drag = p.data.pointerDrag.get();
    if (!drag) return;
    if (!p.data.dragging) {
        // Measured in screen pixels from the press point, not from the last move, so slow movement
        // adds up. Once dragging is set the distance is not tested again.
        if (glm::length(screenPos - p.pressScreen) < dragThreshold) return;
        p.data.dragging = true;
        dispatch<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.onBeginDrag(p.data); });
        // Another object took the drag (a list scrolled from a button): the press is over.
        if (GameObject* press = p.data.pointerPress.get(); press && press != drag) {
            dispatch<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(p.data); });
            p.data.pointerPress = nullptr;
            p.data.eligibleForClick = false;
        }
    }
    // The first move past the threshold sends both begin and drag. The target is read again
    // because the begin handlers have run in between.
    dispatch<DragHandler>(p.data.pointerDrag.get(), [&](DragHandler& h) { h.onDrag(p.data); });
}

void EventSystem::processRelease(PointerSlot& p, bool cancelled) {
    GameObject* press = p.data.pointerPress.get();
    dispatch<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.onPointerUp(p.data); });
    GameObject* clickTarget = findHandler<PointerClickHandler>(p.data.hitObject.get());
    // A click needs the release to land on the object that took the press: pressing one button and
    // releasing over another clicks neither. A drag handled by the pressed object itself does not
    // prevent the click.
    if (!cancelled && p.data.eligibleForClick && press && clickTarget == press)
        dispatch<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.onPointerClick(p.data); });
    if (p.data.dragging)
        dispatch<EndDragHandler>(p.data.pointerDrag.get(), [&](EndDragHandler& h) { h.onEndDrag(p.data); });
    // Cleared only after the up, click and end-drag handlers have run, since they may read these
    // fields.
    p.data.pointerPress = nullptr;
    p.data.pointerDrag = nullptr;
    p.data.dragging = false;
    p.data.eligibleForClick = false;
    p.pressed = false;
}

void EventSystem::processMouse() {
    Input& in = Input::of(world_);
    PointerSlot* p = slotFor(PointerEventData::MousePointerId, true);
    if (!p) return;
    const Vec2 pos = in.mousePosition();
    // A press already refreshes the hit at this position, so no move follows in the same frame. A
    // button that went down and up within one frame passes through here and the release below, and
    // can still click.
    if (in.getMouseButtonDown(0) && !p->pressed) processPress(*p, pos);
    else if (pos != lastMouse_ || p->pressed) processMove(*p, pos);
    lastMouse_ = pos;
    if (p->pressed && !in.getMouseButton(0)) processRelease(*p, false);
    if (in.mouseScrollDelta() != Vec2(0.0f)) processScroll(*p, pos, in.mouseScrollDelta());
}

// The wheel goes to what is under the mouse now: a list that scrolled keeps the pointer still.
void EventSystem::processScroll(PointerSlot& p, Vec2 screenPos, Vec2 notches) {
    updateHit(p, screenPos);
    p.data.scrollDelta = notches;
    dispatch<ScrollHandler>(findHandler<ScrollHandler>(p.data.hitObject.get()), [&](ScrollHandler& h) { h.onScroll(p.data); });
    // Reset so that later events of this pointer do not carry an old scroll amount.
    p.data.scrollDelta = Vec2(0.0f);
}

void EventSystem::frameStart() {
    if (!enabled) return;
    Input& in = Input::of(world_);
    // Marks each slot as unseen; touches reported this frame set the flag again, and the loop
    // further down closes finger slots that stayed unmarked.
    for (PointerSlot& p : pointers_) p.seen = false;
    for (int i = 0; i < in.touchCount(); ++i) {
        const Touch& t = in.getTouch(i);
        PointerSlot* p = slotFor(t.fingerId, t.phase == TouchPhase::Began);
        if (!p) continue;
        p->seen = true;
        switch (t.phase) {
            case TouchPhase::Began: processPress(*p, t.position); break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary: processMove(*p, t.position); break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // Brings the hit up to the lifting point first, as processRelease() judges the
                // click by it.
                processMove(*p, t.position);
                processRelease(*p, t.phase == TouchPhase::Canceled);
                // A lifted finger hovers over nothing, so its object gets the exit before the slot
                // is freed.
                setEnter(*p, nullptr);
                p->used = false;
                break;
        }
    }
    bool fingerDown = false;
    for (PointerSlot& p : pointers_) {
        if (!p.used || p.data.pointerId == PointerEventData::MousePointerId) continue;
        if (!p.seen) {  // a finger that vanished without lifting
            // Counts as cancelled: the pressed object gets its up event, and a running drag its
            // end, but there is no click.
            if (p.pressed) processRelease(p, true);
            setEnter(p, nullptr);
            p.used = false;
            continue;
        }
        fingerDown = true;
    }
    // The mouse is read only in frames without touches. A mouse press held when a finger comes
    // down keeps its slot and is carried on or released once the fingers are gone.
    if (!fingerDown && in.touchCount() == 0) processMouse();
}

}  // namespace eng
