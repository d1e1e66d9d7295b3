/*
 * Creates the player object on awake, from the chosen template or else the default, and moves it
 * to the marker of the selected stage. The later calls shift that same object: a drop from above
 * that pauses the camera follow, and a sideways step after a continue.
 */
#include "game/fighting/player/PlayerSpawnPoint.h"

#include "engine/core/World.h"
#include "game/core/GameController.h"
#include "game/fighting/effects/CameraFollow.h"
#include "game/fighting/player/GlobalPlayerData.h"

namespace yb {

void PlayerSpawnPoint::registerCalls() {
    // The name must match the string used by invoke and cancelInvoke in SetPlayerAbovePos.
    bind("EnableCameraAfterSomeTime", &PlayerSpawnPoint::EnableCameraAfterSomeTime);
}

void PlayerSpawnPoint::awake() {
    eng::Template chosen = GlobalPlayerData::of(world()).Player1Template;
    if (!chosen.valid()) chosen = defaultPlayerTemplate;
    if (!chosen.valid()) {
        world().log().warning(NoTemplate);
        return;
    }
    playerObj = world().resources().instantiate(chosen, transform().position());
    SetPlayerPos();
}

eng::Vec3 PlayerSpawnPoint::GetPlayerPosition() {
    int32_t stage = 1;
    if (GameController* hub = GameController::existing(world())) stage = hub->SelectedLevel;
    // Stages count from 1, so stage 3 reads index 2; a stage of 0 or past the list gives the zero
    // vector.
    if (stage < 1 || static_cast<int32_t>(playerPos.size()) < stage) return eng::Vec3(0.0f);
    eng::GameObject* marker = playerPos[static_cast<size_t>(stage - 1)].get();
    return marker ? marker->transform().position() : eng::Vec3(0.0f);
}

void PlayerSpawnPoint::SetPlayerPos() {
    eng::GameObject* player = playerObj.get();
    if (!player) return;
    eng::Vec3 p = GetPlayerPosition();
    // Zero means no marker, so a marker exactly at the origin also falls back to this object's
    // position.
    if (p == eng::Vec3(0.0f)) p = transform().position();
    player->transform().setPosition(p);
}

void PlayerSpawnPoint::SetPlayerAbovePos() {
    // A second drop within the pause finds the camera already switched off: keep the one we have.
    if (auto* cam = world().findObjectOfType<CameraFollow>()) refCam = cam;
    if (CameraFollow* cam = refCam.get()) cam->setEnabled(false);
    if (eng::GameObject* player = playerObj.get()) player->transform().translate({0.0f, DropHeight, 0.0f});
    // A second drop restarts the full pause instead of letting the first timer end it early.
    cancelInvoke("EnableCameraAfterSomeTime");
    invoke("EnableCameraAfterSomeTime", CameraPauseSeconds);
}

void PlayerSpawnPoint::EnableCameraAfterSomeTime() {
    if (CameraFollow* cam = refCam.get()) cam->setEnabled(true);
}

void PlayerSpawnPoint::SetPlayerPosAfterDeath() {
    if (eng::GameObject* player = playerObj.get()) player->transform().translate({ContinueStepX, 0.0f, 0.0f});
}

}  // namespace yb
