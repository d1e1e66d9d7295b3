#include "game/data/ZRJsonDecoder.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "engine/services/Json.h"

namespace yb {

namespace {

float parseFloat(std::string_view text) {
    float f = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), f);
    if (ec == std::errc()) return f;
    // Out of the float range: beyond it either way the value is infinite or (for tiny ones) zero.
    double d = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), d).ec == std::errc()) return static_cast<float>(d);
    bool negative = !text.empty() && text.front() == '-';
    bool tiny = text.find("e-") != std::string_view::npos || text.find("E-") != std::string_view::npos;
    if (tiny) return negative ? -0.0f : 0.0f;
    return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
}

// The float nearest to the decimal `text`, given `d`, the double nearest to it. Rounding `d`
// gives that float unless `d` sits so close to a point halfway between two floats that the
// text could lie on the other side; those, and the ends of the float range, read the text.
float nearestFloat(std::string_view text, double d) {
    const float f = static_cast<float>(d);
    const double magnitude = std::fabs(d);
    if (!(magnitude >= std::numeric_limits<float>::min() && std::fabs(f) < std::numeric_limits<float>::max()))
        return parseFloat(text);
    const uint32_t bits = std::bit_cast<uint32_t>(f);
    const double below = std::bit_cast<float>(bits - 1), above = std::bit_cast<float>(bits + 1);
    const double halfBelow = (static_cast<double>(f) + below) / 2, halfAbove = (static_cast<double>(f) + above) / 2;
    const double slack = magnitude * 0x1p-52;  // at least the gap between doubles at d
    if (std::fabs(d - halfBelow) <= slack || std::fabs(d - halfAbove) <= slack) return parseFloat(text);
    return f;
}

// The text decides the kind: a number written with "." is a float. Numbers are short, so a
// plain loop beats a library search.
bool hasPoint(std::string_view text) {
    for (char c : text)
        if (c == '.') return true;
    return false;
}

int32_t truncateToInt32(float f) {
    constexpr float lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float beyond = 2147483648.0f;  // first float above the int32 range
    if (std::isnan(f)) return 0;
    if (f <= lowest) return std::numeric_limits<int32_t>::min();
    if (f >= beyond) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(f);
}

// Builds the values while the text streams past. The entries of open objects and the elements
// of open lists wait on stacks and move into their map or list, at its full size, when it
// closes; a nested one closes first, so each open one's own run stays whole at the top.
class Builder : public eng::JsonHandler {
public:
    explicit Builder(eng::Log* log) : log_(log) {}

    std::optional<ZRValue> result;

    bool null() override {
        slot() = ZRValue();
        return true;
    }
    bool boolean(bool v) override {
        slot().v.emplace<bool>(v);
        return true;
    }
    bool number(std::string_view text) override {
        slot() = ZRJsonDecoder::number(text);
        return true;
    }
    bool decimal(std::string_view text, double value) override {
        const float f = nearestFloat(text, value);
        if (hasPoint(text)) slot().v.emplace<float>(f);
        else slot().v.emplace<int32_t>(truncateToInt32(f));
        return true;
    }
    bool integer(int64_t value) override {
        slot().v.emplace<int32_t>(ZRJsonDecoder::integer(value));
        return true;
    }
    bool string(std::string& v) override { return stringText(v); }
    bool stringText(std::string_view v) override {
        slot().v.emplace<std::string>(v);
        return true;
    }
    bool startObject() override {
        open_.push_back({true, false, entries_.size(), 0});
        return true;
    }
    bool key(std::string& name) override { return keyText(name); }
    bool keyText(std::string_view name) override {
        // A repeated key keeps its first place and takes the later value.
        Open& o = open_.back();
        for (size_t i = o.start; i < entries_.size(); ++i)
            if (entries_[i].key == name) {
                o.target = i;
                o.fresh = false;
                return true;
            }
        o.target = entries_.size();
        o.fresh = true;
        entries_.push_back({std::string(name), ZRValue()});
        return true;
    }
    bool endObject() override {
        const size_t start = open_.back().start;
        open_.pop_back();
        auto map = std::make_shared<ZRMap>(log_);
        map->GetDictionary().assign(std::make_move_iterator(entries_.begin() + static_cast<std::ptrdiff_t>(start)),
                                    std::make_move_iterator(entries_.end()));
        entries_.resize(start);
        slot().v.emplace<ZRMapRef>(std::move(map));
        return true;
    }
    bool startArray() override {
        open_.push_back({false, false, items_.size(), 0});
        return true;
    }
    bool endArray() override {
        const size_t start = open_.back().start;
        open_.pop_back();
        const bool underKey = !open_.empty() && open_.back().object;
        if (items_.size() == start && underKey) {
            dropLastKey();  // an empty list under a key is not stored at all
            return true;
        }
        // Only a map's own lists become lists of maps; a list inside a list keeps every element.
        ZRValue list = finishList(start, underKey);
        items_.resize(start);
        slot() = std::move(list);
        return true;
    }

private:
    struct Open {
        bool object;
        bool fresh;     // object: its last key made a new entry (not a repeated key)
        size_t start;   // where its entries (object) or elements (list) begin on their stack
        size_t target;  // object: the entry that takes the value of its last key
    };

    void dropLastKey() {
        Open& o = open_.back();
        if (!o.fresh) return;  // a repeated key's earlier value stays
        entries_.pop_back();
        o.fresh = false;
    }

    ZRValue finishList(size_t start, bool underKey) {
        const size_t n = items_.size() - start;
        if (underKey && n > 0 && items_[start].is<ZRMapRef>()) {
            auto maps = std::make_shared<ZRMapList>();
            maps->reserve(n);
            for (size_t i = start; i < items_.size(); ++i) {
                auto* m = items_[i].get<ZRMapRef>();
                maps->push_back(m ? std::move(*m) : nullptr);
            }
            return ZRValue(std::move(maps));
        }
        auto list = std::make_shared<ZRList>(std::make_move_iterator(items_.begin() + static_cast<std::ptrdiff_t>(start)),
                                             std::make_move_iterator(items_.end()));
        return ZRValue(std::move(list));
    }

    // Where the next value goes: the result, the open object's last key, or a new list element.
    ZRValue& slot() {
        if (open_.empty()) return result.emplace();
        Open& o = open_.back();
        return o.object ? entries_[o.target].value : items_.emplace_back();
    }

    eng::Log* log_;
    std::vector<Open> open_;
    std::vector<ZRMap::Dictionary::Entry> entries_;
    std::vector<ZRValue> items_;
};

}  // namespace

ZRValue ZRJsonDecoder::number(std::string_view text) {
    float f = parseFloat(text);
    if (hasPoint(text)) return ZRValue(f);
    return ZRValue(truncateToInt32(f));
}

ZRValue ZRJsonDecoder::number(std::string_view text, double nearest) {
    float f = nearestFloat(text, nearest);
    if (hasPoint(text)) return ZRValue(f);
    return ZRValue(truncateToInt32(f));
}

// Read as a 32-bit float first, like any number: the nearest float, then truncated.
int32_t ZRJsonDecoder::integer(int64_t value) { return truncateToInt32(static_cast<float>(value)); }

std::optional<ZRValue> ZRJsonDecoder::decode(std::string_view text, eng::Log* log, std::string* error) {
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (error) error->clear();
    Builder builder(log);
    if (!eng::parseJson(text, builder, error)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace yb
