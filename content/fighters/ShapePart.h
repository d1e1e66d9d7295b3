#pragma once
// A coloured primitive on a child object of its own: the parts of a fighter's body, the models
// of the props and the arena's scenery are all built from these.
#include <string>

#include "engine/math/Math.h"
#include "engine/render/RenderShape.h"

namespace yb::content {

// The shape, on a new object `name` at `at` under `parent`; `offset` shifts it inside its object.
eng::RenderShape* shapePart(eng::GameObject& parent, std::string name, const eng::Vec3& at, eng::PrimitiveShape shape,
                            const eng::Vec3& size, const eng::Vec4& color, const eng::Vec3& offset = eng::Vec3(0.0f));

}  // namespace yb::content
