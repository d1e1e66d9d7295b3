/*
 * Keeps the running routines in one list and resumes each when the wait it suspended on is over.
 * start runs a routine to its first wait, and resumeAt reads that wait from the promise and
 * records it in the entry. Each call of resume then tests the entries against one phase of the
 * frame. Ended or stopped entries stay in the list, marked done, until dropFinished, because the
 * passes hold indexes into it.
 */
#include "engine/core/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/core/World.h"

namespace eng {

namespace {
// Room for a busy fight's frame from the start, so its peaks do not grow the list mid-fight.
constexpr size_t RoutineRoom = 64;
}  // namespace

RoutineScheduler::RoutineScheduler(World& world) : world_(world) { routines_.reserve(RoutineRoom); }

RoutineId RoutineScheduler::start(Component& owner, Routine r, RoutineId parent) {
    Routine::Handle h = r.release();
    if (!h) return 0;
    // release() has already taken the frame out of the Routine, so a refused start must destroy it
    // here.
    if (!owner.gameObject().activeInHierarchy() || owner.destroyedCalled_) {
        world_.log().warning("Routine not started: object '" + owner.gameObject().name() + "' is inactive");
        h.destroy();
        return 0;
    }
    Entry e{};
    e.id = nextId_++;
    e.owner = &owner;
    e.ownerHandle = owner.handle();
    e.h = h;
    e.parent = parent;
    routines_.push_back(e);
    RoutineId id = e.id;
    // Runs before the id is returned, so the id may already belong to a finished routine.
    resumeAt(routines_.size() - 1);
    return id;
}

void RoutineScheduler::resumeAt(size_t index) {
    for (;;) {
        Routine::Handle h = routines_[index].h;
        routines_[index].running = true;
        h.resume();
        // Looked up only after the resume: the routine may have started others, and growing the
        // list moves its entries.
        Entry& e = routines_[index];
        e.running = false;
        if (e.done) {  // stopped while it ran
            h.destroy();
            e.h = {};
            return;
        }
        auto& p = h.promise();
        if (h.done()) {
            // An exception ends only this routine: it is logged, and a waiting parent goes on as
            // after a normal end.
            if (p.error) {
                try {
                    std::rethrow_exception(p.error);
                } catch (const std::exception& ex) {
                    world_.log().error(std::string("Routine failed: ") + ex.what());
                } catch (...) {
                    world_.log().error("Routine failed");
                }
            }
            finish(index);
            return;
        }
        e.wait = p.wait;
        e.frameSuspended = world_.time().frameCount();
        e.childDone = false;
        switch (p.wait) {
            // At time 10.0, wait(2) gives until = 12.0.
            case WaitKind::Seconds: e.until = world_.time().timeExact() + p.amount; break;
            case WaitKind::Realtime: e.until = world_.time().realtimeExact() + p.amount; break;
            case WaitKind::Child: {
                Routine child(p.child);
                p.child = {};
                RoutineId parentId = e.id;
                Component* owner = e.owner;
                RoutineId cid = start(*owner, std::move(child), parentId);
                // start appended to the list, so the entry is looked up again. If the child's
                // first run stopped this parent, stop has already destroyed its frame, and
                // again.done prevents resuming it.
                Entry& again = routines_[index];
                again.waitingFor = cid;
                bool alive = false;
                for (auto& r : routines_)
                    if (r.id == cid && !r.done) alive = true;
                if (!alive && !again.done) continue;  // the child ended at once: go on now
                return;
            }
            default: break;
        }
        return;
    }
}

void RoutineScheduler::finish(size_t index) {
    Entry& e = routines_[index];
    if (e.h) e.h.destroy();
    e.h = {};
    e.done = true;
    if (e.parent)
        for (auto& r : routines_)
            if (r.id == e.parent && !r.done && r.wait == WaitKind::Child) r.childDone = true;
}

void RoutineScheduler::stop(RoutineId id) {
    if (id == 0) return;
    for (size_t i = 0; i < routines_.size(); ++i) {
        Entry& e = routines_[i];
        if (e.id != id || e.done) continue;
        e.done = true;
        // A coroutine cannot be destroyed while it executes, so a running one is only marked and
        // resumeAt destroys it once it suspends.
        if (!e.running && e.h) {
            e.h.destroy();
            e.h = {};
        }
        for (size_t j = 0; j < routines_.size(); ++j)
            if (routines_[j].parent == id && !routines_[j].done) stop(routines_[j].id);
        return;
    }
}

void RoutineScheduler::stopAllOf(const Component& c) {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].owner == &c && !routines_[i].done) stop(routines_[i].id);
}

void RoutineScheduler::resume(WaitKind phase) {
    const int frame = world_.time().frameCount();
    // n is fixed up front: routines started during the pass have already run to their first wait.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        Entry& e = routines_[i];
        if (e.done || e.running) continue;
        // A destroyed or recycled owner no longer resolves from its old handle.
        if (world_.resolve(e.ownerHandle) != e.owner) {
            stop(e.id);
            continue;
        }
        bool ready = false;
        switch (e.wait) {
            case WaitKind::PhysicsStep: ready = phase == WaitKind::PhysicsStep; break;
            case WaitKind::EndOfFrame: ready = phase == WaitKind::EndOfFrame; break;
            case WaitKind::NextFrame: ready = phase == WaitKind::NextFrame && e.frameSuspended < frame; break;
            case WaitKind::Seconds:
                // The frame test makes wait(0) last until a later frame; 1e-9 absorbs rounding in
                // the summed times.
                ready = phase == WaitKind::NextFrame && e.frameSuspended < frame && world_.time().timeExact() + 1e-9 >= e.until;
                break;
            case WaitKind::Realtime:
                ready = phase == WaitKind::NextFrame && e.frameSuspended < frame && world_.time().realtimeExact() + 1e-9 >= e.until;
                break;
            case WaitKind::Until:
                ready = phase == WaitKind::NextFrame && e.h.promise().until && e.h.promise().until();
                break;
            // A parent sits before its child in the list, so a child ending in this pass resumes
            // it at the next one.
            case WaitKind::Child: ready = phase == WaitKind::NextFrame && e.childDone; break;
            case WaitKind::None: break;
        }
        if (ready) resumeAt(i);
    }
}

void RoutineScheduler::dropFinished() {
    // Must not run inside resume or resumeAt, since erasing shifts the indexes they hold.
    std::erase_if(routines_, [](const Entry& e) { return e.done && !e.running; });
}

void RoutineScheduler::destroyAll() {
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
}

}  // namespace eng
