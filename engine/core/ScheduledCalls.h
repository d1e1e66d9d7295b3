#pragma once
// The World's calls by name due later (Component::invoke, invokeRepeating): they run in scaled
// game time, after the frame's updates, and are dropped with their target.
#include <vector>

#include "engine/core/Calls.h"
#include "engine/core/Object.h"

namespace eng {

class Component;
class World;

class ScheduledCalls {
public:
    explicit ScheduledCalls(World& world);

    void schedule(Component& c, NameId name, float delay, float repeat);  // repeat <= 0: once
    void cancel(const Component& c, NameId name);                           // name 0: all
    bool isScheduled(const Component& c, NameId name) const;
    // Runs the calls that are due.
    void run();

private:
    struct Call {
        Component* target;
        ObjectHandle handle;
        NameId name;
        double due;
        float repeat;  // <= 0: once
        bool cancelled = false;
    };

    World& world_;
    std::vector<Call> calls_;
};

}  // namespace eng
