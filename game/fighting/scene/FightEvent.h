#pragma once
// FightEvent: a class-level event of the fight (health changes, input), kept in World state by
// its owner. Listeners run in subscription order; one added during a raise waits for the next
// raise, one removed during a raise is not called after its removal.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace yb {

template <class... Args>
class FightEvent {
public:
    using Callback = std::function<void(Args...)>;

    int add(Callback cb) {
        int id = nextId_++;
        listeners_.push_back({id, std::make_unique<Callback>(std::move(cb)), false});
        ++live_;
        return id;
    }
    void remove(int id) {
        for (auto& l : listeners_)
            if (l.id == id && !l.removed) {
                l.removed = true;
                --live_;
                marked_ = true;
            }
        if (raising_ == 0) compact();
    }
    // Raises the event; nothing happens when nobody listens.
    void raise(Args... args) {
        ++raising_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i].removed) continue;
            // The callback lives on the heap, so a listener added while it runs (which may move
            // the list) leaves it in place; removal during a raise only marks it.
            Callback& cb = *listeners_[i].cb;
            cb(args...);
        }
        if (--raising_ == 0) compact();
    }
    bool hasListeners() const { return live_ > 0; }
    size_t size() const { return live_; }

private:
    struct Listener {
        int id;
        std::unique_ptr<Callback> cb;
        bool removed;
    };
    void compact() {
        if (!marked_) return;
        marked_ = false;
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [](const Listener& l) { return l.removed; }),
                         listeners_.end());
    }
    std::vector<Listener> listeners_;
    int nextId_ = 1;
    int raising_ = 0;
    size_t live_ = 0;      // listeners not removed
    bool marked_ = false;  // some removed listener still waits in the list
};

}  // namespace yb
