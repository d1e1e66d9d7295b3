#pragma once
// The economy's catalogues as content: the characters (content/data/characters.json) and the
// guns (content/data/guns.json), and the long-lived catalogue objects every scene carries.
#include <vector>

#include "game/economy/CharacterModel.h"
#include "game/economy/GunModel.h"

namespace eng { class World; }

namespace yb::content {

// Every character of the table, in its order; ids are list positions. A character without
// stats gets a health and a damage stat of one level each, so the fight can still use it.
std::vector<CharacterModel> loadCharacterCatalogue(eng::World& world);
// Every gun of the table, in its order; ids are list positions.
std::vector<GunModel> loadGunCatalogue(eng::World& world);
// The characters and weapons catalogues, filled before they wake, unless the run has them.
void placeEconomyCatalogues(eng::World& world);

}  // namespace yb::content
