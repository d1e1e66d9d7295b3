#pragma once
// The fight camera: a rig with the follow component and, below it, the main camera that
// shakes and runs the slow motion. Registered as the template "GameCamera"; the fight scene
// builds one itself with buildFightCamera.
namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb { class CameraFollow; }

namespace yb::content {

// The arena's camera limits along x: the start of the yard and the far end past the last gate.
inline constexpr float CameraStartX = 2.0f;   // m, upper limit (MinLeft)
inline constexpr float CameraEndX = -60.0f;   // m, lower limit (MaxRight)

// Builds the rig under `parent` (or at the root) and returns its follow component.
yb::CameraFollow& buildFightCamera(eng::World& world, eng::GameObject* parent = nullptr);
void registerFightCamera(eng::World& world);

}  // namespace yb::content
