#pragma once
// Task: one objective of a stage in the missions file.
#include <cstdint>
#include <string>

#include "game/data/ZRMap.h"

namespace eng {
class Log;
}

namespace yb {

class Task {
public:
    Task() = default;
    // Null map: one log line and an empty task.
    Task(const ZRMap* map, eng::Log& log);

    // Takes objectives, type and count from `t` and restarts the count (name and completion
    // are not copied). Null: one log line, nothing changes.
    void copyConstructor(const Task* t, eng::Log& log);

    std::string objectives;
    std::string name;
    int32_t type = 0;
    int32_t count = 0;
    int32_t currentCount = 0;
    bool isCompleted = false;
};

}  // namespace yb
