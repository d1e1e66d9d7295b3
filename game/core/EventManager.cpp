/*
 * Callbacks run by index over a list that may change meanwhile, so removal during a raise only
 * marks entries.
 */
#include "game/core/EventManager.h"

#include <algorithm>

#include "game/core/LongLivedManager.h"

namespace yb {

int GameEvent::add(Callback cb) {
    listeners_.push_back({nextId_, std::move(cb)});
    return nextId_++;
}

void GameEvent::remove(int id) {
    for (auto& l : listeners_)
        if (l.id == id) l.removed = true;
    // Erasing while a raise runs would shift entries under its index; the outermost raise erases
    // them when it ends.
    if (!raising_) std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

void GameEvent::raise() {
    ++raising_;
    // The count is fixed up front, which leaves out listeners added meanwhile.
    for (size_t i = 0, n = listeners_.size(); i < n; ++i) {
        if (listeners_[i].removed) continue;
        auto cb = listeners_[i].cb;  // the list may grow during the call
        cb();
    }
    if (--raising_ == 0) std::erase_if(listeners_, [](const Listener& l) { return l.removed; });
}

void EventManager::awake() { registerLongLived(*this, &GameController::eventManager, DuplicateRemoval::EndOfFrame); }

}  // namespace yb
