#pragma once
// PlayerSpawnPoint: spawns the chosen fighter when the fight scene is built, places him at the
// stage's spawn position and drops him in from above with the camera paused for a moment.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/services/Resources.h"

namespace yb {

class CameraFollow;

class PlayerSpawnPoint : public eng::Component {
public:
    static constexpr const char* NoTemplate = "Please assign a default player prefab in the  playerSpawnPoint";
    static constexpr float DropHeight = 10.0f;          // m above the spawn position
    static constexpr float CameraPauseSeconds = 2.0f;
    static constexpr float ContinueStepX = 1.0f;        // m the player moves on after a continue

    eng::Template defaultPlayerTemplate;                // used when no character was chosen
    std::vector<eng::Ref<eng::GameObject>> playerPos;   // spawn markers, index = stage number - 1
    eng::Ref<eng::GameObject> playerObj;
    eng::Ref<CameraFollow> refCam;

    void SetPlayerPos();
    void SetPlayerAbovePos();
    void SetPlayerPosAfterDeath();
    eng::GameObject* GetPlayerObject() const { return playerObj.get(); }
    // The stage's spawn position; the zero vector when the stage has none (see placePlayer).
    eng::Vec3 GetPlayerPosition();
    void EnableCameraAfterSomeTime();

    void awake() override;

protected:
    void registerCalls() override;
};

}  // namespace yb
