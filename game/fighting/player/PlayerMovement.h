#pragma once
// PlayerMovement: walks the player over the arena floor (x left and right, z in depth), turns
// him smoothly toward the walking direction and jumps with a little air control. It obeys the
// movement and jump input only in the movement states and never writes the body's velocity
// from an input handler: velocities wait in fixedVelocity for the next physics step.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/physics/GeometryUtility.h"
#include "engine/physics/LayerMask.h"
#include "game/fighting/units/DIRECTION.h"
#include "game/fighting/input/INPUTACTION.h"
#include "game/fighting/units/UNITSTATE.h"

namespace eng {
class Camera;
class Input;
class PhysicsWorld;
class Rigidbody;
class CapsuleCollider;
}  // namespace eng

namespace yb {

class UnitAnimator;
class UnitState;

class PlayerMovement final : public eng::Component {
public:
    static constexpr float GroundProbeSlack = 0.1f;  // m below the feet that still counts as floor
    static constexpr float WallProbeLift = 0.1f;     // m above the lowest sphere that touches the floor
    // How far a take-off (a jump, or the lift of a knock-down) may raise the unit while it still
    // reads as grounded. On open floor it is clear after GroundProbeSlack; a wall it is pressed
    // against reads as ground too, and would carry it up the wall and over.
    static constexpr float TakeOffRise = 2.0f * GroundProbeSlack;

    eng::Ref<UnitAnimator> animator;
    eng::Ref<eng::Rigidbody> rb;
    eng::Ref<UnitState> playerState;
    eng::Ref<eng::CapsuleCollider> capsule;

    float walkSpeed = 3.0f;       // m/s along x
    float ZSpeed = 1.5f;          // m/s along z
    float JumpForce = 8.0f;       // m/s up at take-off
    bool AllowDepthJumping = false;
    float AirAcceleration = 3.0f;
    float AirMaxSpeed = 3.0f;     // m/s along x in the air
    float rotationSpeed = 15.0f;  // rad/s on the ground
    float jumpRotationSpeed = 30.0f;  // rad/s in the air
    float lookAheadDistance = 0.2f;   // m, reach of the wall probe
    float landRecoveryTime = 0.1f;    // s in LAND after touching down
    eng::LayerMask CollisionLayer;    // floor and walls
    std::string jumpUpVoice;
    std::string jumpLandVoice;

    DIRECTION currentDirection = DIRECTION::Right;
    eng::Vec2 inputDirection{0.0f};
    bool jumpInProgress = false;
    bool isGrounded = false;
    bool isDead = false;
    eng::Vec3 fixedVelocity{0.0f};
    bool updateVelocity = false;
    std::vector<UNITSTATE> MovementStates{UNITSTATE::IDLE, UNITSTATE::WALK, UNITSTATE::JUMPING, UNITSTATE::JUMPKICK,
                                          UNITSTATE::LAND};

    // Event handlers (subscribed while enabled).
    void InputEvent(eng::Vec2 dir);
    void InputEventAction(INPUTACTION action);

    // Queues a velocity for the next physics step.
    void SetVelocity(const eng::Vec3& velocity);
    void SetDirection(DIRECTION d);
    void updateDirection() { LookToDir(currentDirection); }
    DIRECTION getCurrentDirection() const { return currentDirection; }
    void setPlayerState(UNITSTATE state);
    UNITSTATE playerStateNow() const;
    // Clears the jump and stops this component's routines (a knock-down interrupts a jump).
    void CancelJump();
    void Death();
    bool IsGrounded();
    bool WallInFront() const;
    // Whether the player stood inside the camera's view at the last physics step.
    bool PlayerInsideCamViewArea() const;
    // Turns toward facing d (only Left or Right) by at most the turning rate of this frame.
    void LookToDir(DIRECTION d);

    void onEnable() override;
    void onDisable() override;
    void start() override;
    void fixedUpdate() override;

    // Whether the state is one in which movement input is obeyed.
    bool inMovementState() const;

protected:
    void registerCalls() override;

private:
    bool isMovementState(UNITSTATE state) const;
    void MoveGrounded(const eng::Rigidbody& body);
    void MoveAirborne();
    float gravityTerm() const;
    eng::Routine JumpRoutine();

    // The world's physics and input layer, kept: both live as long as the world.
    eng::PhysicsWorld& physics() const;
    const eng::Input& input() const;
    mutable eng::PhysicsWorld* physics_ = nullptr;
    mutable const eng::Input* input_ = nullptr;

    int moveListener_ = 0;
    int actionListener_ = 0;

    // The movement event comes several times a frame; the walls do not move in between, so
    // the same probe within a frame gives the same answer.
    struct WallProbe {
        int frame = -1;
        eng::Vec3 center{0.0f};
        float radius = 0.0f;
        eng::LayerMask mask;
        bool hit = false;
    };
    mutable WallProbe wallProbe_;
    // The view test's inputs as the last physics step saw them. The test itself waits until
    // the movement input needs its answer: in most steps (standing, fighting) nothing asks.
    struct ViewCheck {
        bool pending = false;
        bool inside = true;
        eng::Vec3 cameraPosition{0.0f};
        eng::Quat cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
        float fieldOfView = 0.0f, aspect = 0.0f, nearClip = 0.0f, farClip = 0.0f;
        eng::Bounds box;
    };
    void noteCameraView();
    mutable ViewCheck view_;
    // The last turn worked out: the same starting rotation, target and step give the same
    // result, which spares the sums on the repeats of the movement event and once facing.
    struct Turn {
        bool known = false;
        eng::Quat from{1.0f, 0.0f, 0.0f, 0.0f};
        eng::Quat to{1.0f, 0.0f, 0.0f, 0.0f};
        float maxRadians = 0.0f;
        DIRECTION target = DIRECTION::Right;
    };
    Turn turn_;
};

}  // namespace yb
