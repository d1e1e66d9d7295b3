#include "SdlAudio.h"

#include <dlfcn.h>

#include <cstring>

#include "content/audio/SoundSynth.h"

namespace app {

namespace {

constexpr int kOutputRate = 44100;      // Hz
constexpr Uint16 kDeviceFrames = 1024;  // frames per device callback (about 23 ms)

// The sound library's own diagnostics, which it writes to the terminal while it looks for a
// device; its verdict reaches the player through SDL's error in the game's one warning line.
void ignoreAlsaDiagnostic(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the ALSA library prints a screenful of lines while SDL
// probes it. SDL opens the library by name at run time, so it is opened the same way here first
// (it stays loaded: SDL gets this same copy) and told to keep quiet. Without ALSA this does nothing.
void quietAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaDiagnostic);
}

}  // namespace

std::unique_ptr<SdlAudio> SdlAudio::open(std::string& error) {
    quietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(kOutputRate));
    SDL_AudioSpec want{};
    want.freq = kOutputRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kDeviceFrames;
    want.callback = &SdlAudio::callback;
    want.userdata = audio.get();
    audio->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (audio->device_ == 0) {
        error = std::string("no sound device: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(audio->device_, 0);
    return audio;
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::callback(void* self, Uint8* stream, int bytes) {
    std::memset(stream, 0, static_cast<size_t>(bytes));
    const size_t frames = static_cast<size_t>(bytes) / (2 * sizeof(float));
    static_cast<SdlAudio*>(self)->mixer_.mix(reinterpret_cast<float*>(stream), frames);
}

const eng::AudioClip* SdlAudio::withSamples(const eng::AudioClip& clip) {
    if (clip.hasGenerator()) return &clip;
    if (auto it = doubleByName_.find(clip.name()); it != doubleByName_.end()) return it->second;
    const std::string name = clip.name();
    auto byName = [name](float* out, size_t frames, int rate) { yb::content::SoundSynth::named(name, out, frames, rate); };
    doubles_.emplace_back(name, clip.length(), byName, clip.sampleRate());
    const eng::AudioClip* made = &doubles_.back();
    doubleByName_.emplace(name, made);
    return made;
}

// Samples are made here, on the game thread, before the mixer's thread sees the voice.
void SdlAudio::start(eng::VoiceId id, const eng::VoiceStart& start) {
    if (!start.clip) return;
    eng::VoiceStart s = start;
    s.clip = withSamples(*start.clip);
    s.clip->samples();
    mixer_.start(id, s);
}

void SdlAudio::update(eng::VoiceId id, const eng::VoiceParams& params) { mixer_.update(id, params); }

void SdlAudio::stop(eng::VoiceId id, eng::StopReason reason, float gameTime) { mixer_.stop(id, reason, gameTime); }

}  // namespace app
