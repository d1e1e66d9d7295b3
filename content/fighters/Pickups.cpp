#include "content/fighters/Pickups.h"

#include "content/effects/EffectFade.h"
#include "content/fighters/PickupsDrop.h"
#include "content/fighters/PlayerDataReader.h"
#include "content/fighters/PlayerFighter.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/BreakableObject.h"
#include "game/fighting/HealthPickup.h"
#include "game/fighting/TimeToLive.h"
#include "game/fighting/WeaponPickup.h"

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

eng::RenderShape* shape(eng::GameObject& parent, const char* name, eng::PrimitiveShape kind, const eng::Vec3& size,
                        const eng::Vec4& color, const eng::Vec3& at = eng::Vec3(0.0f)) {
    eng::GameObject* go = parent.world().createObject(name, &parent);
    go->transform().setLocalPosition(at);
    return go->addComponent<eng::RenderShape>(kind, size, color);
}

// Pieces that fly apart a little, fall, lie for a moment and go.
void buildRemains(eng::GameObject& root, const eng::Vec4& color, const eng::Vec3& pieceSize, int pieces) {
    for (int i = 0; i < pieces; ++i) {
        const float side = (i % 2 == 0 ? 1.0f : -1.0f) * (0.15f + 0.1f * static_cast<float>(i / 2));
        eng::GameObject* piece = root.world().createObject("Piece", &root);
        piece->transform().setLocalPosition({side, 0.1f * static_cast<float>(i), 0.05f * side});
        piece->addComponent<eng::RenderShape>(eng::PrimitiveShape::Box, pieceSize, color);
        auto* drop = piece->addComponent<PickupsDrop>();
        drop->speedY = 1.5f + 0.5f * static_cast<float>(i % 3);
        drop->spinDegreesPerSecond = 240.0f * side;
    }
    root.addComponent<TimeToLive>(RemainsLife);
}

void buildPickupEffect(eng::GameObject& root) {
    auto* ring = shape(root, "Ring", eng::PrimitiveShape::Cylinder, {0.9f, 0.04f, 0.9f}, GlowColor);
    ring->unlit = true;
    auto* flash = shape(root, "Flash", eng::PrimitiveShape::Sphere, eng::Vec3(0.35f), {1.0f, 1.0f, 0.8f, 0.9f}, {0, 0.5f, 0});
    flash->unlit = true;
    auto* fade = root.addComponent<EffectFade>();
    fade->life = EffectLife;
    fade->startScale = 0.6f;
    fade->endScale = 1.8f;
    fade->drift = {0.0f, 0.6f, 0.0f};
    root.addComponent<TimeToLive>(EffectLife);
}

// ---- Weapons --------------------------------------------------------------------------------------

struct WeaponLook {
    eng::Vec4 color{0.6f, 0.45f, 0.25f, 1.0f};
    float length = 0.85f;     // m
    float thickness = 0.08f;  // m
};

Weapon readWeapon(const ZRMap& m, WeaponLook& look) {
    Weapon w;
    w.weaponName = R::text(m, "weaponName", "Weapon");
    w.degenerateType = R::text(m, "wear", "onUse") == "onHit" ? DEGENERATETYPE::DEGENERATEONHIT
                                                              : DEGENERATETYPE::DEGENERATEONUSE;
    w.timesToUse = R::integer(m, "timesToUse", 1);
    DamageObject& d = w.damageObject;
    d.animTrigger = WeaponSwingTrigger;
    d.damage = R::integer(m, "damage", 4);
    d.duration = R::num(m, "duration", WeaponSwingClip - AttackClipTail);
    d.CollSize = R::num(m, "CollSize", 1.3f);
    d.collDistance = R::num(m, "collDistance", 1.0f);
    d.collHeight = R::num(m, "collHeight", 1.2f);
    d.knockDown = R::flag(m, "knockDown", false);
    d.hitSFX = R::text(m, "hitSFX", "");
    w.useSound = R::text(m, "useSound", "");
    w.breakSound = R::text(m, "breakSound", "");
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
    const std::string name = R::text(m, "template", "WeaponPickup_" + weapon.weaponName);
    const std::string sfx = R::text(m, "pickupSFX", "");
    const float range = R::num(m, "pickUpRange", 1.0f);
    auto& res = world.resources();
    res.registerTemplate(name, [weapon, look, sfx, range, name](eng::GameObject& root) {
        root.setName(name);
        auto* pickup = root.addComponent<WeaponPickup>();
        pickup->weapon = weapon;
        pickup->SFX = sfx;
        pickup->pickUpRange = range;
        pickup->pickupEffect = {PickupEffect};
        auto* lying = shape(root, "Model", eng::PrimitiveShape::Cylinder, {look.thickness, look.length, look.thickness},
                            look.color, {0.0f, look.thickness * 0.5f, 0.0f});
        lying->localRotation = eng::math::euler(0.0f, 0.0f, 90.0f);
        shape(root, "Glow", eng::PrimitiveShape::Cylinder, {1.1f, 0.02f, 1.1f}, GlowColor)->unlit = true;
    });
    // Held upright in the glove; the swing pose turns the hand bone.
    res.registerTemplate(weapon.playerHandModel.name, [look](eng::GameObject& root) {
        shape(root, "Model", eng::PrimitiveShape::Cylinder, {look.thickness, look.length, look.thickness}, look.color,
              {0.0f, look.length * 0.5f, 0.0f});
    });
    res.registerTemplate(weapon.WeaponEndState.name, [look](eng::GameObject& root) {
        buildRemains(root, look.color, {look.length * 0.45f, look.thickness, look.thickness}, 2);
    });
}

// ---- Health and breakables --------------------------------------------------------------------------

void registerHealth(eng::World& world, const ZRMap& m) {
    const std::string name = R::text(m, "template", "HealthPickup");
    const int restore = R::integer(m, "RestoreHP", 1);
    const std::string sfx = R::text(m, "pickupSFX", "");
    const float range = R::num(m, "pickUpRange", 1.0f);
    const float size = R::num(m, "size", 0.35f);
    world.resources().registerTemplate(name, [=](eng::GameObject& root) {
        root.setName(name);
        auto* pickup = root.addComponent<HealthPickup>();
        pickup->RestoreHP = restore;
        pickup->pickupSFX = sfx;
        pickup->pickUpRange = range;
        pickup->pickupEffect = {PickupEffect};
        // A body, so that a pick-up dropped by a broken crate pops up and lands.
        root.addComponent<eng::Rigidbody>();
        root.addComponent<eng::BoxCollider>()->size = eng::Vec3(size);
        root.getComponent<eng::BoxCollider>()->center = {0.0f, size * 0.5f, 0.0f};
        shape(root, "Kit", eng::PrimitiveShape::Box, eng::Vec3(size), MedkitColor, {0.0f, size * 0.5f, 0.0f});
        shape(root, "CrossH", eng::PrimitiveShape::Box, {size * 0.7f, size * 0.2f, size * 1.02f}, CrossColor,
              {0.0f, size * 0.5f, 0.0f});
        shape(root, "CrossV", eng::PrimitiveShape::Box, {size * 0.2f, size * 0.7f, size * 1.02f}, CrossColor,
              {0.0f, size * 0.5f, 0.0f});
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
        box->size = size;
        box->center = {0.0f, size.y * 0.5f, 0.0f};
        shape(root, "Body", round ? eng::PrimitiveShape::Cylinder : eng::PrimitiveShape::Box, size, color,
              {0.0f, size.y * 0.5f, 0.0f});
        const eng::Vec4 band{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, 1.0f};
        shape(root, "Band", round ? eng::PrimitiveShape::Cylinder : eng::PrimitiveShape::Box,
              {size.x * 1.02f, size.y * 0.12f, size.z * 1.02f}, band, {0.0f, size.y * 0.5f, 0.0f});
    });
    res.registerTemplate(remains, [size, color](eng::GameObject& root) {
        buildRemains(root, color, {size.x * 0.5f, size.y * 0.12f, size.z * 0.3f}, 4);
    });
}

}  // namespace

void registerPickupTemplates(eng::World& world) {
    world.resources().registerTemplate(PickupEffect, buildPickupEffect);
    const ZRMap table = PlayerDataReader::readTable(world, PickupsTable);
    for (const ZRMapRef& w : PlayerDataReader::maps(table, "weapons")) registerWeapon(world, *w);
    for (const ZRMapRef& h : PlayerDataReader::maps(table, "health")) registerHealth(world, *h);
    for (const ZRMapRef& b : PlayerDataReader::maps(table, "breakables")) registerBreakable(world, *b);
}

eng::GameObject* placeProp(eng::World& world, const std::string& templateName, const eng::Vec3& position) {
    if (!world.resources().hasTemplate(templateName)) return nullptr;
    return world.resources().instantiate(templateName, position);
}

}  // namespace yb::content
