#pragma once
// Tweens: the tweening facility (World state, Tweens::of(world)). Tweens move UI rectangles,
// transforms, canvas-group and graphic alphas or any float over seconds of game time (or real
// time with setUnscaled), with an easing curve, delay, loops and completion callbacks. They
// advance once per frame after the late updates, starting with the frame after they were
// made; a tween whose target is destroyed stops silently.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "engine/ui/Sequence.h"
#include "engine/ui/Tween.h"

namespace eng {

class RectTransform;
class CanvasGroup;
class Graphic;
class Transform;

class Tweens : public System {
public:
    explicit Tweens(World& world);
    ~Tweens() override;
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    static Tweens& of(World& world) { return world.state<Tweens>(); }

    // --- Making tweens (each runs unless added to a sequence) ----------------------------------
    Tween anchorPos(RectTransform& rect, Vec2 to, float duration);
    // A transform's localPosition; for a UI element the RectTransform's localPosition.
    Tween localMove(Transform& t, Vec3 to, float duration);
    Tween localScale(Transform& t, Vec3 to, float duration);
    Tween fade(CanvasGroup& group, float to, float duration);
    Tween fade(Graphic& graphic, float to, float duration);  // the colour's alpha
    Tween value(float from, float to, float duration, std::function<void(float)> setter);
    // Shakes the scale around its start by up to `punch`, `vibrato` times, coming back to it;
    // elasticity 0..1 is how far it swings past the start on the way back.
    Tween punchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
    Sequence sequence();

    // --- Killing -------------------------------------------------------------------------------
    // Every tween of `target` (a component, or a game object with all its components and its
    // transform). Returns how many; with complete they jump to the end first.
    int kill(const Object& target, bool complete = false);
    void killAll();
    int activeCount() const;

    void afterUpdates() override;

private:
    friend class Tween;
    friend class Sequence;
    enum class Kind : uint8_t { AnchorPos, LocalMove, RectLocalMove, LocalScale, GroupAlpha, GraphicAlpha, Value, PunchScale, Sequence };
    enum class ItemKind : uint8_t { Child, Callback, Interval };
    struct Item {
        ItemKind kind;
        float at;
        float length = 0.0f;  // intervals
        uint32_t child = 0;   // record index of a child tween
        std::function<void()> callback;
    };
    struct Record {
        uint32_t version = 1;
        bool alive = false;
        Kind kind = Kind::Value;
        Ref<Object> target;
        Ref<Object> targetObject;  // the game object that owns the target
        Ref<Object> link;
        bool hasTarget = false;
        bool hasLink = false;
        Vec4 from{0.0f}, to{0.0f};
        float duration = 0.0f;
        float delay = 0.0f;
        float position = -1.0f;  // seconds since made (delay included); < 0 before its first step
        int loops = 1;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::OutQuad;
        bool unscaled = false;
        bool started = false;
        bool finished = false;
        bool freed = false;
        uint32_t parent = 0;  // owning sequence + 1, 0 when it runs on its own
        int createdFrame = 0;
        int vibrato = 10;
        float elasticity = 1.0f;
        std::function<void(float)> setter;
        std::function<void()> onComplete;
        // Sequences only.
        std::vector<Item> items;
        float lastTime = -1.0f;  // timeline position already played in the current loop
        int loopsDone = 0;
        float lastAppendAt = 0.0f;
    };

    Tween make(Kind kind, const Object* target, const GameObject* owner, Vec4 to, float duration);
    Record* get(uint32_t index, uint32_t version);
    const Record* get(uint32_t index, uint32_t version) const;
    // Sequence building, used by the Sequence handle.
    void addChild(uint32_t seq, float at, const Tween& t, bool isJoin);
    void addItem(uint32_t seq, Item item);
    float spanOf(uint32_t index) const;  // delay + all loops; one loop for endless ones

    // Moves a tween to `position` seconds since it began counting (delay included); true when
    // it completed there. May run callbacks.
    bool advanceTo(uint32_t index, float position);
    bool playSequence(uint32_t index, float local);
    // Plays the timeline of one loop of a sequence from `from` to `to`, event by event.
    bool playTimeline(uint32_t seq, float from, float to);
    void playSpan(uint32_t seq, uint32_t version, float from, float to);
    void capture(Record& r);
    void apply(Record& r, float t);
    void applyEnd(Record& r);
    void restartChildren(uint32_t seq);
    void finish(uint32_t index);
    void runCallback(uint32_t index);
    void killRecord(uint32_t index, bool complete);
    bool targetAlive(const Record& r) const;
    void release(uint32_t index);

    World& world_;
    std::deque<Record> records_;  // deque: a callback that makes tweens never moves a record
    std::vector<uint32_t> free_;
    std::vector<uint32_t> running_;  // top-level tweens in creation order
    std::vector<uint32_t> runningScratch_;
};

}  // namespace eng
