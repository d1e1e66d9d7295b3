/*
 * Fills an objective either from its property map, through a Fields reader, or from another task;
 * when the source is null it writes a warning and returns before any member is touched.
 */
#include "game/data/Task.h"

#include "engine/services/Log.h"
#include "game/data/RecordFields.h"

namespace yb {

Task::Task(const ZRMap* map, eng::Log& log) {
    if (!map) {
        log.warning("Mission :: Stage :: tasks :: constructor : enemy map is null");
        // The member initialisers stand, so type and count are both 0 here.
        return;
    }
    fields::Fields f(*map);
    f.readText("objectives", objectives);
    f.readText("name", name);
    f.readInt("type", 1, type);
    f.readInt("count", 1, count);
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
