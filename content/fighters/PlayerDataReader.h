#pragma once
// PlayerDataReader: reads the fighter and prop tables of content/data through the property
// map, forgiving about how a number was written ("3" and "3.0" both read as 3).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"
#include "game/data/ZRMap.h"

namespace eng { class World; }

namespace yb::content {

class PlayerDataReader {
public:
    // The top-level object of content/data/<file>; empty (and a log line) when missing or not JSON.
    // Decoded once per process and shared read-only by its Worlds; it lives as long as the World.
    static const ZRMap& readTable(eng::World& world, std::string_view file);

private:
    static std::shared_ptr<const ZRMap> parseTable(eng::World& world, std::string_view file);

public:
    static float num(const ZRMap& m, std::string_view key, float fallback);
    static int integer(const ZRMap& m, std::string_view key, int fallback);
    static bool flag(const ZRMap& m, std::string_view key, bool fallback);
    static std::string text(const ZRMap& m, std::string_view key, const std::string& fallback);
    // [r, g, b] or [r, g, b, a], each 0..1.
    static eng::Vec4 color(const ZRMap& m, std::string_view key, const eng::Vec4& fallback);
    static eng::Vec3 vec3(const ZRMap& m, std::string_view key, const eng::Vec3& fallback);
    // The objects of a list (null entries skipped).
    static std::vector<ZRMapRef> maps(const ZRMap& m, std::string_view key);
    // The records of the list `key`, each read by `read(entry, base)` over the record of `base`
    // at its place (the last one past its end); `base` itself when the data has no such list.
    template <class T, class Read>
    static std::vector<T> records(const ZRMap& m, std::string_view key, const std::vector<T>& base, Read read) {
        const std::vector<ZRMapRef> entries = maps(m, key);
        if (entries.empty()) return base;
        std::vector<T> out;
        for (size_t i = 0; i < entries.size(); ++i) out.push_back(read(*entries[i], i < base.size() ? base[i] : base.back()));
        return out;
    }
};

}  // namespace yb::content
