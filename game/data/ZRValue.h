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

// A list of maps; entries that were not objects in the text are null.
using ZRMapList = std::vector<ZRMapRef>;
// A list of mixed values.
using ZRList = std::vector<ZRValue>;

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
