#pragma once
// UIEvent: the listener list of a widget (a button's onClick, a slider's onValueChanged).
// Listeners are either code (std::function) or a handler component's operation bound by name
// (Component::registerCalls), called with a fixed argument such as an action string ("Play",
// "Back"), or with the event's own value. Listeners added or removed while the event runs take
// effect from the next invoke.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Calls.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {

namespace ui_detail {
// Calls `name` on the target; a missing target is skipped, a target without the operation logged.
void callBound(const Ref<Component>& target, NameId name, const CallArg& arg);
NameId internOn(Component& target, std::string_view name);
inline CallArg toArg() { return {}; }
inline CallArg toArg(float v) { return CallArg(v); }
inline CallArg toArg(int v) { return CallArg(v); }
inline CallArg toArg(bool v) { return CallArg(v ? 1 : 0); }
inline CallArg toArg(const std::string& v) { return CallArg(v); }
inline CallArg toArg(Vec2 v) { return CallArg(Vec3(v.x, v.y, 0.0f)); }
}  // namespace ui_detail

template <class... Args>
class UIEvent {
public:
    using Handler = std::function<void(Args...)>;
    using ListenerId = int;

    ListenerId addListener(Handler h) { return add(Entry{nextId_++, std::move(h), {}, 0, {}, false}); }
    // The handler component's operation `name`, always called with `arg` (the action string).
    ListenerId addCall(Component& target, std::string_view name, CallArg arg = {}) {
        return add(Entry{nextId_++, {}, Ref<Component>(&target), ui_detail::internOn(target, name), std::move(arg), false});
    }
    // The handler component's operation `name`, called with the event's value.
    ListenerId addValueCall(Component& target, std::string_view name) {
        return add(Entry{nextId_++, {}, Ref<Component>(&target), ui_detail::internOn(target, name), {}, true});
    }
    void removeListener(ListenerId id) {
        for (auto& e : entries_)
            if (e.id == id) e.removed = true;
        for (auto& e : pending_)
            if (e.id == id) e.removed = true;
        if (depth_ == 0) sweep();
    }
    void removeAllListeners() {
        for (auto& e : entries_) e.removed = true;
        for (auto& e : pending_) e.removed = true;
        if (depth_ == 0) sweep();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_) n += e.removed ? 0 : 1;
        for (auto& e : pending_) n += e.removed ? 0 : 1;
        return n;
    }

    // The fixed action strings of the bound calls, in order (what a tool names a button by).
    template <class F>
    void forEachActionString(F f) const {
        for (auto& e : entries_)
            if (!e.removed && !e.fn && !e.withValue && e.arg.kind == CallArg::Kind::String) f(e.arg.s);
    }
    void invoke(Args... args) {
        ++depth_;
        const size_t n = entries_.size();  // listeners added meanwhile wait for the next invoke
        for (size_t i = 0; i < n; ++i) {
            if (entries_[i].removed) continue;
            if (entries_[i].fn) {
                entries_[i].fn(args...);
            } else if (entries_[i].withValue) {
                ui_detail::callBound(entries_[i].target, entries_[i].name, ui_detail::toArg(args...));
            } else {
                ui_detail::callBound(entries_[i].target, entries_[i].name, entries_[i].arg);
            }
        }
        if (--depth_ == 0) sweep();
    }

private:
    struct Entry {
        ListenerId id;
        Handler fn;
        Ref<Component> target;
        NameId name;
        CallArg arg;
        bool withValue;
        bool removed = false;
    };
    // While the event runs the list must not move, so new listeners wait in pending_.
    ListenerId add(Entry e) {
        ListenerId id = e.id;
        (depth_ > 0 ? pending_ : entries_).push_back(std::move(e));
        return id;
    }
    void sweep() {
        std::erase_if(entries_, [](const Entry& e) { return e.removed; });
        for (auto& e : pending_)
            if (!e.removed) entries_.push_back(std::move(e));
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    ListenerId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace eng
