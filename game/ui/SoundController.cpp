/*
 * Plays music and one-shot effects through two audio sources on the same object. awake registers
 * the component as the long-lived instance and then prepares both sources, so it has to run before
 * anything can be heard as an effect. The public methods test the stored music or sound switch and
 * hand a clip to playMusic or effect, which drop a missing clip or source.
 */
#include "game/ui/SoundController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Constants.h"
#include "game/core/LongLivedManager.h"

namespace yb {

// The yb:: prefix is needed: a plain isCreated here would find this member instead of the
// namespace's template.
bool& SoundController::isCreated(eng::World& world) { return yb::isCreated<SoundController>(world); }

SoundController* SoundController::of(eng::World& world) { return GameController::Instance(world).soundController.get(); }

void SoundController::awake() {
    // When registration returns false, awake stops before adding sources, so effects_ stays empty
    // on that copy.
    if (!registerLongLived(*this, &GameController::soundController, DuplicateRemoval::AtOnce)) return;
    if (!audio) audio = gameObject().addComponent<eng::AudioSource>();
    audio->group = eng::AudioGroup::Music;
    effects_ = gameObject().addComponent<eng::AudioSource>();
}

bool SoundController::soundOn() const { return Constants::isSoundOn(world()); }
bool SoundController::musicOn() const { return Constants::isMusicOn(world()); }

// Does not test the music switch itself; callers must do so first.
void SoundController::playMusic(const eng::AudioClip* clip, float volume) {
    eng::AudioSource* source = audio.get();
    if (!source || !clip) return;
    source->clip = clip;
    source->loop = true;
    source->volume = volume;
    source->play();
}

void SoundController::effect(const eng::AudioClip* clip, float volume) {
    eng::AudioSource* source = effects_.get();
    if (!source || !clip) return;
    source->playOneShot(clip, volume);
}

void SoundController::PlayButtonClick() {
    if (soundOn()) effect(buttonClickClip);
}

void SoundController::PlayMainMenuMusic() {
    if (musicOn()) playMusic(mainMenuBg, MenuMusicVolume);
}

void SoundController::PlayInGameMusic() {
    if (musicOn()) playMusic(inGameBgMusic, FightMusicVolume);
}

// Keeps whatever volume the source has: after fight music the intro starts at 0.3. audio is tested
// here because its volume is read before playMusic makes its own check.
void SoundController::PlayIntroMusic() {
    if (!musicOn() || !audio) return;
    playMusic(IntroBg, audio->volume);
}

// The menu clip replaces the intro even with music off. With music on it starts at the source's
// current volume, not at MenuMusicVolume.
void SoundController::StopIntroMusic() {
    eng::AudioSource* source = audio.get();
    if (!source) return;
    source->clip = mainMenuBg;
    if (musicOn()) playMusic(mainMenuBg, source->volume);
}

void SoundController::StopMusic() {
    if (eng::AudioSource* source = audio.get()) source->stop();
}

void SoundController::PlayGameOver() {
    if (soundOn()) effect(gameOverClip);
}

void SoundController::PlayGameOverVoice() {
    if (soundOn()) effect(gameOverVoice);
}

void SoundController::PlayStoreProduct() {
    if (soundOn()) effect(consumeStoreProduct);
}

void SoundController::PlayClaimSound() {
    if (soundOn()) effect(claimProduct);
}

void SoundController::PlayGiftPopUp() {
    if (soundOn()) effect(giftPopUp);
}

void SoundController::PlayCollectStar() {
    if (soundOn()) effect(collectStar);
}

void SoundController::PlayAnimalAlert() {
    if (soundOn()) effect(alertAnimalClip, AlertVolume);
}

// With five voices, ids 0 to 4 pass, while -1, 5 and null entries are dropped. A caller's source
// plays at full volume, the shared effects source at 0.9.
void SoundController::playVoice(int id, eng::AudioSource* source) {
    if (!soundOn() || id < 0 || id >= static_cast<int>(voices.size()) || !voices[id]) return;
    if (source) source->playOneShot(voices[id], 1.0f);
    else effect(voices[id], OwnSourceVoiceVolume);
}

void SoundController::PlayBlastSound() {
    if (soundOn()) effect(blastClip);
}

void SoundController::PlayTypeWriterSound() {
    if (soundOn()) effect(typeWriterTick);
}

void SoundController::PlayGivenSound(const eng::AudioClip* clip) {
    if (soundOn()) effect(clip, world().random().range(GivenSoundMinVolume, 1.0f));
}

void SoundController::PlayGunCollectSound() {
    if (soundOn()) effect(gunCollectSound);
}

}  // namespace yb
