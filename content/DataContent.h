#pragma once
// The game data the scene builders read from content/data: the level table (levels.json) and
// the download settings (downloads.json).
#include "engine/core/World.h"

namespace yb {
class ZrGameDataLoaderInspector;
}

namespace yb::content {

// Fills the level table from levels.json; false (with a log line) when it is missing or broken.
bool fillLevelTable(eng::World& world, ZrGameDataLoaderInspector& table);

// Reads the download defaults from downloads.json into DataSettings, once per World; an
// address given on the command line stays in force.
void loadDataSettings(eng::World& world);

}  // namespace yb::content
