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

// Builds the values while the text streams past. Keys and values of the open containers wait
// on two shared stacks and move into their map or list when it closes, so each container is
// allocated once, at its final size.
class Builder : public eng::JsonHandler {
public:
    explicit Builder(eng::Log* log) : log_(log) {}

    std::optional<ZRValue> result;

    bool null() override {
        slot();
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
    // Strings are copied, not moved: the reader keeps its grown buffer for the next token.
    bool string(std::string& v) override {
        slot().v.emplace<std::string>(v);
        return true;
    }
    bool startObject() override {
        open_.push_back({true, values_.size(), keys_.size()});
        return true;
    }
    bool key(std::string& name) override {
        keys_.push_back(name);
        return true;
    }
    bool endObject() override {
        const Open o = open_.back();
        open_.pop_back();
        auto map = std::make_shared<ZRMap>(log_);
        ZRMap::Dictionary& entries = map->GetDictionary();
        entries.reserve(values_.size() - o.valueStart);
        for (size_t i = o.valueStart, k = o.keyStart; i < values_.size(); ++i, ++k)
            entries.set(std::move(keys_[k]), std::move(values_[i]));
        keys_.resize(o.keyStart);
        values_.resize(o.valueStart);
        slot().v.emplace<ZRMapRef>(std::move(map));
        return true;
    }
    bool startArray() override {
        open_.push_back({false, values_.size(), keys_.size()});
        return true;
    }
    bool endArray() override {
        const Open o = open_.back();
        open_.pop_back();
        if (values_.size() == o.valueStart && !open_.empty() && open_.back().object) {
            keys_.pop_back();  // an empty list under a key is not stored at all
            return true;
        }
        ZRValue list = finishList(o.valueStart);
        values_.resize(o.valueStart);
        slot() = std::move(list);
        return true;
    }

private:
    struct Open {
        bool object;
        size_t valueStart;
        size_t keyStart;
    };

    ZRValue finishList(size_t start) {
        const size_t n = values_.size() - start;
        if (n > 0 && values_[start].is<ZRMapRef>()) {
            auto maps = std::make_shared<ZRMapList>();
            maps->reserve(n);
            for (size_t i = start; i < values_.size(); ++i) {
                auto* m = values_[i].get<ZRMapRef>();
                maps->push_back(m ? std::move(*m) : nullptr);
            }
            return ZRValue(std::move(maps));
        }
        auto list = std::make_shared<ZRList>();
        list->reserve(n);
        for (size_t i = start; i < values_.size(); ++i) list->push_back(std::move(values_[i]));
        return ZRValue(std::move(list));
    }

    // Where the next value goes: the result, or the stack of the open container.
    ZRValue& slot() { return open_.empty() ? result.emplace() : values_.emplace_back(); }

    eng::Log* log_;
    std::vector<Open> open_;
    std::vector<std::string> keys_;
    std::vector<ZRValue> values_;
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
