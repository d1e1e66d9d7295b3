#pragma once
// ZRValue: one value of a property map: nothing (null), text, a number of one of the kinds the
// decoder or a caller stored, a boolean, a nested map, or a list.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace yb {

class ZRMap;
struct ZRValue;

using ZRMapRef = std::shared_ptr<ZRMap>;

// Memory that a decoder hands out for the elements of the lists it makes; it lasts while any
// allocator holds the pool.
class ZRListPool {
public:
    virtual void* take(size_t bytes) = 0;
    virtual void hold() = 0;
    virtual void release() = 0;

protected:
    ~ZRListPool() = default;
};

// Keeps a list's elements in a decoder's pool, or on the heap when there is none (copies of a
// list, and lists made by hand).
template <class T>
class ZRListAllocator {
public:
    using value_type = T;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    ZRListAllocator() noexcept = default;
    explicit ZRListAllocator(ZRListPool* pool) noexcept : pool_(pool) { hold(); }
    ZRListAllocator(const ZRListAllocator& other) noexcept : pool_(other.pool_) { hold(); }
    template <class U>
    ZRListAllocator(const ZRListAllocator<U>& other) noexcept : pool_(other.pool()) { hold(); }
    ZRListAllocator& operator=(const ZRListAllocator& other) noexcept {
        if (other.pool_) other.pool_->hold();
        if (pool_) pool_->release();
        pool_ = other.pool_;
        return *this;
    }
    ~ZRListAllocator() {
        if (pool_) pool_->release();
    }

    T* allocate(size_t n) {
        return pool_ ? static_cast<T*>(pool_->take(n * sizeof(T))) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) noexcept {
        if (!pool_) std::allocator<T>().deallocate(p, n);  // pool memory goes back with the pool
    }
    ZRListAllocator select_on_container_copy_construction() const { return ZRListAllocator(); }

    ZRListPool* pool() const noexcept { return pool_; }
    friend bool operator==(const ZRListAllocator& a, const ZRListAllocator& b) noexcept { return a.pool_ == b.pool_; }

private:
    void hold() const {
        if (pool_) pool_->hold();
    }
    ZRListPool* pool_ = nullptr;
};

template <class T>
using ZRVector = std::vector<T, ZRListAllocator<T>>;
// A list of maps; entries that were not objects in the text are null.
using ZRMapList = ZRVector<ZRMapRef>;
// A list of mixed values.
using ZRList = ZRVector<ZRValue>;

struct ZRValue {
    using Storage = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool, ZRMapRef,
                                 std::shared_ptr<ZRMapList>, std::shared_ptr<ZRList>>;
    Storage v;

    ZRValue() = default;
    template <class T, class = std::enable_if_t<std::is_constructible_v<Storage, T&&> &&
                                                !std::is_same_v<std::decay_t<T>, ZRValue>>>
    ZRValue(T&& value) : v(std::forward<T>(value)) {}
    ZRValue(const char* text) : v(std::string(text)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(v); }
    template <class T>
    bool is() const { return std::holds_alternative<T>(v); }
    template <class T>
    const T* get() const { return std::get_if<T>(&v); }
    template <class T>
    T* get() { return std::get_if<T>(&v); }
    bool isList() const { return is<std::shared_ptr<ZRMapList>>() || is<std::shared_ptr<ZRList>>(); }
};

// Either kind of list, as a read-only view; empty when the value was not a list.
class ZRIList {
public:
    ZRIList() = default;
    explicit ZRIList(std::shared_ptr<ZRMapList> maps) : maps_(std::move(maps)) {}
    explicit ZRIList(std::shared_ptr<ZRList> values) : values_(std::move(values)) {}

    explicit operator bool() const { return maps_ || values_; }
    size_t size() const { return maps_ ? maps_->size() : values_ ? values_->size() : 0; }
    // Element i as a map: null when it is not one.
    ZRMapRef mapAt(size_t i) const;
    ZRValue at(size_t i) const;

private:
    std::shared_ptr<ZRMapList> maps_;
    std::shared_ptr<ZRList> values_;
};

}  // namespace yb
