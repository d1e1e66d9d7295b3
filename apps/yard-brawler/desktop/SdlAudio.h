#pragma once
// The desktop's sound: the World's voices mixed into an SDL audio device. A clip that was
// registered without samples (the splash video's sound track) gets them from the content's
// SoundSynth by its name, in a copy kept here, so the game's clips and their lengths stay
// exactly as the headless run has them.
#include <SDL2/SDL.h>

#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixingAudioBackend.h"

namespace app {

class SdlAudio : public eng::AudioBackend {
public:
    // Opens the default sound device; null (the game stays silent) when there is none.
    static std::unique_ptr<SdlAudio> open(std::string& error);
    // Closes the device first, so its thread never mixes a voice being torn down.
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void start(eng::VoiceId id, const eng::VoiceStart& start) override;
    void update(eng::VoiceId id, const eng::VoiceParams& params) override;
    void stop(eng::VoiceId id, eng::StopReason reason, float gameTime) override;

private:
    explicit SdlAudio(int outputRate) : mixer_(outputRate) {}
    static void callback(void* self, Uint8* stream, int bytes);
    // The clip itself when it makes its own samples, else its synthesised double.
    const eng::AudioClip* withSamples(const eng::AudioClip& clip);

    eng::MixingAudioBackend mixer_;
    SDL_AudioDeviceID device_ = 0;
    std::deque<eng::AudioClip> doubles_;
    std::unordered_map<std::string, const eng::AudioClip*> doubleByName_;
};

}  // namespace app
