#pragma once
// How the mission records read their keys: a key is read only when present, with the getter
// that fits the field and the default that applies to a null value.
#include <string>
#include <string_view>

#include "game/data/ZRMap.h"

namespace yb::fields {

inline void readInt(const ZRMap& map, std::string_view key, int32_t def, int32_t& field) {
    if (map.ContainsProperty(key)) field = map.GetIntValueForKey(key, def);
}

// Numbers go through the double getter: a float getter would refuse numbers written without ".".
inline void readFloat(const ZRMap& map, std::string_view key, float def, float& field) {
    if (map.ContainsProperty(key)) field = static_cast<float>(map.GetDoubleValueForKey(key, def));
}

inline void readBool(const ZRMap& map, std::string_view key, bool def, bool& field) {
    if (map.ContainsProperty(key)) field = map.GetBoolValueForKey(key, def);
}

inline void readText(const ZRMap& map, std::string_view key, std::string& field) {
    if (map.ContainsProperty(key)) field = ZRMap::TextOf(map.GetProperty(key));
}

// The shortest text of a float, for log lines.
inline std::string floatText(float f) { return ZRMap::TextOf(ZRValue(f)); }

}  // namespace yb::fields
