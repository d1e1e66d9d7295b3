#pragma once
// The fight's effect templates: "HitEffect" (sparks where a blow lands), "DefendEffect" (the
// flash of a blocked blow), "DustEffectLand" and "DustEffectJump" (dust at the feet). Each
// fades out and removes itself. Register them before the fighters, whose animation drivers
// pick them up by name. Their objects are recycled.
namespace eng { class World; }

namespace yb::content {

void registerFightEffects(eng::World& world);
// Builds the effects a busy fight shows at once ahead of time; the fight scene does it as it
// loads, so no blow has to build one.
void prepareFightEffects(eng::World& world);

}  // namespace yb::content
