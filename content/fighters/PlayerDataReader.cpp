#include "content/fighters/PlayerDataReader.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/World.h"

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
// The content tables of this run, parsed once: a fight scene is built again on every retry and
// level, and several builders read the same table.
struct ParsedTables {
    std::map<std::string, ZRMap, std::less<>> byFile;
};
}  // namespace

ZRMap PlayerDataReader::readTable(eng::World& world, std::string_view file) {
    auto& cache = world.state<ParsedTables>().byFile;
    if (auto it = cache.find(file); it != cache.end()) return it->second;
    return cache.emplace(std::string(file), parseTable(world, file)).first->second;
}

ZRMap PlayerDataReader::parseTable(eng::World& world, std::string_view file) {
    const auto path = world.resources().textRoot().parent_path() / "data" / std::string(file);
    std::ifstream in(path);
    if (!in) {
        world.log().warning("content table '" + std::string(file) + "' is missing; built-in values are used");
        return ZRMap();
    }
    std::stringstream text;
    text << in.rdbuf();
    ZRMap table = ZRMap::Parse(text.str(), &world.log());
    if (table.count() == 0) world.log().warning("content table '" + std::string(file) + "' is not a JSON object");
    return table;
}

float PlayerDataReader::num(const ZRMap& m, std::string_view key, float fallback) {
    double v = 0.0;
    return numberOf(m.GetProperty(key), v) ? static_cast<float>(v) : fallback;
}

int PlayerDataReader::integer(const ZRMap& m, std::string_view key, int fallback) {
    double v = 0.0;
    return numberOf(m.GetProperty(key), v) ? static_cast<int>(v) : fallback;
}

bool PlayerDataReader::flag(const ZRMap& m, std::string_view key, bool fallback) {
    const ZRValue v = m.GetProperty(key);
    if (auto* b = v.get<bool>()) return *b;
    return fallback;
}

std::string PlayerDataReader::text(const ZRMap& m, std::string_view key, const std::string& fallback) {
    const ZRValue v = m.GetProperty(key);
    if (auto* s = v.get<std::string>()) return *s;
    return fallback;
}

eng::Vec4 PlayerDataReader::color(const ZRMap& m, std::string_view key, const eng::Vec4& fallback) {
    auto list = m.GetList<ZRValue>(key);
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
    auto list = m.GetList<ZRValue>(key);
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
    if (auto list = m.GetList<ZRMapRef>(key))
        for (const ZRMapRef& item : *list)
            if (item) out.push_back(item);
    return out;
}

}  // namespace yb::content
