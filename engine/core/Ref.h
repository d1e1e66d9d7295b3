#pragma once
// Ref<T>: the only way to hold another object or component across frames. It reads as empty
// once its target has been destroyed, never dangling.
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { reset(p); }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) { reset(other.get()); }

    Ref& operator=(T* p) { reset(p); return *this; }
    Ref& operator=(std::nullptr_t) { reset(nullptr); return *this; }

    T* get() const { return table_ ? static_cast<T*>(table_->resolve(handle_)) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    void reset(T* p = nullptr) {
        if (!p) { table_ = nullptr; handle_ = {}; return; }
        const Object* o = p;
        table_ = o->slotTable();
        handle_ = o->handle();
    }

private:
    const SlotTable* table_ = nullptr;
    ObjectHandle handle_{};
};

}  // namespace eng
