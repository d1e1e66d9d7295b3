/*
 * Turns move and jump input into velocity, facing and unit state for the player's body. Input
 * handlers pick a velocity and queue it through SetVelocity; fixedUpdate hands it to the rigidbody
 * at the next physics step, provided the unit is in a movement state. A jump is a routine spread
 * over physics steps, and while jumpInProgress is set the move handler steers in the air instead
 * of walking. fixedUpdate also refreshes the ground flag and records the camera view that the
 * movement code tests later.
 */
#include "game/fighting/player/PlayerMovement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/GeometryUtility.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/fighting/units/AnimParams.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/scene/FightScene.h"
#include "game/fighting/units/GroundMask.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/units/UnitAnimator.h"
#include "game/fighting/player/UnitState.h"

namespace yb {

namespace {

constexpr const char* LandingSound = "FootStep";

// Turns the horizontal vector `from` toward `to` by at most maxRadians (about the up axis when
// the two point in opposite directions).
eng::Vec3 rotateTowards(const eng::Vec3& from, const eng::Vec3& to, float maxRadians) {
    // Neither vector may have zero length, since normalize divides by it; LookToDir replaces a
    // vanishing forward before calling.
    const eng::Vec3 a = glm::normalize(from);
    const eng::Vec3 b = glm::normalize(to);
    // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
    // clamp prevents that.
    const float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians || angle < 1e-6f) return b;
    eng::Vec3 axis = glm::cross(a, b);
    // Opposite vectors have a zero cross product, which cannot be normalized, so a half turn needs
    // this substitute axis.
    if (glm::length(axis) < 1e-6f) axis = eng::math::up();
    return glm::angleAxis(maxRadians, glm::normalize(axis)) * a;
}

}  // namespace

void PlayerMovement::registerCalls() { bind("Death", &PlayerMovement::Death); }

void PlayerMovement::onEnable() {
    auto& shared = InputManager::shared(world());
    moveListener_ = shared.onInputEvent.add([this](eng::Vec2 d) { InputEvent(d); });
    actionListener_ = shared.onCombatInputEvent.add([this](INPUTACTION a) { InputEventAction(a); });
}

void PlayerMovement::onDisable() {
    auto& shared = InputManager::shared(world());
    shared.onInputEvent.remove(moveListener_);
    shared.onCombatInputEvent.remove(actionListener_);
    moveListener_ = actionListener_ = 0;
}

// References that are already set are kept. Only the first missing component is logged and nothing
// is switched off, so the other methods check for null themselves.
void PlayerMovement::start() {
    if (!animator) animator = getComponentInChildren<UnitAnimator>();
    if (!rb) rb = getComponent<eng::Rigidbody>();
    if (!playerState) playerState = getComponent<UnitState>();
    if (!capsule) capsule = getComponent<eng::CapsuleCollider>();
    const std::string& name = gameObject().name();
    if (!animator) world().log().error("No animator found inside " + name);
    else if (!rb) world().log().error("No Rigidbody component found on " + name);
    else if (!playerState) world().log().error("No UnitState component found on " + name);
    else if (!capsule) world().log().error("No Capsule Collider found on " + name);
}

void PlayerMovement::fixedUpdate() {
    // Must come first: the animator values below and the turning rate in LookToDir read the flag
    // this refreshes.
    IsGrounded();
    if (UnitAnimator* anim = animator.get()) {
        // The small positive limit makes the top of a jump count as falling already.
        const bool falling = !isGrounded && rb && rb->velocity().y < 0.1f && playerStateNow() != UNITSTATE::KNOCKDOWN;
        anim->SetAnimatorBool(anim::IsGrounded, isGrounded);
        anim->SetAnimatorBool(anim::Falling, falling);
        anim->SetDirection(currentDirection);
    }
    noteCameraView();
    // Outside the movement states a pending velocity waits for them.
    if (updateVelocity && inMovementState() && rb) {
        // Written once per request. If several velocities were queued since the last step, the
        // latest one wins; with none queued, the body keeps its own velocity.
        rb->setVelocity(fixedVelocity);
        updateVelocity = false;
    }
}

// ---- Input ---------------------------------------------------------------------------------------

void PlayerMovement::InputEvent(eng::Vec2 dir) {
    // Held keys count for nothing while the level does not run: the player stands.
    inputDirection = FightScene::playerMayAct(world()) ? dir : eng::Vec2(0.0f);
    const UnitState* state = playerState.get();
    const UNITSTATE now = state ? state->currentState : UNITSTATE::IDLE;
    eng::Rigidbody* body = rb.get();
    // The direction has been stored by now even if nothing moves, because WallInFront reads it
    // from the member.
    if (!isMovementState(now) || isDead || !body) return;
    // The jump flag decides here, not ground contact: walking off an edge still goes through
    // MoveGrounded. After touchdown, LAND takes neither branch, so the zero velocity queued by the
    // landing is not replaced.
    if (jumpInProgress) MoveAirborne();
    else if (now != UNITSTATE::LAND) MoveGrounded(*body);
}

void PlayerMovement::InputEventAction(INPUTACTION action) {
    if (action != INPUTACTION::JUMP) return;
    // JUMPING is itself a movement state and needs its own test. IsGrounded probes afresh here
    // instead of relying on the flag from the last physics step.
    if (!inMovementState() || isDead || playerStateNow() == UNITSTATE::JUMPING || !IsGrounded()) return;
    if (!FightScene::playerMayAct(world())) return;
    // LAND permits a new jump, so the previous routine may still be in its recovery wait; left
    // running, it would set IDLE in the middle of this jump.
    stopAllRoutines();
    startRoutine(JumpRoutine());
}

void PlayerMovement::MoveGrounded(const eng::Rigidbody& body) {
    const eng::Vec2 in = inputDirection;
    const float fallSpeed = gravityTerm();
    if (in != eng::Vec2(0.0f) && !WallInFront() && PlayerInsideCamViewArea()) {
        // World x and z run against the input axes: with the default speeds, input (1, 0) gives x
        // = -3 and input (0, 1) gives z = -1.5.
        SetVelocity({-walkSpeed * in.x, fallSpeed, -(in.y * ZSpeed)});
        setPlayerState(UNITSTATE::WALK);
    } else {
        SetVelocity({0.0f, fallSpeed, 0.0f});
        setPlayerState(UNITSTATE::IDLE);
    }
    // Outside the view a depth step draws the player back toward the camera's line.
    if (in.y != 0.0f && !PlayerInsideCamViewArea()) {
        if (const eng::Camera* cam = eng::Camera::main(world())) {
            // The offset from camera to player in metres is used directly as a velocity, so 6 m of
            // horizontal distance gives 6 m/s at full input. It replaces the standing velocity
            // queued above, while the state stays IDLE.
            const eng::Vec3 back = (transform().position() - cam->transform().position()) * in.y;
            SetVelocity({back.x, fallSpeed, back.z});
        }
    }
    // Pure depth input leaves the facing as it was.
    if (in.x != 0.0f) currentDirection = directionFromInputX(in.x);
    if (UnitAnimator* anim = animator.get()) anim->SetAnimatorFloat(anim::MovementSpeed, glm::length(body.velocity()));
    LookToDir(currentDirection);
}

void PlayerMovement::MoveAirborne() {
    const eng::Vec2 in = inputDirection;
    if (WallInFront() || !PlayerInsideCamViewArea()) {
        // A velocity already waiting may be the take-off from JumpRoutine; replacing it with the
        // gravity term would cancel the jump.
        if (!updateVelocity) SetVelocity({0.0f, gravityTerm(), 0.0f});
        return;
    }
    LookToDir(in.x != 0.0f ? directionFromInputX(in.x) : currentDirection);
    // Air steering is all or nothing: an input of 0.4 rounds to 0 and 0.6 to a full -1.
    const float h = std::clamp(std::round(-in.x), -1.0f, 1.0f);
    const float step = world().time().fixedDeltaTime();
    // With the defaults and a 0.02 s step, each step adds 3 * 0.02 * 3 = 0.18 m/s, so top speed
    // from rest takes 17 steps. Without x input the present speed is kept.
    const float vx = std::clamp(rb->velocity().x + AirMaxSpeed * h * step * AirAcceleration, -AirMaxSpeed, AirMaxSpeed);
    if (!updateVelocity) SetVelocity({vx, gravityTerm(), AllowDepthJumping ? -(in.y * ZSpeed) : 0.0f});
}

// ---- Jumping --------------------------------------------------------------------------------------

eng::Routine PlayerMovement::JumpRoutine() {
    // Set before the first wait, so move events arriving during take-off already go to
    // MoveAirborne.
    jumpInProgress = true;
    setPlayerState(UNITSTATE::JUMPING);
    if (UnitAnimator* anim = animator.get()) {
        anim->SetAnimatorBool(anim::JumpInProgress, true);
        anim->SetAnimatorTrigger("JumpUp");
        anim->ShowDustEffectJump();
    }
    GlobalAudioPlayer::PlaySFXAtPosition(world(), jumpUpVoice, transform().position());
    co_await eng::nextPhysicsStep();

    // Take-off drops any running speed.
    const float fromY = transform().position().y;
    // One push may not clear the ground probe, so the take-off speed is queued again each step
    // until it does. The height limit ends this beside a wall that keeps reading as ground.
    while (IsGrounded() && transform().position().y - fromY <= TakeOffRise) {
        SetVelocity({0.0f, JumpForce, 0.0f});
        co_await eng::nextPhysicsStep();
    }
    while (!IsGrounded()) co_await eng::nextPhysicsStep();

    // LAND is a movement state, so the zero velocity queued next is accepted by fixedUpdate.
    setPlayerState(UNITSTATE::LAND);
    SetVelocity(eng::Vec3(0.0f));
    if (UnitAnimator* anim = animator.get()) {
        anim->SetAnimatorFloat(anim::MovementSpeed, 0.0f);
        anim->SetAnimatorBool(anim::JumpInProgress, false);
        anim->SetAnimatorBool(anim::JumpKickActive, false);
        anim->ShowDustEffectLand();
    }
    GlobalAudioPlayer::PlaySFXAtPosition(world(), LandingSound, transform().position());
    GlobalAudioPlayer::PlaySFXAtPosition(world(), jumpLandVoice, transform().position());
    jumpInProgress = false;
    // Without a UnitState the state reads as IDLE and the recovery is skipped. After the wait IDLE
    // is set without another look at the state, unless the routine was stopped, as CancelJump
    // does.
    if (playerStateNow() == UNITSTATE::LAND) {
        co_await eng::wait(landRecoveryTime);
        setPlayerState(UNITSTATE::IDLE);
    }
}

// Leaves the unit state, the queued velocity and the animator's jump flags untouched.
void PlayerMovement::CancelJump() {
    jumpInProgress = false;
    stopAllRoutines();
}

void PlayerMovement::Death() {
    isDead = true;
    // Only queued: the body stops once fixedUpdate runs in a movement state.
    SetVelocity(eng::Vec3(0.0f));
}

// ---- Facing, state and velocity -------------------------------------------------------------------

void PlayerMovement::SetVelocity(const eng::Vec3& velocity) {
    fixedVelocity = velocity;
    updateVelocity = true;
}

// Makes one turning step only; repeated updateDirection calls finish the turn.
void PlayerMovement::SetDirection(DIRECTION d) {
    currentDirection = d;
    LookToDir(d);
}

void PlayerMovement::LookToDir(DIRECTION d) {
    if (d != DIRECTION::Left && d != DIRECTION::Right) return;
    const float rate = isGrounded ? rotationSpeed : jumpRotationSpeed;
    const float maxRadians = rate * world().time().deltaTime();
    const eng::Quat now = transform().rotation();
    Turn& t = turn_;
    // Compared bit for bit: a signed zero could turn out differently.
    if (!t.known || t.target != d || std::memcmp(&t.from, &now, sizeof now) != 0 ||
        std::memcmp(&t.maxRadians, &maxRadians, sizeof maxRadians) != 0) {
        const eng::Vec3 target{0.0f, 0.0f, -static_cast<float>(toInt(d))};
        eng::Vec3 forward = now * eng::Vec3(0, 0, 1);
        forward.y = 0.0f;
        // A forward pointing straight up or down has no horizontal part to turn from, so the unit
        // faces the target at once.
        if (glm::length(forward) < 1e-6f) forward = target;
        // At 15 rad/s and a 0.02 s frame a call turns 0.3 rad, so a half turn takes 11 calls, the
        // last one landing exactly on the target.
        t.to = eng::math::lookRotation(rotateTowards(forward, target, maxRadians));
        t.from = now;
        t.maxRadians = maxRadians;
        t.target = d;
        t.known = true;
    }
    transform().setRotation(t.to);
    currentDirection = d;
}

void PlayerMovement::setPlayerState(UNITSTATE state) {
    if (UnitState* s = playerState.get()) s->SetState(state);
    else world().log().warning("no playerState found on this gameObject");
}

UNITSTATE PlayerMovement::playerStateNow() const {
    const UnitState* s = playerState.get();
    // A missing component reads as IDLE, which by default lets movement input through.
    return s ? s->currentState : UNITSTATE::IDLE;
}

bool PlayerMovement::inMovementState() const { return isMovementState(playerStateNow()); }

bool PlayerMovement::isMovementState(UNITSTATE state) const {
    return std::find(MovementStates.begin(), MovementStates.end(), state) != MovementStates.end();
}

float PlayerMovement::gravityTerm() const {
    const float vy = rb ? rb->velocity().y : 0.0f;
    // SetVelocity replaces y as well, so the fall must be carried along: at -1 m/s, with gravity
    // -9.81 and a 0.02 s step, this gives about -1.196.
    return vy + physics().gravity().y * world().time().fixedDeltaTime();
}

eng::PhysicsWorld& PlayerMovement::physics() const {
    if (!physics_) physics_ = &eng::PhysicsWorld::of(world());
    return *physics_;
}

const eng::Input& PlayerMovement::input() const {
    if (!input_) input_ = &eng::Input::of(world());
    return *input_;
}

// ---- Probes -----------------------------------------------------------------------------------------

bool PlayerMovement::IsGrounded() {
    const eng::CapsuleCollider* c = capsule.get();
    if (!c) return isGrounded = false;
    const eng::Vec3 pos = transform().position();
    // The lower sphere is sunk by the slack: with radius 0.4 its centre sits at 0.3 and its lowest
    // point 0.1 below the feet.
    isGrounded = physics().checkCapsule(
        pos + c->center(), pos + eng::Vec3(0.0f, c->radius() - GroundProbeSlack, 0.0f), c->radius(), groundMask(CollisionLayer),
        eng::QueryTriggerInteraction::Ignore);
    return isGrounded;
}

bool PlayerMovement::WallInFront() const {
    const eng::CapsuleCollider* c = capsule.get();
    if (!c) return false;
    // The lift keeps the sphere off the floor, which would otherwise count as a wall. The input is
    // subtracted to match the reversed axes of the walking velocity.
    const eng::Vec3 probe = transform().position() + eng::Vec3(0.0f, c->radius() + WallProbeLift, 0.0f) -
                            eng::Vec3(inputDirection.x, 0.0f, inputDirection.y) * lookAheadDistance;
    WallProbe& w = wallProbe_;
    const int frame = world().time().frameCount();
    // The centre is part of the key, so a changed direction within the same frame probes again.
    if (w.frame == frame && w.center == probe && w.radius == c->radius() && w.mask == CollisionLayer) return w.hit;
    w.hit = physics().checkSphere(probe, c->radius(), CollisionLayer,
                                                       eng::QueryTriggerInteraction::Ignore);
    w.frame = frame;
    w.center = probe;
    w.radius = c->radius();
    w.mask = CollisionLayer;
    return w.hit;
}

void PlayerMovement::noteCameraView() {
    ViewCheck& v = view_;
    const eng::Camera* cam = eng::Camera::main(world());
    v.pending = cam != nullptr;
    // With no camera this answer stands and nothing is pending, so movement is not held back.
    v.inside = true;
    if (!cam) return;
    const eng::Input& in = input();
    v.cameraPosition = cam->transform().position();
    v.cameraRotation = cam->transform().rotation();
    v.fieldOfView = cam->fieldOfView;
    v.aspect = static_cast<float>(in.screenWidth()) / static_cast<float>(in.screenHeight());
    v.nearClip = cam->nearClipPlane;
    v.farClip = cam->farClipPlane;
    const float size = capsule ? capsule->radius() : 0.5f;
    // The box is shifted along x by the direction's numeric value, so turning round changes the
    // spot tested.
    const eng::Vec3 center = transform().position() + eng::Vec3(static_cast<float>(toInt(currentDirection)), 0.0f, 0.0f);
    v.box = eng::Bounds{center, eng::Vec3(size * 0.5f)};
}

bool PlayerMovement::PlayerInsideCamViewArea() const {
    ViewCheck& v = view_;
    // The first question after a physics step does the frustum test; later ones reuse its answer
    // until noteCameraView records a new view.
    if (!v.pending) return v.inside;
    const eng::Mat4 viewProjection = eng::Camera::projectionMatrix(v.fieldOfView, v.aspect, v.nearClip, v.farClip) *
                                     eng::Camera::viewMatrix(v.cameraPosition, v.cameraRotation);
    eng::Plane planes[6];
    eng::GeometryUtility::calculateFrustumPlanes(viewProjection, planes);
    v.inside = eng::GeometryUtility::testPlanesAABB(planes, v.box);
    v.pending = false;
    return v.inside;
}

}  // namespace yb
