#include "content/effects/FightEffects.h"

#include <cmath>

#include "content/effects/EffectFade.h"
#include "engine/core/World.h"
#include "engine/render/RenderShape.h"
#include "game/fighting/effects/TimeToLive.h"

namespace yb::content {

namespace {

constexpr float SparkLife = 0.25f;  // s
constexpr float HeavySparkLife = 0.4f;  // s
constexpr float FlashLife = 0.3f;   // s
constexpr float DustLife = 0.6f;    // s
// Effects of one kind on screen at once at the busiest: a wave's blows, blocks and falls
// landing within one effect's life.
constexpr size_t ReadyEffects = 8;
const char* const EffectTemplates[] = {"HitEffect", "HeavyHitEffect", "DefendEffect", "DustEffectLand", "DustEffectJump"};

// The parts of an effect are shapes on its one object, each at its own offset: an effect is
// made and recycled many times a fight, and one object per part would multiply that work.
eng::RenderShape* shape(eng::GameObject& root, eng::PrimitiveShape kind, const eng::Vec3& size, const eng::Vec4& color,
                        const eng::Vec3& at, bool unlit) {
    auto* r = root.addComponent<eng::RenderShape>(kind, size, color);
    r->offset = at;
    r->unlit = unlit;
    return r;
}

void fade(eng::GameObject& root, float life, float from, float to, eng::Vec3 drift = eng::Vec3(0.0f)) {
    auto* f = root.addComponent<EffectFade>();
    f->life = life;
    f->startScale = from;
    f->endScale = to;
    f->drift = drift;
    root.addComponent<yb::TimeToLive>(life);
}

// A bright core with four rays: the spark of a landed blow.
void buildHitEffect(eng::GameObject& root) {
    const eng::Vec4 core{1.0f, 0.95f, 0.6f, 1.0f};
    const eng::Vec4 ray{1.0f, 0.6f, 0.15f, 0.9f};
    shape(root, eng::PrimitiveShape::Sphere, eng::Vec3(0.22f), core, eng::Vec3(0.0f), true);
    const eng::Vec3 rays[] = {{0.18f, 0.0f, 0.0f}, {-0.18f, 0.0f, 0.0f}, {0.0f, 0.18f, 0.0f}, {0.0f, -0.18f, 0.0f}};
    for (const eng::Vec3& at : rays) {
        eng::Vec3 size = at.x != 0.0f ? eng::Vec3(0.22f, 0.05f, 0.05f) : eng::Vec3(0.05f, 0.22f, 0.05f);
        shape(root, eng::PrimitiveShape::Box, size, ray, at, true);
    }
    fade(root, SparkLife, 0.8f, 1.8f);
}

// A knock-down blow: a larger white-hot core, eight rays and a red shock ring that spreads.
void buildHeavyHitEffect(eng::GameObject& root) {
    const eng::Vec4 core{1.0f, 1.0f, 0.85f, 1.0f};
    const eng::Vec4 ray{1.0f, 0.45f, 0.1f, 0.95f};
    shape(root, eng::PrimitiveShape::Sphere, eng::Vec3(0.38f), core, eng::Vec3(0.0f), true);
    constexpr int RayCount = 8;
    for (int i = 0; i < RayCount; ++i) {
        const float degrees = 360.0f * static_cast<float>(i) / RayCount;
        const float radians = degrees * eng::math::Deg2Rad;
        eng::RenderShape* r = shape(root, eng::PrimitiveShape::Box, {0.42f, 0.07f, 0.07f}, ray,
                                    {0.3f * std::cos(radians), 0.3f * std::sin(radians), 0.0f}, true);
        r->localRotation = eng::math::euler(0.0f, 0.0f, degrees);
    }
    eng::RenderShape* ring = shape(root, eng::PrimitiveShape::Cylinder, {0.75f, 0.02f, 0.75f},
                                   {1.0f, 0.25f, 0.1f, 0.6f}, eng::Vec3(0.0f), true);
    ring->localRotation = eng::math::euler(90.0f, 0.0f, 0.0f);
    fade(root, HeavySparkLife, 0.9f, 2.4f);
}

// A pale blue disc in front of the guard.
void buildDefendEffect(eng::GameObject& root) {
    eng::RenderShape* disc = shape(root, eng::PrimitiveShape::Cylinder, {0.55f, 0.04f, 0.55f},
                                   {0.55f, 0.8f, 1.0f, 0.85f}, eng::Vec3(0.0f), true);
    disc->localRotation = eng::math::euler(0.0f, 0.0f, 90.0f);
    shape(root, eng::PrimitiveShape::Sphere, eng::Vec3(0.16f), {0.9f, 0.97f, 1.0f, 1.0f}, eng::Vec3(0.0f), true);
    fade(root, FlashLife, 0.7f, 1.5f);
}

// Three grey puffs spreading along the floor.
void buildDust(eng::GameObject& root, float spread) {
    const eng::Vec4 dust{0.72f, 0.68f, 0.6f, 0.7f};
    shape(root, eng::PrimitiveShape::Sphere, {0.35f, 0.18f, 0.35f}, dust, eng::Vec3(0.0f), false);
    shape(root, eng::PrimitiveShape::Sphere, {0.28f, 0.15f, 0.28f}, dust, {spread, 0.02f, 0.1f}, false);
    shape(root, eng::PrimitiveShape::Sphere, {0.28f, 0.15f, 0.28f}, dust, {-spread, 0.02f, -0.1f}, false);
    fade(root, DustLife, 0.8f, 2.0f, {0.0f, 0.3f, 0.0f});
}

}  // namespace

void registerFightEffects(eng::World& world) {
    auto& res = world.resources();
    // Made several times a second in a fight, so their objects are recycled.
    res.registerPooledTemplate("HitEffect", buildHitEffect);
    res.registerPooledTemplate("HeavyHitEffect", buildHeavyHitEffect);
    res.registerPooledTemplate("DefendEffect", buildDefendEffect);
    res.registerPooledTemplate("DustEffectLand", [](eng::GameObject& root) { buildDust(root, 0.35f); });
    res.registerPooledTemplate("DustEffectJump", [](eng::GameObject& root) { buildDust(root, 0.2f); });
}

void prepareFightEffects(eng::World& world) {
    for (const char* name : EffectTemplates) world.resources().prepare(name, ReadyEffects);
}

}  // namespace yb::content
