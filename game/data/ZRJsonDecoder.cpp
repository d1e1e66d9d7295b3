#include "game/data/ZRJsonDecoder.h"

#include <charconv>
#include <cmath>
#include <limits>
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

int32_t truncateToInt32(float f) {
    constexpr float lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
    constexpr float beyond = 2147483648.0f;  // first float above the int32 range
    if (std::isnan(f)) return 0;
    if (f <= lowest) return std::numeric_limits<int32_t>::min();
    if (f >= beyond) return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(f);
}

// Builds the values while the text streams past; containers are finished when they close.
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
    bool string(std::string& v) override {
        slot().v.emplace<std::string>(std::move(v));
        return true;
    }
    bool startObject() override {
        Frame f;
        f.map = std::make_shared<ZRMap>(log_);
        stack_.push_back(std::move(f));
        return true;
    }
    bool key(std::string& name) override {
        stack_.back().key = std::move(name);
        return true;
    }
    bool endObject() override {
        ZRMapRef map = std::move(stack_.back().map);
        stack_.pop_back();
        slot().v.emplace<ZRMapRef>(std::move(map));
        return true;
    }
    bool startArray() override {
        stack_.emplace_back();
        return true;
    }
    bool endArray() override {
        std::vector<ZRValue> items = std::move(stack_.back().items);
        stack_.pop_back();
        // An empty list under a key is not stored at all.
        if (items.empty() && !stack_.empty() && stack_.back().map) return true;
        slot() = finishList(std::move(items));
        return true;
    }

private:
    struct Frame {
        ZRMapRef map;                 // set for an object
        std::string key;              // the object's pending key
        std::vector<ZRValue> items;   // an array's elements so far
    };

    static ZRValue finishList(std::vector<ZRValue> items) {
        if (!items.empty() && items.front().is<ZRMapRef>()) {
            auto maps = std::make_shared<ZRMapList>();
            maps->reserve(items.size());
            for (ZRValue& item : items) {
                auto* m = item.get<ZRMapRef>();
                maps->push_back(m ? std::move(*m) : nullptr);
            }
            return ZRValue(std::move(maps));
        }
        return ZRValue(std::make_shared<ZRList>(std::move(items)));
    }

    // Where the next value goes: the result, the open object's pending key, or the open array.
    ZRValue& slot() {
        if (stack_.empty()) return result.emplace();
        Frame& top = stack_.back();
        if (top.map) return top.map->GetDictionary().slot(std::move(top.key));
        return top.items.emplace_back();
    }

    eng::Log* log_;
    std::vector<Frame> stack_;
};

}  // namespace

ZRValue ZRJsonDecoder::number(std::string_view text) {
    float f = parseFloat(text);
    if (text.find('.') != std::string_view::npos) return ZRValue(f);
    return ZRValue(truncateToInt32(f));
}

std::optional<ZRValue> ZRJsonDecoder::decode(std::string_view text, eng::Log* log) {
    Builder builder(log);
    if (!eng::parseJson(text, builder)) return std::nullopt;
    return std::move(builder.result);
}

}  // namespace yb
