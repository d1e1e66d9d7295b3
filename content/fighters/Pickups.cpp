/*
 * Turns the entries of the pick-up table into object templates that the world can build by name.
 * registerPickupTemplates passes each entry to the register function of its list, which reads the
 * settings once and copies them into a builder, so building an instance needs no table. Objects
 * refer to one another by template name: a pick-up to its effect, a weapon to its hand model and
 * remains, a breakable to its remains and the item it drops. Registration must come before
 * placeProp, which looks templates up by name.
 */
#include "content/fighters/Pickups.h"

#include "content/effects/EffectFade.h"
#include "content/fighters/FighterBuild.h"
#include "content/fighters/PickupsDrop.h"
#include "content/fighters/PlayerDataReader.h"
#include "content/fighters/PlayerFighter.h"
#include "content/fighters/ShapePart.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/pickups/BreakableObject.h"
#include "game/fighting/pickups/HealthPickup.h"
#include "game/fighting/effects/TimeToLive.h"
#include "game/fighting/pickups/WeaponPickup.h"

namespace yb::content {

namespace {

constexpr const char* PickupsTable = "pickups.json";
constexpr const char* PickupEffect = PickupEffectTemplate;
constexpr float RemainsLife = 2.5f;     // s the pieces lie on the floor
constexpr float EffectLife = 0.5f;      // s
const eng::Vec4 GlowColor{1.0f, 0.85f, 0.2f, 0.55f};
const eng::Vec4 CrossColor{0.95f, 0.95f, 0.95f, 1.0f};
const eng::Vec4 MedkitColor{0.85f, 0.12f, 0.12f, 1.0f};

using R = PlayerDataReader;

// Pieces that fly apart a little, fall, lie for a moment and go (recycled: a blow can make them
// many times a fight).
void buildRemains(eng::GameObject& root, const eng::Vec4& color, const eng::Vec3& pieceSize, int pieces) {
    // Pieces alternate sides in pairs that move outward. Four of them sit at x = 0.15, -0.15, 0.25
    // and -0.25, each 0.1 m higher than the last, and launch at 1.5, 2.0, 2.5 and 1.5 m/s.
    for (int i = 0; i < pieces; ++i) {
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (0.15f + 0.1f * static_cast<float>(i / 2));
        const eng::Vec3 at{side, 0.1f * static_cast<float>(i), 0.05f * side};
        auto* drop = shapePart(root, "Piece", at, eng::PrimitiveShape::Box, pieceSize, color)->gameObject().addComponent<PickupsDrop>();
        drop->speedY = 1.5f + 0.5f * static_cast<float>(i % 3);
        // Takes its sign from the side, so a pair turns opposite ways: 36 degrees per second at
        // 0.15, -36 at -0.15.
        drop->spinDegreesPerSecond = 240.0f * side;
    }
    root.addComponent<TimeToLive>(RemainsLife);
}

void buildPickupEffect(eng::GameObject& root) {
    shapePart(root, "Ring", eng::Vec3(0.0f), eng::PrimitiveShape::Cylinder, {0.9f, 0.04f, 0.9f}, GlowColor)->unlit = true;
    shapePart(root, "Flash", {0, 0.5f, 0}, eng::PrimitiveShape::Sphere, eng::Vec3(0.35f), {1.0f, 1.0f, 0.8f, 0.9f})->unlit = true;
    auto* fade = root.addComponent<EffectFade>();
    // The fade and TimeToLive get the same life, so the effect goes just as it finishes growing
    // from 0.6 to 1.8.
    fade->life = EffectLife;
    fade->startScale = 0.6f;
    fade->endScale = 1.8f;
    fade->drift = {0.0f, 0.6f, 0.0f};
    root.addComponent<TimeToLive>(EffectLife);
}

// What every pick-up reads: its template name, its sound and its reach.
struct PickupBasics {
    std::string name;
    std::string sfx;
    float range = 1.0f;
};

PickupBasics readPickup(const ZRMap& m, const std::string& defaultName) {
    return {R::text(m, "template", defaultName), R::text(m, "pickupSFX", ""), R::num(m, "pickUpRange", 1.0f)};
}

// The pick-up component of the kind `P` on `root`, with its sound (in the field `sfx`), reach
// and the effect it leaves when taken.
template <class P>
P* addPickup(eng::GameObject& root, const PickupBasics& basics, std::string P::*sfx) {
    root.setName(basics.name);
    auto* pickup = root.addComponent<P>();
    // The field comes in as a member pointer because the two kinds name it differently: SFX on
    // weapons, pickupSFX on health.
    pickup->*sfx = basics.sfx;
    pickup->pickUpRange = basics.range;
    pickup->pickupEffect = {PickupEffect};
    return pickup;
}

// ---- Weapons --------------------------------------------------------------------------------------

struct WeaponLook {
    eng::Vec4 color{0.6f, 0.45f, 0.25f, 1.0f};
    float length = 0.85f;     // m
    float thickness = 0.08f;  // m
};

// Reads one weapon and fills `look` as a second result; the values `look` comes in with are the
// defaults.
Weapon readWeapon(const ZRMap& m, WeaponLook& look) {
    Weapon w;
    w.weaponName = R::text(m, "weaponName", "Weapon");
    // Any text but "onHit", a misspelling included, gives wear on use.
    w.degenerateType = R::text(m, "wear", "onUse") == "onHit" ? DEGENERATETYPE::DEGENERATEONHIT
                                                              : DEGENERATETYPE::DEGENERATEONUSE;
    w.timesToUse = R::integer(m, "timesToUse", 1);
    // The tail is subtracted because addAttackState adds it to a duration, so a state built from
    // this default lasts WeaponSwingClip.
    w.damageObject = readBlow(m, blow(WeaponSwingTrigger, 4, WeaponSwingClip - AttackClipTail, 1.3f, 1.0f, 1.2f, ""));
    // Must follow readBlow, which would otherwise let a "trigger" in the data stand.
    w.damageObject.animTrigger = WeaponSwingTrigger;  // every weapon swings with the one clip
    w.useSound = R::text(m, "useSound", "");
    w.breakSound = R::text(m, "breakSound", "");
    // registerWeapon registers its templates under these two names; a weapon called "Bat" gets
    // "BatInHand" and "BatBroken".
    w.playerHandModel = {w.weaponName + "InHand"};
    w.WeaponEndState = {w.weaponName + "Broken"};
    look.color = R::color(m, "color", look.color);
    look.length = R::num(m, "length", look.length);
    look.thickness = R::num(m, "thickness", look.thickness);
    return w;
}

void registerWeapon(eng::World& world, const ZRMap& m) {
    WeaponLook look;
    const Weapon weapon = readWeapon(m, look);
    const PickupBasics basics = readPickup(m, "WeaponPickup_" + weapon.weaponName);
    const eng::Vec3 stick{look.thickness, look.length, look.thickness};
    auto& res = world.resources();
    // The captures are copies, as the builder can run long after these locals are gone.
    res.registerTemplate(basics.name, [weapon, look, stick, basics](eng::GameObject& root) {
        addPickup(root, basics, &WeaponPickup::SFX)->weapon = weapon;
        // The cylinder is long in y, so the quarter turn about z lays it along x. Raising it by
        // half its thickness, 0.04 m for 0.08, rests it on the floor.
        auto* lying = shapePart(root, "Model", {0.0f, look.thickness * 0.5f, 0.0f}, eng::PrimitiveShape::Cylinder, stick,
                                look.color);
        lying->localRotation = eng::math::euler(0.0f, 0.0f, 90.0f);
        shapePart(root, "Glow", eng::Vec3(0.0f), eng::PrimitiveShape::Cylinder, {1.1f, 0.02f, 1.1f}, GlowColor)->unlit = true;
    });
    // Held upright in the glove; the swing pose turns the hand bone.
    res.registerTemplate(weapon.playerHandModel.name, [look, stick](eng::GameObject& root) {
        // Raised by half its length, so the hand model's origin is at the stick's lower end.
        shapePart(root, "Model", {0.0f, look.length * 0.5f, 0.0f}, eng::PrimitiveShape::Cylinder, stick, look.color);
    });
    res.registerPooledTemplate(weapon.WeaponEndState.name, [look](eng::GameObject& root) {
        // Each piece has 0.45 of the length: a 0.85 m stick leaves two of about 0.38 m.
        buildRemains(root, look.color, {look.length * 0.45f, look.thickness, look.thickness}, 2);
    });
}

// ---- Health and breakables --------------------------------------------------------------------------

void registerHealth(eng::World& world, const ZRMap& m) {
    const PickupBasics basics = readPickup(m, "HealthPickup");
    const int restore = R::integer(m, "RestoreHP", 1);
    const float size = R::num(m, "size", 0.35f);
    world.resources().registerTemplate(basics.name, [=](eng::GameObject& root) {
        addPickup(root, basics, &HealthPickup::pickupSFX)->RestoreHP = restore;
        // A body, so that a pick-up dropped by a broken crate pops up and lands.
        root.addComponent<eng::Rigidbody>();
        root.addComponent<eng::BoxCollider>()->setSize(eng::Vec3(size));
        // Centred half its size up, so the box stands on the origin just as the drawn kit does.
        root.getComponent<eng::BoxCollider>()->setCenter({0.0f, size * 0.5f, 0.0f});
        const eng::Vec3 middle{0.0f, size * 0.5f, 0.0f};
        shapePart(root, "Kit", middle, eng::PrimitiveShape::Box, eng::Vec3(size), MedkitColor);
        // The 1.02 depth lets the bars stand out by 1% of the size on both faces; flush faces
        // would flicker against the kit.
        shapePart(root, "CrossH", middle, eng::PrimitiveShape::Box, {size * 0.7f, size * 0.2f, size * 1.02f}, CrossColor);
        shapePart(root, "CrossV", middle, eng::PrimitiveShape::Box, {size * 0.2f, size * 0.7f, size * 1.02f}, CrossColor);
    });
}

void registerBreakable(eng::World& world, const ZRMap& m) {
    const std::string name = R::text(m, "template", "Crate");
    const eng::Vec3 size = R::vec3(m, "size", eng::Vec3(0.8f));
    const eng::Vec4 color = R::color(m, "color", {0.66f, 0.46f, 0.25f, 1.0f});
    const bool round = R::text(m, "shape", "box") == "cylinder";
    const std::string hitSFX = R::text(m, "hitSFX", "");
    const std::string item = R::text(m, "spawnItem", "");
    const float chance = R::num(m, "spawnChance", 100.0f);
    const bool destroyOnHit = R::flag(m, "destroyOnHit", true);
    const bool orient = R::flag(m, "orientToImpactDir", true);
    const std::string remains = name + "Broken";
    auto& res = world.resources();
    res.registerTemplate(name, [=](eng::GameObject& root) {
        root.setName(name);
        auto* prop = root.addComponent<BreakableObject>();
        prop->hitSFX = hitSFX;
        prop->destroyedGO = {remains};
        prop->orientToImpactDir = orient;
        prop->spawnItem = item.empty() ? eng::Template{} : eng::Template{item};
        prop->spawnChance = chance;
        prop->destroyOnHit = destroyOnHit;
        auto* box = root.addComponent<eng::BoxCollider>();
        box->setSize(size);
        box->setCenter({0.0f, size.y * 0.5f, 0.0f});
        const eng::PrimitiveShape kind = round ? eng::PrimitiveShape::Cylinder : eng::PrimitiveShape::Box;
        const eng::Vec3 middle{0.0f, size.y * 0.5f, 0.0f};
        shapePart(root, "Body", middle, kind, size, color);
        // Darkened to 60% of the body's colour and made 2% wider below, so the band shows as a
        // hoop around it.
        const eng::Vec4 band{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f};
        shapePart(root, "Band", middle, kind, {size.x * 1.02f, size.y * 0.12f, size.z * 1.02f}, band);
    });
    // A 0.8 m crate breaks into four planks of 0.4 x 0.096 x 0.24 m.
    res.registerPooledTemplate(remains, [size, color](eng::GameObject& root) {
        buildRemains(root, color, {size.x * 0.5f, size.y * 0.12f, size.z * 0.3f}, 4);
    });
}

}  // namespace

void registerPickupTemplates(eng::World& world) {
    // The flash of a pick-up is made again at every pick-up: recycled (the fight scene has one ready).
    world.resources().registerPooledTemplate(PickupEffect, buildPickupEffect);
    // A missing or malformed file reads as an empty table, for which maps gives empty lists, so
    // only the effect gets registered. maps also drops null entries, which makes the dereferences
    // below valid.
    const ZRMap& table = PlayerDataReader::readTable(world, PickupsTable);
    for (const ZRMapRef& w : PlayerDataReader::maps(table, "weapons")) registerWeapon(world, *w);
    for (const ZRMapRef& h : PlayerDataReader::maps(table, "health")) registerHealth(world, *h);
    for (const ZRMapRef& b : PlayerDataReader::maps(table, "breakables")) registerBreakable(world, *b);
}

eng::GameObject* placeProp(eng::World& world, const std::string& templateName, const eng::Vec3& position) {
    if (!world.resources().hasTemplate(templateName)) return nullptr;
    return world.resources().instantiate(templateName, position);
}

}  // namespace yb::content
