#pragma once
// The fight floors. Every stage is fought on one long strip: x runs from the start toward the
// last gate, z is depth. Mission 1 fights in "Arena_Yard", a back yard with its own scenery and
// props that loads on top of "Game"; missions 2 and 3 get a plain floor inside "Game" itself,
// with a kill box under it. Sizes and colours come from content/data/arena.json and
// content/data/arena_yard.json.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/math/Math.h"

namespace yb::content {

// A piece of scenery: a shape with no collider, outside the fighting band.
struct ScenerySpec {
    std::string name = "Scenery";
    std::string shape = "box";  // box, sphere, cylinder or capsule
    eng::Vec3 pos{0.0f};
    eng::Vec3 size{1.0f};
    eng::Vec4 color{0.5f, 0.5f, 0.5f, 1.0f};
};

struct ArenaLook {
    int mission = 1;
    std::string name = "Back Yard";
    eng::Vec4 floor{0.36f, 0.5f, 0.27f, 1.0f};
    eng::Vec4 back{0.55f, 0.4f, 0.26f, 1.0f};
    eng::Vec4 edge{0.45f, 0.45f, 0.42f, 1.0f};
    std::vector<ScenerySpec> scenery;
};

struct ArenaLayout {
    float startX = 14.0f;    // m, behind the spawn
    float endX = -130.0f;    // m, past the last gate
    float backZ = -4.2f;     // m, far edge of the fighting band
    float frontZ = 1.6f;     // m, near edge (towards the camera)
    float floorThickness = 1.0f;
    float wallHeight = 4.0f;
    float killBoxDepth = 12.0f;  // m below the floor
    std::vector<ArenaLook> looks;

    // The look of that mission (the first one when the table has none for it).
    ArenaLook look(int mission) const;
};

ArenaLayout loadArenaLayout(eng::World& world);

// The floor and the four walls of the fighting band with the look's scenery, under `parent`;
// with a kill box below.
eng::GameObject* buildArenaShell(eng::World& world, const ArenaLayout& layout, const ArenaLook& look, bool killBox,
                                 eng::GameObject* parent = nullptr);

// The scene "Arena_Yard".
void buildArenaYard(eng::World& world);

}  // namespace yb::content
