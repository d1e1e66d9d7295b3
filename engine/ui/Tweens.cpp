/*
 * Stores tweens and sequences as records in reusable slots and moves them along by the frame's
 * time. The factory methods fill a record through make and return an index and version, which
 * get() checks on later use. afterUpdates steps the running top-level records; advanceTo then
 * writes the eased value into the target or plays a sequence, which advances its own children. At
 * the end, finish runs the completion callback and release frees the slot. Callbacks may edit or
 * kill tweens, so versions are checked again after they run.
 */
#include "engine/ui/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {
constexpr float Pi = 3.14159265358979f;
// Timeline sums such as at + span - at may land a hair short of the end.
constexpr float EndTolerance = 1e-5f;  // seconds

// Values of every kind are stored as a Vec4, so one pair of from and to fields serves them all.
Vec4 v4(Vec2 v) { return {v.x, v.y, 0.0f, 0.0f}; }
Vec4 v4(Vec3 v) { return {v.x, v.y, v.z, 0.0f}; }
Vec4 v4(float f) { return {f, 0.0f, 0.0f, 0.0f}; }
}  // namespace

Tweens::Tweens(World& world) : world_(world) { world_.addSystem(this); }
Tweens::~Tweens() { world_.removeSystem(this); }

// --- Making ------------------------------------------------------------------------------------
Tween Tweens::make(Kind kind, const Object* target, const GameObject* owner, Vec4 to, float duration) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[index];
    const uint32_t version = r.version;
    // Clears what the slot's previous tween left, but carries the version over: release raised it,
    // and resetting it could make old handles match the new tween.
    r = Record{};
    r.version = version;
    r.alive = true;
    r.kind = kind;
    r.hasTarget = target != nullptr;
    r.target = const_cast<Object*>(target);
    r.targetObject = const_cast<GameObject*>(owner);
    r.to = to;
    r.duration = std::max(0.0f, duration);
    // afterUpdates skips a record in the frame it was made, so its first step comes in a later
    // frame.
    r.createdFrame = world_.time().frameCount();
    running_.push_back(index);
    return Tween(this, index, r.version);
}

Tween Tweens::anchorPos(RectTransform& rect, Vec2 to, float duration) {
    return make(Kind::AnchorPos, &rect, &rect.gameObject(), v4(to), duration);
}

Tween Tweens::localMove(Transform& t, Vec3 to, float duration) {
    GameObject& go = t.gameObject();
    // On an object with a RectTransform the move goes through that component, which also becomes
    // the target. The kind must match, since capture and apply cast the target by it.
    if (auto* rt = go.getComponent<RectTransform>()) return make(Kind::RectLocalMove, rt, &go, v4(to), duration);
    return make(Kind::LocalMove, &go, &go, v4(to), duration);
}

Tween Tweens::localScale(Transform& t, Vec3 to, float duration) {
    return make(Kind::LocalScale, &t.gameObject(), &t.gameObject(), v4(to), duration);
}

Tween Tweens::fade(CanvasGroup& group, float to, float duration) {
    return make(Kind::GroupAlpha, &group, &group.gameObject(), v4(to), duration);
}

Tween Tweens::fade(Graphic& graphic, float to, float duration) {
    return make(Kind::GraphicAlpha, &graphic, &graphic.gameObject(), v4(to), duration);
}

Tween Tweens::value(float from, float to, float duration, std::function<void(float)> setter) {
    Tween t = make(Kind::Value, nullptr, nullptr, v4(to), duration);
    Record& r = records_[t.index_];
    // There is no object to read a start value from, so it is stored now and capture leaves it
    // alone.
    r.from = v4(from);
    r.setter = std::move(setter);
    return t;
}

Tween Tweens::punchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Here the "to" value holds the size of the kick added to the scale, not a scale to arrive at.
    Tween h = make(Kind::PunchScale, &t.gameObject(), &t.gameObject(), v4(punch), duration);
    Record& r = records_[h.index_];
    r.vibrato = std::max(1, vibrato);
    r.elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return h;
}

Sequence Tweens::sequence() {
    // The duration stays 0 because a sequence's length is worked out from its items by spanOf.
    Tween t = make(Kind::Sequence, nullptr, nullptr, Vec4(0.0f), 0.0f);
    return Sequence(this, t.index_, t.version_);
}

Tweens::Record* Tweens::get(uint32_t index, uint32_t version) {
    if (index >= records_.size()) return nullptr;
    Record& r = records_[index];
    return (r.alive && r.version == version) ? &r : nullptr;
}

const Tweens::Record* Tweens::get(uint32_t index, uint32_t version) const {
    if (index >= records_.size()) return nullptr;
    const Record& r = records_[index];
    return (r.alive && r.version == version) ? &r : nullptr;
}

// --- Sequences ---------------------------------------------------------------------------------
float Tweens::spanOf(uint32_t index) const {
    const Record& r = records_[index];
    // The span covers the delay and all loops: 0.2 s of delay and three 1 s loops make 3.2 s. An
    // endless tween counts as one loop, so that the sum stays finite.
    const int loops = r.loops < 0 ? 1 : std::max(1, r.loops);
    if (r.kind != Kind::Sequence) return r.delay + r.duration * static_cast<float>(loops);
    float end = 0.0f;
    for (const Item& it : r.items) {
        float e = it.at + it.length;
        // A child's span is worked out afresh, so a delay or loop count set after it was added
        // still counts.
        if (it.kind == ItemKind::Child) e = it.at + spanOf(it.child);
        end = std::max(end, e);
    }
    return r.delay + end * static_cast<float>(loops);
}

void Tweens::addItem(uint32_t seq, Item item) {
    auto& items = records_[seq].items;
    // Kept in timeline order; equal times keep the order they were added in.
    auto at = std::upper_bound(items.begin(), items.end(), item.at, [](float t, const Item& i) { return t < i.at; });
    items.insert(at, std::move(item));
}

void Tweens::addChild(uint32_t seq, float at, const Tween& t, bool isJoin) {
    Record* child = get(t.index_, t.version_);
    // Turns down a dead handle, a tween that already has a parent or has started, and the sequence
    // itself.
    if (!child || child->parent != 0 || child->started || t.index_ == seq) return;
    // The parent is stored as index + 1, so that 0 can mean none.
    child->parent = seq + 1;
    // From here the sequence drives the child; left in the list, it would be no top-level tween
    // for afterUpdates to step.
    std::erase(running_, t.index_);
    if (!isJoin) records_[seq].lastAppendAt = at;
    addItem(seq, Item{ItemKind::Child, at, 0.0f, t.index_, {}});
}

// --- Stepping ----------------------------------------------------------------------------------
bool Tweens::targetAlive(const Record& r) const {
    // An empty reference means destroyed only if a target was given; a plain value tween has none
    // and stays alive.
    if (r.hasTarget && !r.target) return false;
    if (r.hasLink && !r.link) return false;
    return true;
}

void Tweens::capture(Record& r) {
    switch (r.kind) {
        case Kind::AnchorPos: r.from = v4(static_cast<RectTransform*>(r.target.get())->anchoredPosition); break;
        case Kind::RectLocalMove: r.from = v4(static_cast<RectTransform*>(r.target.get())->localPosition()); break;
        case Kind::LocalMove: r.from = v4(static_cast<GameObject*>(r.target.get())->transform().localPosition()); break;
        case Kind::LocalScale:
        case Kind::PunchScale: r.from = v4(static_cast<GameObject*>(r.target.get())->transform().localScale()); break;
        case Kind::GroupAlpha: r.from = v4(static_cast<CanvasGroup*>(r.target.get())->alpha); break;
        case Kind::GraphicAlpha: r.from = v4(static_cast<Graphic*>(r.target.get())->color.a); break;
        case Kind::Value:
        case Kind::Sequence: break;
    }
}

// Writes the value at loop time t (0..1) into the target.
void Tweens::apply(Record& r, float t) {
    if (r.kind == Kind::PunchScale) {
        // A sine wave that fades out. With vibrato 2, t 0.25 gives 1 * 0.75 = 0.75 of the punch; t
        // 0.75 gives -0.25, which elasticity 0.5 halves to -0.125. At t 1 the fade is 0, so the
        // scale returns to its start.
        float s = std::sin(Pi * static_cast<float>(r.vibrato) * t) * (1.0f - t);
        if (s < 0.0f) s *= r.elasticity;
        const Vec4 v = r.from + r.to * s;
        static_cast<GameObject*>(r.target.get())->transform().setLocalScale(Vec3(v));
        return;
    }
    const float f = evaluateEase(r.ease, t);
    const Vec4 v = r.from + (r.to - r.from) * f;
    switch (r.kind) {
        case Kind::AnchorPos: static_cast<RectTransform*>(r.target.get())->anchoredPosition = Vec2(v); break;
        case Kind::RectLocalMove: static_cast<RectTransform*>(r.target.get())->setLocalPosition(Vec3(v)); break;
        case Kind::LocalMove: static_cast<GameObject*>(r.target.get())->transform().setLocalPosition(Vec3(v)); break;
        case Kind::LocalScale: static_cast<GameObject*>(r.target.get())->transform().setLocalScale(Vec3(v)); break;
        case Kind::GroupAlpha: static_cast<CanvasGroup*>(r.target.get())->setAlpha(v.x); break;
        case Kind::GraphicAlpha: static_cast<Graphic*>(r.target.get())->color.a = v.x; break;
        case Kind::Value:
            if (r.setter) r.setter(v.x);
            break;
        case Kind::PunchScale:
        case Kind::Sequence: break;
    }
}

void Tweens::applyEnd(Record& r) {
    const int loops = std::max(1, r.loops);
    // A Yoyo tween with an even number of loops ends on a backward run, so it finishes at its
    // start value: for 2 loops, (2 - 1) % 2 is 1.
    const bool backwards = r.loopType == LoopType::Yoyo && (loops - 1) % 2 == 1;
    apply(r, backwards ? 0.0f : 1.0f);
}

bool Tweens::advanceTo(uint32_t index, float position) {
    Record& r = records_[index];
    // A finished child stays alive inside its sequence, so it must be kept from playing again
    // until restartChildren clears the flag.
    if (!r.alive || r.finished) return r.finished;
    // Must come before capture and apply, which use the target without checking it.
    if (!targetAlive(r)) {
        killRecord(index, false);
        return false;
    }
    r.position = position;
    if (position < r.delay) return false;
    if (!r.started) {
        // The start value is read once. Restarting a sequence leaves this flag set, so later loops
        // begin from the same value.
        r.started = true;
        capture(r);
    }
    const float local = position - r.delay;
    if (r.kind == Kind::Sequence) return playSequence(index, local);
    const bool endless = r.loops < 0;
    const float total = r.duration * static_cast<float>(std::max(1, r.loops));
    // A zero duration goes straight to the end, even when endless, which also keeps the divisions
    // below from dividing by zero.
    if (r.duration <= 0.0f || (!endless && local >= total - EndTolerance)) {
        applyEnd(r);
        finish(index);
        return true;
    }
    // With a 2 s duration, 3.5 s falls in loop 1 at 0.75 of its length; Yoyo plays that odd loop
    // backwards, at 0.25.
    const float loopIndex = std::floor(local / r.duration);
    const float frac = (local - loopIndex * r.duration) / r.duration;
    const bool backwards = r.loopType == LoopType::Yoyo && static_cast<long long>(loopIndex) % 2 == 1;
    apply(r, backwards ? 1.0f - frac : frac);
    return false;
}

bool Tweens::playSequence(uint32_t index, float local) {
    const uint32_t version = records_[index].version;
    const float span = spanOf(index) - records_[index].delay;
    const int loops = records_[index].loops;
    const float loopSpan = span / static_cast<float>(loops < 0 ? 1 : std::max(1, loops));
    // One long step may cross several loops. With 1 s loops, a step from 0.8 to 2.3 plays the rest
    // of the first, the whole second and 0.3 s of the third, restarting the children in between.
    for (;;) {
        Record& s = records_[index];
        const float loopTime = local - loopSpan * static_cast<float>(s.loopsDone);
        const bool ends = loopTime >= loopSpan - EndTolerance;
        const float to = ends ? loopSpan : loopTime;
        if (!playTimeline(index, s.lastTime, to)) return false;  // killed by a callback
        if (!get(index, version)) return false;
        records_[index].lastTime = to;
        if (!ends) return false;
        Record& after = records_[index];
        ++after.loopsDone;
        // An empty timeline finishes even when endless; otherwise this loop would never exit.
        if ((after.loops >= 0 && after.loopsDone >= std::max(1, after.loops)) || loopSpan <= 0.0f) {
            finish(index);
            return true;
        }
        restartChildren(index);
    }
}

void Tweens::restartChildren(uint32_t seq) {
    Record& s = records_[seq];
    // Spans leave out their start time, so the clock goes back to before 0 for callbacks placed at
    // 0 to run again.
    s.lastTime = -1.0f;
    for (const Item& it : s.items) {
        if (it.kind != ItemKind::Child) continue;
        Record& c = records_[it.child];
        c.finished = false;
        c.position = -1.0f;
        c.loopsDone = 0;
        c.lastTime = -1.0f;
        if (c.kind == Kind::Sequence) restartChildren(it.child);
    }
}

// Cuts (from, to] at every callback and child end inside it, so that events in one long frame
// still happen in timeline order.
bool Tweens::playTimeline(uint32_t seq, float from, float to) {
    const uint32_t version = records_[seq].version;
    float cur = from;
    for (;;) {
        // Finds the nearest event after cur. With a callback at 0.3 and a child ending at 0.5, a
        // step from 0 to 1 is played as 0 to 0.3, 0.3 to 0.5 and 0.5 to 1.
        float next = to;
        for (const Item& it : records_[seq].items) {
            float b = it.at;
            if (it.kind == ItemKind::Child) {
                const Record& c = records_[it.child];
                if (!c.alive || c.finished) continue;
                b = it.at + spanOf(it.child);
            } else if (it.kind == ItemKind::Interval) {
                // A pause has nothing to run; it only lengthens the span.
                continue;
            }
            if (b > cur && b < next) next = b;
        }
        playSpan(seq, version, cur, next);
        if (!get(seq, version)) return false;
        if (next >= to) return true;
        cur = next;
    }
}

void Tweens::playSpan(uint32_t seq, uint32_t version, float from, float to) {
    // The items are looked up by index on each pass, since a callback may add to the list.
    for (size_t i = 0; i < records_[seq].items.size(); ++i) {
        const Item& it = records_[seq].items[i];
        if (it.kind == ItemKind::Callback) {
            // The start is left out and the end included, so a callback that falls exactly on a
            // cut runs once, not in both spans.
            if (it.at > from && it.at <= to && it.callback) {
                auto fn = it.callback;  // the callback may edit or kill the sequence
                fn();
                if (!get(seq, version)) return;
            }
            continue;
        }
        if (it.kind != ItemKind::Child || to < it.at) continue;
        const uint32_t child = it.child;
        if (!records_[child].alive || records_[child].finished) continue;
        // The child gets its time since its place on the timeline, with its delay still inside:
        // placed at 1 with a 0.2 s delay, at 1.5 it has position 0.5 and has played 0.3 s.
        advanceTo(child, to - it.at);
        if (!get(seq, version)) return;
    }
}

void Tweens::runCallback(uint32_t index) {
    Record& r = records_[index];
    if (!r.onComplete) return;
    const uint32_t version = r.version;
    auto fn = std::move(r.onComplete);  // the callback may kill or reuse this record
    r.onComplete = nullptr;
    fn();
    Record& after = records_[index];
    // Put back so that a tween in a looping sequence can call it again on the next loop, unless
    // the callback ended this tween or set a new one.
    if (after.version == version && !after.onComplete) after.onComplete = std::move(fn);
}

void Tweens::finish(uint32_t index) {
    // Set before the callback, so that calling complete() from inside it does not finish the tween
    // a second time.
    records_[index].finished = true;
    const uint32_t version = records_[index].version;
    runCallback(index);
    Record& r = records_[index];
    // A child keeps its slot for the sequence's next loop and is freed along with the sequence.
    if (r.version == version && r.alive && r.parent == 0) release(index);
}

void Tweens::release(uint32_t index) {
    Record& r = records_[index];
    // Freeing a slot twice would list it twice, and two new tweens could then share it.
    if (r.freed) return;
    for (const Item& it : r.items)
        if (it.kind == ItemKind::Child && records_[it.child].parent == index + 1) {
            // Children go with their sequence, including one killed earlier, whose slot was held
            // until now.
            records_[it.child].parent = 0;
            release(it.child);
        }
    Record& again = records_[index];
    again.alive = false;
    again.freed = true;
    ++again.version;
    again.items.clear();
    again.setter = nullptr;
    again.onComplete = nullptr;
    // A freed slot may be reused by a new tween before this frame's pass: it must not stay
    // listed as running, or the new tween would advance twice per frame.
    std::erase(running_, index);
    free_.push_back(index);
}

void Tweens::killRecord(uint32_t index, bool complete) {
    Record& r = records_[index];
    if (!r.alive) return;
    const uint32_t version = r.version;
    // An endless tween has no end to jump to, so it just stops where it is.
    if (complete && targetAlive(r) && r.loops >= 0) {
        // The margin is larger than EndTolerance, so rounding cannot leave the tween short of its
        // end. The larger of the two positions is used so that time does not run backwards.
        const float end = spanOf(index) + 1e-4f;
        advanceTo(index, std::max(end, r.position));
        // Reaching the end normally releases a top-level tween, and nothing is left to do.
        if (!get(index, version)) return;
    }
    Record& now = records_[index];
    if (now.parent != 0) {
        // A child stays in its sequence's list until the sequence goes; it only stops playing.
        now.alive = false;
        // Outdates the child's handles at once. Its slot must not be reused yet, because the
        // sequence's items still refer to it by index.
        ++now.version;
        return;
    }
    release(index);
}

void Tweens::afterUpdates() {
    const int frame = world_.time().frameCount();
    const float dt = world_.time().deltaTime();
    const float udt = world_.time().unscaledDeltaTime();
    // Steps through a copy, since callbacks may start or end tweens and so change running_. The
    // checks below then skip entries that died, joined a sequence or had their slot taken by a new
    // tween in the meantime.
    runningScratch_.assign(running_.begin(), running_.end());
    for (uint32_t index : runningScratch_) {
        Record& r = records_[index];
        if (!r.alive || r.parent != 0 || r.createdFrame == frame) continue;
        const float step = r.unscaled ? udt : dt;
        advanceTo(index, std::max(r.position, 0.0f) + step);
    }
    std::erase_if(running_, [this](uint32_t i) { return !records_[i].alive || records_[i].parent != 0; });
}

// --- Killing -------------------------------------------------------------------------------------
int Tweens::kill(const Object& target, bool complete) {
    const ObjectHandle h = target.handle();
    int n = 0;
    for (uint32_t i = 0; i < records_.size(); ++i) {
        const Record& r = records_[i];
        if (!r.alive) continue;
        const Object* t = r.target.get();
        const Object* o = r.targetObject.get();
        // Matches the animated component or the object that owns it, so passing a GameObject stops
        // the tweens on its components too. Children of sequences are matched as well.
        if ((t && t->handle() == h) || (o && o->handle() == h)) {
            killRecord(i, complete);
            ++n;
        }
    }
    return n;
}

void Tweens::killAll() {
    for (uint32_t i = 0; i < records_.size(); ++i)
        if (records_[i].alive && records_[i].parent == 0) release(i);
    running_.clear();
}

int Tweens::activeCount() const {
    int n = 0;
    // A sequence counts as one, whatever it holds.
    for (const Record& r : records_) n += (r.alive && r.parent == 0) ? 1 : 0;
    return n;
}

}  // namespace eng
