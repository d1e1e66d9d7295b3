#include "content/effects/FightCamera.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/fighting/effects/CamShake.h"
#include "game/fighting/effects/CamSlowMotionDelay.h"
#include "game/fighting/effects/CameraFollow.h"

namespace yb::content {

namespace {

// Seen from 6.5 m in front and 3 m above the fighter, looking down about 15 degrees.
constexpr float ViewDistance = 6.5f;   // m, camera z
constexpr float ViewHeight = -3.0f;    // m: negative raises the camera above the fighter
constexpr float ViewAngle = -24.0f;    // z of the view quaternion
constexpr float GateViewOffset = 5.5f; // m: the gate sits at the edge of the picture
constexpr float FieldOfView = 55.0f;   // degrees, vertical

void setUpShake(CamShake& shake) {
    shake.time = 0.5f;
    shake.randomize = true;
    shake.multiplier = 1.0f;
    // A quick jolt that rings down within the shake's time.
    shake.camShakeX = {{0.0f, 0.0f}, {0.04f, 1.0f}, {0.1f, -0.7f}, {0.17f, 0.4f}, {0.25f, -0.2f}, {0.35f, 0.0f}};
    shake.camShakeY = {{0.0f, 0.0f}, {0.05f, -0.8f}, {0.12f, 0.5f}, {0.2f, -0.25f}, {0.3f, 0.0f}};
    shake.camShakeZ = {{0.0f, 0.0f}, {0.06f, 0.3f}, {0.15f, -0.15f}, {0.25f, 0.0f}};
}

void buildRig(eng::GameObject& rig) {
    auto* follow = rig.addComponent<CameraFollow>();
    follow->distanceToTarget = ViewDistance;
    follow->heightOffset = ViewHeight;
    follow->viewAngle = ViewAngle;
    follow->MinLeft = CameraStartX;
    follow->MaxRight = CameraEndX;
    follow->UseWaveAreaCollider = true;
    follow->AreaColliderViewOffset = GateViewOffset;
    rig.transform().setPosition({CameraStartX, -ViewHeight, ViewDistance});

    eng::GameObject* eye = rig.world().createObject("Main Camera", &rig);
    auto* camera = eye->addComponent<eng::Camera>();
    camera->fieldOfView = FieldOfView;
    camera->backgroundColor = {0.42f, 0.6f, 0.82f, 1.0f};
    setUpShake(*eye->addComponent<CamShake>());
    eye->addComponent<CamSlowMotionDelay>();
    eye->addComponent<eng::AudioListener>();
}

}  // namespace

CameraFollow& buildFightCamera(eng::World& world, eng::GameObject* parent) {
    eng::World::BuildBatch batch(world);
    eng::GameObject* rig = world.createObject("GameCamera", parent);
    buildRig(*rig);
    return *rig->getComponent<CameraFollow>();
}

void registerFightCamera(eng::World& world) {
    world.resources().registerTemplate("GameCamera", [](eng::GameObject& root) { buildRig(root); });
}

}  // namespace yb::content
