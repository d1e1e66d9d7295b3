#pragma once
// URLManager: the registry of the game's web addresses by name. Nothing reads it during play:
// the downloaders take their addresses from the scene; it lists them for maintainers and tools.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace yb {

class URLManager : public eng::Component {
public:
    static constexpr const char* GameMetaParam = "GameMeta";

    // Filled on first use: "GameMeta" is the hosted missions file, "StoreMeta" has no address.
    static std::map<std::string, std::string>& urlDictionary(eng::World& world);
};

}  // namespace yb
