#include "game/data/Task.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

using namespace fields;

Task::Task(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: Stage :: tasks :: constructor : enemy map is null");
        return;
    }
    readText(*map, "objectives", objectives);
    readText(*map, "name", name);
    readInt(*map, "type", 1, type);
    readInt(*map, "count", 1, count);
}

void Task::copyConstructor(const Task* t, eng::Log& log) {
    if (!t) {
        log.warning("Mission :: Stage :: tasks :: constructor :task is null");
        return;
    }
    objectives = t->objectives;
    type = t->type;
    count = t->count;
    currentCount = 0;
}

}  // namespace yb
