/*
 * Keeps one name-to-address table in the world's state, built on the first request and returned by
 * reference, so a caller's edits stay for later callers.
 */
#include "game/data/URLManager.h"

#include "game/data/DataSettings.h"

namespace yb {

namespace {
struct Registry {
    bool filled = false;
    std::map<std::string, std::string> urls;
};
}  // namespace

std::map<std::string, std::string>& URLManager::urlDictionary(eng::World& world) {
    auto& registry = world.state<Registry>();
    if (!registry.filled) {
        registry.urls[GameMetaParam] = DataSettings::of(world).missionsUrl();
        registry.urls["StoreMeta"] = "Error Two";
        registry.filled = true;
    }
    return registry.urls;
}

}  // namespace yb
