#include "content/fighters/PlayerDataReader.h"

#include <filesystem>
#include <map>
#include <mutex>

#include "engine/core/World.h"
#include "engine/services/PlainFile.h"

namespace yb::content {

namespace {
bool numberOf(const ZRValue& v, double& out) {
    if (auto* i = v.get<int32_t>()) return out = *i, true;
    if (auto* l = v.get<int64_t>()) return out = static_cast<double>(*l), true;
    if (auto* f = v.get<float>()) return out = *f, true;
    if (auto* d = v.get<double>()) return out = *d, true;
    return false;
}
}  // namespace

namespace {
// The content tables this World has read: a fight scene is built again on every retry and
// level, and several builders read the same table.
struct ParsedTables {
    std::map<std::string, std::shared_ptr<const ZRMap>, std::less<>> byFile;
};

// The tables decoded in this process, by path, with the text they were decoded from: a sweep or
// a benchmark builds many Worlds, and decoding is most of building one. A file whose text
// changed is decoded anew.
struct DecodedTable {
    std::string text;
    std::shared_ptr<const ZRMap> table;
};
std::mutex decodedMutex;
// Never taken apart: the system reclaims it at exit faster than freeing it node by node would.
std::map<std::string, DecodedTable, std::less<>>& decodedTables() {
    static auto* const tables = new std::map<std::string, DecodedTable, std::less<>>;
    return *tables;
}
}  // namespace

const ZRMap& PlayerDataReader::readTable(eng::World& world, std::string_view file) {
    auto& cache = world.state<ParsedTables>().byFile;
    if (auto it = cache.find(file); it != cache.end()) return *it->second;
    return *cache.emplace(std::string(file), parseTable(world, file)).first->second;
}

std::shared_ptr<const ZRMap> PlayerDataReader::parseTable(eng::World& world, std::string_view file) {
    const std::string path = (world.resources().textRoot().parent_path() / "data" / std::string(file)).string();
    std::optional<std::string> text = eng::readPlainFile(path);
    if (!text) {
        world.log().warning("content table '" + std::string(file) + "' is missing; built-in values are used");
        return std::make_shared<const ZRMap>();
    }
    std::lock_guard lock(decodedMutex);
    DecodedTable& decoded = decodedTables()[path];
    if (decoded.table && decoded.text == *text) return decoded.table;
    auto table = std::make_shared<const ZRMap>(ZRMap::Parse(*text, &world.log()));
    if (table->count() == 0) {
        // Not kept, so that every World that reads it names the fault in its own log.
        world.log().warning("content table '" + std::string(file) + "' is not a JSON object");
        return table;
    }
    decoded = {std::move(*text), table};
    return table;
}

namespace {

// The value under key, read where it is stored: most look-ups want a number, and a copy of
// the value would copy its text or touch its list's count.
const ZRValue* valueOf(const ZRMap& m, std::string_view key) { return m.GetDictionary().find(key); }

template <class T>
const T* as(const ZRMap& m, std::string_view key) {
    const ZRValue* v = valueOf(m, key);
    return v ? v->get<T>() : nullptr;
}

// A list of mixed values under key, or null.
const ZRList* valuesOf(const ZRMap& m, std::string_view key) {
    const auto* list = as<std::shared_ptr<ZRList>>(m, key);
    return list ? list->get() : nullptr;
}

}  // namespace

float PlayerDataReader::num(const ZRMap& m, std::string_view key, float fallback) {
    double v = 0.0;
    const ZRValue* value = valueOf(m, key);
    return value && numberOf(*value, v) ? static_cast<float>(v) : fallback;
}

int PlayerDataReader::integer(const ZRMap& m, std::string_view key, int fallback) {
    double v = 0.0;
    const ZRValue* value = valueOf(m, key);
    return value && numberOf(*value, v) ? static_cast<int>(v) : fallback;
}

bool PlayerDataReader::flag(const ZRMap& m, std::string_view key, bool fallback) {
    const bool* b = as<bool>(m, key);
    return b ? *b : fallback;
}

std::string PlayerDataReader::text(const ZRMap& m, std::string_view key, const std::string& fallback) {
    const std::string* s = as<std::string>(m, key);
    return s ? *s : fallback;
}

eng::Vec4 PlayerDataReader::color(const ZRMap& m, std::string_view key, const eng::Vec4& fallback) {
    const ZRList* list = valuesOf(m, key);
    if (!list || list->size() < 3) return fallback;
    eng::Vec4 c = fallback;
    c.a = 1.0f;
    for (size_t i = 0; i < list->size() && i < 4; ++i) {
        double v = 0.0;
        if (numberOf((*list)[i], v)) c[static_cast<int>(i)] = static_cast<float>(v);
    }
    return c;
}

eng::Vec3 PlayerDataReader::vec3(const ZRMap& m, std::string_view key, const eng::Vec3& fallback) {
    const ZRList* list = valuesOf(m, key);
    if (!list || list->size() < 3) return fallback;
    eng::Vec3 out = fallback;
    for (size_t i = 0; i < 3; ++i) {
        double v = 0.0;
        if (numberOf((*list)[i], v)) out[static_cast<int>(i)] = static_cast<float>(v);
    }
    return out;
}

std::vector<ZRMapRef> PlayerDataReader::maps(const ZRMap& m, std::string_view key) {
    std::vector<ZRMapRef> out;
    const auto* list = as<std::shared_ptr<ZRMapList>>(m, key);
    if (!list || !*list) return out;
    out.reserve((*list)->size());
    for (const ZRMapRef& item : **list)
        if (item) out.push_back(item);
    return out;
}

}  // namespace yb::content
