#pragma once
// ZRMap: the typed property map through which all meta data is read. It wraps one decoded JSON
// object (nested objects and lists of objects become nested maps once, when it is built) and
// offers lookups by key with typed getters that take a caller-chosen default.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ZRValue.h"

namespace eng {
class Log;
}

namespace yb {

// A present value of the wrong kind, or one that does not convert, met by a getter that
// raises instead of falling back to its default.
class ZRMapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ZRMap {
public:
    // Unique keys in insertion order, with their values. Maps hold a few dozen keys at most,
    // so a look-up walks the list.
    class Dictionary {
    public:
        struct Entry {
            std::string key;
            ZRValue value;
        };

        size_t size() const { return entries_.size(); }
        std::span<const Entry> entries() const { return entries_; }
        const ZRValue* find(std::string_view key) const;
        ZRValue* find(std::string_view key);
        void set(std::string_view key, ZRValue&& value);
        bool erase(std::string_view key);
        void reserve(size_t n) { entries_.reserve(n); }
        // Takes entries with unique keys, in their order, in place of what it held.
        template <class It>
        void assign(It first, It last) { entries_.assign(first, last); }

    private:
        std::vector<Entry> entries_;
    };

    // The keys of a map as they are now, in order, without copying them.
    class KeyView {
    public:
        explicit KeyView(const Dictionary& d) : dictionary_(&d) {}
        size_t size() const { return dictionary_->size(); }
        std::string_view operator[](size_t i) const { return dictionary_->entries()[i].key; }
        std::vector<std::string> copy() const;

    private:
        const Dictionary* dictionary_;
    };

    // Empty map. `log` receives the integer getter's conversion lines (none when null).
    explicit ZRMap(eng::Log* log = nullptr) : log_(log) {}
    // Copies every entry with SetProperty.
    explicit ZRMap(const Dictionary& entries, eng::Log* log = nullptr);
    // Copying a map is shallow: nested maps and lists are shared with the original.
    ZRMap(const ZRMap&) = default;
    ZRMap& operator=(const ZRMap&) = default;
    ZRMap(ZRMap&&) = default;
    ZRMap& operator=(ZRMap&&) = default;

    // The map of a JSON text's top-level object; empty when the text is not JSON or not an object.
    static ZRMap Parse(std::string_view text, eng::Log* log = nullptr);
    // The same, or nothing when the text holds no object; `why` then says so in words for a
    // log line ("it is empty", "it is not JSON (...)", "it is not a JSON object").
    static std::optional<ZRMap> ParseObject(std::string_view text, std::string& why, eng::Log* log = nullptr);

    int32_t count() const { return static_cast<int32_t>(m_properties.size()); }
    KeyView Properties() const { return KeyView(m_properties); }
    std::vector<std::string> GetAllKeysN() const { return Properties().copy(); }
    std::vector<ZRValue> GetAllValuesN() const;
    Dictionary& GetDictionary() { return m_properties; }
    const Dictionary& GetDictionary() const { return m_properties; }

    bool ContainsProperty(std::string_view key) const { return m_properties.find(key) != nullptr; }
    // The stored value; null when absent.
    ZRValue GetProperty(std::string_view key) const;
    // Absent or null gives T's zero value; a present value of another kind raises ZRMapError.
    template <class T>
    T GetProperty(std::string_view key) const;
    template <class T>
    T GetValueForKey(std::string_view key) const { return GetProperty<T>(key); }
    // T is ZRMapRef (a list of maps) or ZRValue (a list of mixed values); null for anything else.
    template <class T>
    std::shared_ptr<std::vector<T>> GetList(std::string_view key) const;
    ZRIList GetIList(std::string_view key) const;
    // The nested map under key, or null when the value is not a map.
    ZRMapRef Item(std::string_view key) const;
    ZRMapRef operator[](std::string_view key) const { return Item(key); }
    void SetItem(std::string_view key, ZRMapRef map) { SetProperty(key, ZRValue(std::move(map))); }

    void SetProperty(std::string_view key, ZRValue&& value) { m_properties.set(key, std::move(value)); }
    void SetProperty(std::string_view key, const ZRValue& value) { m_properties.set(key, ZRValue(value)); }
    bool DeleteValueForKey(std::string_view key) { return m_properties.erase(key); }

    // Typed getters: `err` comes back when the key is absent or holds null.
    // A failed integer conversion is logged and gives `err`; the others raise ZRMapError.
    int32_t GetIntValueForKey(std::string_view key, int32_t err) const;
    int64_t GetLongValueForKey(std::string_view key, int32_t err) const;
    double GetDoubleValueForKey(std::string_view key, double err) const;
    // Only a stored float converts; an integer (a number written without ".") raises.
    float GetFloatValueForKey(std::string_view key, int32_t err) const;
    bool GetBoolValueForKey(std::string_view key, bool err) const;
    // An empty string also gives `err`.
    std::string GetStringValueForKey(std::string_view key, std::string err) const;

    // The conversions of the getters above for a value already looked up; null gives `err`.
    int32_t IntValueOf(const ZRValue& value, int32_t err) const;  // a failure is logged and gives `err`
    static double DoubleValueOf(const ZRValue& value, double err);
    static bool BoolValueOf(const ZRValue& value, bool err);

    // JSON-like text for logs (lists print their plain elements quoted).
    std::string ToString() const;
    // The text form of a value: what a record keeps for a key "stored as its text".
    static std::string TextOf(const ZRValue& value);

    eng::Log* log() const { return log_; }
    void setLog(eng::Log* log) { log_ = log; }

private:
    const ZRValue* present(std::string_view key) const;  // null when absent or null-valued
    static void appendValue(std::string& out, const ZRValue& value);

    Dictionary m_properties;
    eng::Log* log_ = nullptr;
};

template <class T>
T ZRMap::GetProperty(std::string_view key) const {
    const ZRValue* v = present(key);
    if (!v) return T{};
    if (const T* t = v->get<T>()) return *t;
    throw ZRMapError("the value of '" + std::string(key) + "' is not of the asked type");
}

template <class T>
std::shared_ptr<std::vector<T>> ZRMap::GetList(std::string_view key) const {
    const ZRValue* v = present(key);
    if (!v) return nullptr;
    if (auto* list = v->get<std::shared_ptr<std::vector<T>>>()) return *list;
    return nullptr;
}

}  // namespace yb
