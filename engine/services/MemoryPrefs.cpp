/*
 * Holds preferences in a map whose values carry their type, so nothing outlives the object. Each
 * getter asks the variant for its own type and gets null for another; nothing is converted, so an
 * int 1 read by getFloat yields the default.
 */
#include "engine/services/PlayerPrefs.h"

namespace eng {

// The map's transparent comparison lets find take the view without building a string.
int32_t MemoryPrefs::getInt(std::string_view key, int32_t def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return def;
}

float MemoryPrefs::getFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return def;
}

std::string MemoryPrefs::getString(std::string_view key, std::string_view def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(def);
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(def);
}

// Assigning replaces the type along with the value: after setString on the same key, getInt gives
// its default.
void MemoryPrefs::setInt(std::string_view key, int32_t value) { values_.insert_or_assign(std::string(key), value); }
void MemoryPrefs::setFloat(std::string_view key, float value) { values_.insert_or_assign(std::string(key), value); }
void MemoryPrefs::setString(std::string_view key, std::string_view value) {
    values_.insert_or_assign(std::string(key), std::string(value));
}
bool MemoryPrefs::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }
void MemoryPrefs::deleteKey(std::string_view key) {
    // Erased through the iterator already found; an absent key changes nothing.
    if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
}
void MemoryPrefs::deleteAll() { values_.clear(); }

}  // namespace eng
