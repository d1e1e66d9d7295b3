/*
 * Runs once at scene start: loads the settings, instantiates whichever services are flagged and
 * absent, then leaves the camera and the music to delayed calls. Those calls go by name, so the
 * strings given to invoke must match the ones bound in registerCalls.
 */
#include "game/fighting/scene/LevelInit.h"

#include "engine/core/World.h"
#include "game/fighting/audio/AudioPlayer.h"
#include "game/fighting/effects/CameraFollow.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/input/InputManager.h"
#include "game/fighting/screens/UIManager.h"

namespace yb {

void LevelInit::registerCalls() {
    bind("CreateGameCamera", &LevelInit::CreateGameCamera);
    bind("PlayLevelMusic", &LevelInit::PlayLevelMusic);
}

void LevelInit::start() {
    settings = GameSettings::load(world());
    if (settings) {
        world().time().setTimeScale(settings->timeScale);
        world().app().targetFrameRate = settings->framerate;
    }
    auto& res = world().resources();
    // audioplayer is set only when this component creates the player; with one already in the
    // scene it stays empty and PlayLevelMusic falls back to GlobalAudioPlayer.
    if (createAudioPlayer && !world().findObjectOfType<AudioPlayer>()) audioplayer = res.instantiate("AudioPlayer");
    if (createInputManager && !world().findObjectOfType<InputManager>()) res.instantiate("InputManager");
    if (createUI && !UIManager::find(world())) res.instantiate("UI");
    if (createGameCamera && !world().findObjectOfType<CameraFollow>()) invoke("CreateGameCamera", CameraDelay);
    // Music also needs createAudioPlayer, so playMusic alone starts nothing.
    if (playMusic && createAudioPlayer) invoke("PlayLevelMusic", MusicDelay);
    // Comes after the UI step so that a UI created above can be found here.
    if (!showMenuAtStart.empty())
        if (UIManager* ui = UIManager::find(world())) ui->ShowMenu(showMenuAtStart);
}

void LevelInit::CreateGameCamera() { world().resources().instantiate("GameCamera"); }

void LevelInit::PlayLevelMusic() {
    eng::GameObject* created = audioplayer.get();
    AudioPlayer* player = created ? created->getComponent<AudioPlayer>() : GlobalAudioPlayer::audioPlayer(world());
    if (player) player->playMusic(LevelMusic);
}

}  // namespace yb
