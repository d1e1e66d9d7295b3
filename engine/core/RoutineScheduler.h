#pragma once
// The World's running routines: started by Component::startRoutine, resumed at the frame's wait
// points (physics step, next frame, end of frame) and stopped with their owner. A routine runs at
// once up to its first wait; one waiting on a child resumes when the child ends.
#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;
class World;

class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world);

    RoutineId start(Component& owner, Routine r, RoutineId parent = 0);
    void stop(RoutineId id);  // and the routines it started
    void stopAllOf(const Component& c);
    // Resumes the routines whose wait ends at this point of the frame.
    void resume(WaitKind phase);
    // At the end of the frame: forgets the routines that ended.
    void dropFinished();
    // The World's end: frees every routine without resuming it.
    void destroyAll();

private:
    struct Entry {
        RoutineId id;
        Component* owner;
        ObjectHandle ownerHandle;
        Routine::Handle h;
        WaitKind wait = WaitKind::None;
        double until = 0.0;
        int frameSuspended = 0;
        RoutineId waitingFor = 0;
        RoutineId parent = 0;
        bool childDone = false;
        bool done = false;
        bool running = false;
    };
    void resumeAt(size_t index);
    void finish(size_t index);

    World& world_;
    std::vector<Entry> routines_;
    RoutineId nextId_ = 1;
};

}  // namespace eng
