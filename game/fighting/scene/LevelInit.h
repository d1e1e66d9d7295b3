#pragma once
// LevelInit: prepares a fight scene's shared services when it starts: the settings asset, the
// sound player, the input manager, the fight screens and the fight camera (each only when the
// scene has none and the flag asks for it), then the level music and a first screen.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/fighting/scene/GameSettings.h"

namespace yb {

class LevelInit : public eng::Component {
public:
    static constexpr float CameraDelay = 0.1f;  // s
    static constexpr float MusicDelay = 1.0f;   // s

    std::string LevelMusic = "Music";
    std::string showMenuAtStart;
    bool playMusic = true;
    bool createUI = false;
    bool createInputManager = false;
    bool createAudioPlayer = false;
    bool createGameCamera = false;
    eng::Ref<eng::GameObject> audioplayer;
    std::optional<GameSettings> settings;

    void start() override;

protected:
    void registerCalls() override;

private:
    void CreateGameCamera();
    void PlayLevelMusic();
};

}  // namespace yb
