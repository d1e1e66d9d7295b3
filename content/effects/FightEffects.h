#pragma once
// The fight's effect templates: "HitEffect" (sparks where a blow lands), "DefendEffect" (the
// flash of a blocked blow), "DustEffectLand" and "DustEffectJump" (dust at the feet). Each
// fades out and removes itself. Register them before the fighters, whose animation drivers
// pick them up by name.
namespace eng { class World; }

namespace yb::content {

void registerFightEffects(eng::World& world);

}  // namespace yb::content
