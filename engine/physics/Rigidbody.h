#pragma once
// Rigidbody: makes its object move under physics. Each physics step a dynamic body gains
// gravity, loses speed to drag, moves by its velocity, and is pushed out of static colliders
// (standing on the floor) and of other bodies along the floor plane. A kinematic body moves
// only where the game puts it (movePosition or its transform) and pushes dynamic bodies.
// Rotation is never simulated: the game turns units itself.
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace eng {

enum class ForceMode : uint8_t {
    Force,           // mass * distance / s^2, applied over the step
    Acceleration,    // distance / s^2, applied over the step, mass ignored
    Impulse,         // mass * distance / s, applied at once
    VelocityChange,  // distance / s, applied at once, mass ignored
};

// Which axes the integrator leaves alone (rotation flags are kept for the scene data only).
enum RigidbodyConstraints : uint8_t {
    FreezeNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePositionZ = 4,
    FreezeRotationX = 8,
    FreezeRotationY = 16,
    FreezeRotationZ = 32,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
public:
    float mass = 1.0f;   // kg
    float drag = 0.0f;   // 1/s: the share of speed lost per second
    bool useGravity = true;
    bool isKinematic = false;
    uint8_t constraints = FreezeRotation;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(const Vec3& v) { velocity_ = v; }
    Vec3 position() const;
    // Moves the body to p at the next physics step (kinematic bodies push what they meet).
    void movePosition(const Vec3& p);
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);

    // Joining and leaving the PhysicsWorld: not for overriding.
    void onEnable() final;
    void onDisable() final;

private:
    friend class PhysicsWorld;
    friend class BodySolver;
    Vec3 velocity_{0.0f};
    Vec3 pendingAcceleration_{0.0f};  // from Force/Acceleration, used up by the next step
    Vec3 targetPosition_{0.0f};
    bool hasTarget_ = false;
    int physicsIndex_ = -1;
};

}  // namespace eng
