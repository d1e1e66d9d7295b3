/*
 * Creates a named child in the parent's own world, places it and gives it a coloured shape; the
 * position moves the child, the offset only the shape.
 */
#include "content/fighters/ShapePart.h"

#include "engine/core/World.h"

namespace yb::content {

eng::RenderShape* shapePart(eng::GameObject& parent, std::string name, const eng::Vec3& at, eng::PrimitiveShape shape,
                            const eng::Vec3& size, const eng::Vec4& color, const eng::Vec3& offset) {
    eng::GameObject* go = parent.world().createObject(std::move(name), &parent);
    go->transform().setLocalPosition(at);
    auto* r = go->addComponent<eng::RenderShape>(shape, size, color);
    r->offset = offset;
    return r;
}

}  // namespace yb::content
