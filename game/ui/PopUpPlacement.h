#pragma once
// Where pop-ups go: windows fill their parent, toasts sit under the pointer or finger.
namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb::popups {

// Centred, stretched over the parent (offsets 0), scale 1, shown.
void fillParent(eng::GameObject& window);
// At the point of its parent under the last pointer or touch position, scale 1, shown.
void placeUnderPointer(eng::World& world, eng::GameObject& toast);

}  // namespace yb::popups
