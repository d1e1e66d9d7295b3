/*
 * Derives the offset from the total game time instead of adding up steps: at speed 0.5, 4 s gives
 * -2.
 */
#include "game/level/ObjectTextureOffset.h"

#include "engine/core/World.h"
#include "engine/render/RenderShape.h"

namespace yb {

void ObjectTextureOffset::start() { rend = getComponent<eng::RenderShape>(); }

void ObjectTextureOffset::update() { offset_ = eng::Vec2(-(world().time().time() * scrollSpeed), 0.0f); }

}  // namespace yb
