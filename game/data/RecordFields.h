#pragma once
// How the mission records read their keys: a key is read only when present, with the getter
// that fits the field and the default that applies to a null value.
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "game/data/ZRMap.h"

namespace eng {
class Log;
}

namespace yb::fields {

// Looks up the keys of one record's map. A record asks for its keys in about the order the
// file writes them, so each search starts just after the key found last.
class Fields {
public:
    explicit Fields(const ZRMap& map) : map_(map), entries_(map.GetDictionary().entries()) {}

    // The value stored under key (also a null one), or null when the key is absent.
    const ZRValue* find(std::string_view key) {
        const size_t n = entries_.size();
        for (size_t step = 0, i = next_; step < n; ++step) {
            const size_t at = i;
            i = i + 1 == n ? 0 : i + 1;
            if (entries_[at].key == key) {
                next_ = i;
                return &entries_[at].value;
            }
        }
        return nullptr;
    }
    bool has(std::string_view key) { return find(key) != nullptr; }

    void readInt(std::string_view key, int32_t def, int32_t& field) {
        if (const ZRValue* v = find(key)) field = map_.IntValueOf(*v, def);
    }
    // Numbers go through the double conversion: a float getter would refuse numbers written without ".".
    void readFloat(std::string_view key, float def, float& field) {
        if (const ZRValue* v = find(key)) field = static_cast<float>(ZRMap::DoubleValueOf(*v, def));
    }
    void readBool(std::string_view key, bool def, bool& field) {
        if (const ZRValue* v = find(key)) field = ZRMap::BoolValueOf(*v, def);
    }
    void readText(std::string_view key, std::string& field) {
        if (const ZRValue* v = find(key)) field = ZRMap::TextOf(*v);
    }
    // "playerPosX/Y/Z" into `pos`, only when all three are present.
    void readPlayerPos(eng::Vec3& pos) {
        const ZRValue* x = find("playerPosX");
        const ZRValue* y = x ? find("playerPosY") : nullptr;
        const ZRValue* z = y ? find("playerPosZ") : nullptr;
        if (!z) return;
        const float px = static_cast<float>(ZRMap::DoubleValueOf(*x, 0.0));
        const float py = static_cast<float>(ZRMap::DoubleValueOf(*y, 0.0));
        pos = eng::Vec3(px, py, static_cast<float>(ZRMap::DoubleValueOf(*z, 0.0)));
    }
    // The map under key, or null when absent or not a map.
    const ZRMap* map(std::string_view key) {
        const ZRValue* v = find(key);
        const ZRMapRef* m = v ? v->get<ZRMapRef>() : nullptr;
        return m ? m->get() : nullptr;
    }

private:
    const ZRMap& map_;
    std::span<const ZRMap::Dictionary::Entry> entries_;
    size_t next_ = 0;
};

// The number of elements of a list value (either kind); 0 for null or anything else.
inline size_t listSize(const ZRValue* list) {
    if (!list) return 0;
    if (auto* maps = list->get<std::shared_ptr<ZRMapList>>()) return *maps ? (*maps)->size() : 0;
    if (auto* values = list->get<std::shared_ptr<ZRList>>()) return *values ? (*values)->size() : 0;
    return 0;
}

// Calls each(const ZRMap*) for every element of a list value, in order: the element's map, or
// null when the element is not one. Nothing for a value that is not a list.
template <class F>
void forEachMap(const ZRValue* list, F&& each) {
    if (!list) return;
    if (auto* maps = list->get<std::shared_ptr<ZRMapList>>()) {
        if (*maps)
            for (const ZRMapRef& m : **maps) each(static_cast<const ZRMap*>(m.get()));
    } else if (auto* values = list->get<std::shared_ptr<ZRList>>()) {
        if (*values)
            for (const ZRValue& v : **values) {
                const ZRMapRef* m = v.get<ZRMapRef>();
                each(static_cast<const ZRMap*>(m ? m->get() : nullptr));
            }
    }
}

// Appends to `out` a record made from each element of a list value: from the element's map, or
// from nothing when the element is not one.
template <class Record>
void readRecords(const ZRValue* list, eng::Log& log, std::vector<Record>& out) {
    out.reserve(out.size() + listSize(list));
    forEachMap(list, [&](const ZRMap* element) { out.emplace_back(element, log); });
}

// A log line of a fixed text followed by a number, built on the stack: the records write many
// of these and a release run drops them.
class Line {
public:
    template <class N>
    Line(std::string_view text, N number) {
        if (text.size() + kNumber > sizeof buf_) {
            long_ = std::string(text);
            char digits[kNumber];
            auto [end, ec] = std::to_chars(digits, digits + kNumber, number);
            if (ec == std::errc()) long_.append(digits, end);
            return;
        }
        text.copy(buf_, text.size());
        auto [end, ec] = std::to_chars(buf_ + text.size(), buf_ + sizeof buf_, number);
        size_ = ec == std::errc() ? static_cast<size_t>(end - buf_) : text.size();
    }
    operator std::string_view() const { return long_.empty() ? std::string_view(buf_, size_) : std::string_view(long_); }

private:
    static constexpr size_t kNumber = 32;  // room for any integer or the shortest text of a float
    char buf_[96];
    size_t size_ = 0;
    std::string long_;
};

}  // namespace yb::fields
