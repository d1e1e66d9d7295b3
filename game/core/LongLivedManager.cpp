#include "game/core/LongLivedManager.h"

namespace yb {

void removeDuplicateManager(eng::GameObject& go, DuplicateRemoval removal) {
    // "At once" managers must not be reachable for even the rest of this frame, so their
    // object goes inactive immediately; the memory is released at the end of the frame.
    if (removal == DuplicateRemoval::AtOnce) go.setActive(false);
    go.world().destroy(&go);
}

}  // namespace yb
