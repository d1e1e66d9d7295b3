#pragma once
// SoundController: the menu and meta-game sound player, kept for the whole run. Music is its
// one source's clip; effects are one-shots mixed over it. "music" and "sound" are read at every
// call: a switch turned off stops nothing already playing (the settings screen stops music).
// Effects go through a second source of the same object, in the effects mixer group, so that
// they keep full loudness under quiet fight music and follow the effects volume.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace yb {

class SoundController : public eng::Component {
public:
    static constexpr float MenuMusicVolume = 1.0f;
    static constexpr float FightMusicVolume = 0.3f;
    static constexpr float AlertVolume = 0.35f;
    static constexpr float OwnSourceVoiceVolume = 0.9f;
    static constexpr float GivenSoundMinVolume = 0.8f;

    eng::Ref<eng::AudioSource> audio;
    const eng::AudioClip* buttonClickClip = nullptr;
    const eng::AudioClip* mainMenuBg = nullptr;
    const eng::AudioClip* IntroBg = nullptr;
    const eng::AudioClip* inGameBgMusic = nullptr;
    const eng::AudioClip* gameOverClip = nullptr;
    const eng::AudioClip* consumeStoreProduct = nullptr;
    const eng::AudioClip* claimProduct = nullptr;
    const eng::AudioClip* giftPopUp = nullptr;
    const eng::AudioClip* gameOverVoice = nullptr;
    const eng::AudioClip* collectStar = nullptr;
    const eng::AudioClip* alertAnimalClip = nullptr;
    const eng::AudioClip* blastClip = nullptr;
    const eng::AudioClip* typeWriterTick = nullptr;
    const eng::AudioClip* gunCollectSound = nullptr;
    std::vector<const eng::AudioClip*> voices;

    static bool& isCreated(eng::World& world);
    static SoundController* of(eng::World& world);

    void PlayButtonClick();
    void PlayMainMenuMusic();
    void PlayInGameMusic();
    void PlayIntroMusic();
    void StopIntroMusic();
    void StopMusic();
    void PlayGameOver();
    void PlayGameOverVoice();
    void PlayStoreProduct();
    void PlayClaimSound();
    void PlayGiftPopUp();
    void PlayCollectStar();
    void PlayAnimalAlert();
    void playVoice(int id, eng::AudioSource* source = nullptr);
    void PlayBlastSound();
    void PlayTypeWriterSound();
    void PlayGivenSound(const eng::AudioClip* clip);
    void PlayGunCollectSound();

    void awake() override;

private:
    bool soundOn() const;
    bool musicOn() const;
    void playMusic(const eng::AudioClip* clip, float volume);
    void effect(const eng::AudioClip* clip, float volume = 1.0f);
    eng::Ref<eng::AudioSource> effects_;
};

}  // namespace yb
