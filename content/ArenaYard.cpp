/*
 * Builds the fight floors as static objects from two data tables. loadArenaLayout turns arena.json
 * into band edges, heights and one look per mission, and buildArenaShell makes from these a floor,
 * four blocking walls, scenery and, on request, a kill box. buildArenaYard uses the same shell for
 * mission 1, then adds a fence, more scenery and props from arena_yard.json. Along x the start is
 * the larger value, so lengths are startX minus endX, and the floor's top lies at y = 0.
 */
#include "content/ArenaYard.h"

#include "content/fighters/Pickups.h"
#include "content/fighters/PlayerDataReader.h"
#include "content/fighters/ShapePart.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/health/KillBox.h"

namespace yb::content {

namespace {
using Reader = PlayerDataReader;

// Each wall's centre is pushed outward by half of this, so its inner face lies exactly on the
// band's edge: with backZ -4.2 the back wall is centred at z = -4.45.
constexpr float WallThickness = 0.5f;    // m
constexpr float BandMargin = 1.0f;       // m of floor beyond the walls
constexpr float CurbHeight = 0.25f;      // m, the visible strip along the back wall
constexpr float FencePostWidth = 0.18f;  // m
constexpr float FenceHeight = 1.6f;      // m
constexpr float KillBoxSize = 400.0f;    // m, wide enough to catch anything that falls

// The result is only a collider on the environment layer and draws nothing; a caller that wants it
// seen adds a render shape or a shape part, as the floor and the back wall do.
eng::GameObject* solid(eng::World& world, const char* name, eng::GameObject* parent, const eng::Vec3& centre,
                       const eng::Vec3& size) {
    eng::GameObject* go = world.createObject(name, parent);
    go->setLayer(eng::Physics::EnvironmentLayer);
    go->transform().setLocalPosition(centre);
    go->addComponent<eng::BoxCollider>()->setSize(size);
    return go;
}

// The match is exact and case-sensitive; "box" and every unknown name end up as a box.
eng::PrimitiveShape shapeNamed(const std::string& name) {
    if (name == "sphere") return eng::PrimitiveShape::Sphere;
    if (name == "cylinder") return eng::PrimitiveShape::Cylinder;
    if (name == "capsule") return eng::PrimitiveShape::Capsule;
    return eng::PrimitiveShape::Box;
}

void buildWalls(eng::World& world, const ArenaLayout& l, const ArenaLook& style, eng::GameObject* root) {
    const float length = l.startX - l.endX;
    const float midX = (l.startX + l.endX) * 0.5f;
    const float midZ = (l.backZ + l.frontZ) * 0.5f;
    const float depth = l.frontZ - l.backZ;
    const float h = l.wallHeight;
    auto* back = solid(world, "BackWall", root, {midX, h * 0.5f, l.backZ - WallThickness * 0.5f}, {length, h, WallThickness});
    // The curb's position is relative to the wall's centre, so half the wall height is taken off
    // to bring it down to the floor: with a 4 m wall, 0.125 - 2 = -1.875, which is 0.125 m above
    // the ground.
    shapePart(*back, "Curb", {0.0f, CurbHeight * 0.5f - h * 0.5f, 0.0f}, eng::PrimitiveShape::Box,
              {length, CurbHeight, WallThickness}, style.edge);
    // The near wall and the ends only stop fighters; the camera looks through them.
    solid(world, "FrontWall", root, {midX, h * 0.5f, l.frontZ + WallThickness * 0.5f}, {length, h, WallThickness});
    solid(world, "StartWall", root, {l.startX + WallThickness * 0.5f, h * 0.5f, midZ}, {WallThickness, h, depth});
    solid(world, "EndWall", root, {l.endX - WallThickness * 0.5f, h * 0.5f, midZ}, {WallThickness, h, depth});
}

// Serves both tables: the scenery of each look in arena.json and the yard's own list in
// arena_yard.json. A key that is left out keeps the ScenerySpec default.
std::vector<ScenerySpec> readScenery(const ZRMap& table) {
    std::vector<ScenerySpec> out;
    for (const ZRMapRef& item : Reader::maps(table, "scenery")) {
        ScenerySpec piece;
        piece.name = Reader::text(*item, "name", piece.name);
        piece.shape = Reader::text(*item, "shape", piece.shape);
        piece.pos = Reader::vec3(*item, "pos", piece.pos);
        piece.size = Reader::vec3(*item, "size", piece.size);
        piece.color = Reader::color(*item, "color", piece.color);
        out.push_back(piece);
    }
    return out;
}

void buildScenery(const std::vector<ScenerySpec>& scenery, eng::GameObject& root) {
    for (const ScenerySpec& piece : scenery)
        shapePart(root, piece.name, piece.pos, shapeNamed(piece.shape), piece.size, piece.color);
}

void buildFence(const ArenaLayout& l, const ZRMap& table, eng::GameObject& root) {
    const float every = Reader::num(table, "fenceEvery", 2.5f);
    // Zero or a negative spacing means no fence at all, rail included. The return is also needed
    // because the post loop steps by this value and would not end with a step of zero or less.
    if (every <= 0.0f) return;
    const eng::Vec4 wood = Reader::color(table, "fenceColor", eng::Vec4(0.62f, 0.47f, 0.3f, 1.0f));
    // This is the middle plane of the back wall, so the fence stands inside that wall's collider
    // and fighters are stopped before they reach it.
    const float z = l.backZ - WallThickness * 0.5f;
    const float length = l.startX - l.endX;
    shapePart(root, "FenceRail", {(l.startX + l.endX) * 0.5f, FenceHeight * 0.7f, z}, eng::PrimitiveShape::Box,
              {length, 0.12f, 0.08f}, wood);
    // Posts go from the start toward the end, and the last one need not fall on endX: from 14 to
    // -130 every 2.5 m gives 58 posts, the last at x = -128.5.
    for (float x = l.startX; x >= l.endX; x -= every)
        shapePart(root, "FencePost", {x, FenceHeight * 0.5f, z}, eng::PrimitiveShape::Box,
                  {FencePostWidth, FenceHeight, FencePostWidth}, wood);
}

// A prop whose template is not found costs a warning and nothing more; the rest of the list is
// still placed. An entry without a position goes to the origin.
void placeProps(eng::World& world, const ZRMap& table) {
    for (const ZRMapRef& item : Reader::maps(table, "props")) {
        const std::string name = Reader::text(*item, "template", "");
        if (!placeProp(world, name, Reader::vec3(*item, "pos", eng::Vec3(0.0f))))
            world.log().warning("Arena_Yard: no prop template named '" + name + "'; the prop is left out");
    }
}
}  // namespace

ArenaLook ArenaLayout::look(int mission) const {
    for (const ArenaLook& l : looks)
        if (l.mission == mission) return l;
    // With no looks in the table at all, the defaults of ArenaLook are used, so callers get a
    // usable look for any mission number.
    return looks.empty() ? ArenaLook{} : looks.front();
}

ArenaLayout loadArenaLayout(eng::World& world) {
    // Every field passes its current value as the fallback, so the defaults in ArenaLayout and
    // ArenaLook hold for whatever the table leaves out.
    const ZRMap& table = Reader::readTable(world, "arena.json");
    ArenaLayout l;
    l.startX = Reader::num(table, "startX", l.startX);
    l.endX = Reader::num(table, "endX", l.endX);
    l.backZ = Reader::num(table, "backZ", l.backZ);
    l.frontZ = Reader::num(table, "frontZ", l.frontZ);
    l.floorThickness = Reader::num(table, "floorThickness", l.floorThickness);
    l.wallHeight = Reader::num(table, "wallHeight", l.wallHeight);
    l.killBoxDepth = Reader::num(table, "killBoxDepth", l.killBoxDepth);
    for (const ZRMapRef& item : Reader::maps(table, "looks")) {
        ArenaLook look;
        look.mission = Reader::integer(*item, "mission", look.mission);
        look.name = Reader::text(*item, "name", look.name);
        look.floor = Reader::color(*item, "floor", look.floor);
        look.back = Reader::color(*item, "back", look.back);
        look.edge = Reader::color(*item, "edge", look.edge);
        look.scenery = readScenery(*item);
        l.looks.push_back(look);
    }
    return l;
}

eng::GameObject* buildArenaShell(eng::World& world, const ArenaLayout& l, const ArenaLook& style, bool killBox,
                                 eng::GameObject* parent) {
    eng::GameObject* root = world.createObject("Arena", parent);
    // The floor reaches BandMargin past the band on every side, more than WallThickness, so the
    // walls stand wholly on it. The default layout gives 144 + 2 = 146 m by 5.8 + 2 = 7.8 m.
    const float length = l.startX - l.endX + 2.0f * BandMargin;
    const float depth = l.frontZ - l.backZ + 2.0f * BandMargin;
    const eng::Vec3 floorSize{length, l.floorThickness, depth};
    auto* floor = solid(world, "Floor", root, {(l.startX + l.endX) * 0.5f, -l.floorThickness * 0.5f, (l.backZ + l.frontZ) * 0.5f},
                        floorSize);
    floor->addComponent<eng::RenderShape>(eng::PrimitiveShape::Box, floorSize, style.floor);
    buildWalls(world, l, style, root);
    buildScenery(style.scenery, *root);
    if (killBox) {
        auto* box = world.createObject("KillBox", root);
        // Centred under the strip, the box is far wider than the floor: by default it is centred
        // on x = -58 and spans -258 to 142. It has to be a trigger, or falling bodies would land
        // on it as on a second floor.
        box->transform().setLocalPosition({(l.startX + l.endX) * 0.5f, -l.killBoxDepth, 0.0f});
        auto* trigger = box->addComponent<eng::BoxCollider>();
        trigger->setSize({KillBoxSize, 2.0f, KillBoxSize});
        trigger->isTrigger = true;
        box->addComponent<KillBox>()->RestartOnPlayerKill = true;
    }
    return root;
}

void buildArenaYard(eng::World& world) {
    const ArenaLayout layout = loadArenaLayout(world);
    const ArenaLook style = layout.look(1);
    eng::GameObject* root = buildArenaShell(world, layout, style, false);
    root->setName("Yard");
    const ZRMap& table = Reader::readTable(world, "arena_yard.json");
    // The fight scene registers the same templates behind the same test, so whichever scene is
    // built first does it. This must come before placeProps, which looks the templates up by name.
    if (!world.resources().hasTemplate("Crate")) registerPickupTemplates(world);
    buildFence(layout, table, *root);
    buildScenery(readScenery(table), *root);
    placeProps(world, table);
}

}  // namespace yb::content
