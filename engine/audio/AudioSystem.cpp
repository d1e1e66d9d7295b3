/*
 * Turns requests from sources into voices, starts them on the current backend and ages them once a
 * frame until they end. Both play() and playOneShot() go through startVoice(), which takes the
 * first parameters from paramsFor(); frameEnd() then advances the played time, drops voices that
 * ended or lost their source, and sends changed parameters. Voices are matched to their source by
 * address. Each path that drops a voice also tells the backend, through stop() or finished(), and
 * the two must stay in step.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/GameObject.h"

namespace eng {

AudioSystem::AudioSystem(World& world) : world_(world), backend_(std::make_unique<RecordingAudioBackend>()) {
    voices_.reserve(ExpectedVoices);
    world_.addSystem(this);
}

AudioSystem::~AudioSystem() { world_.removeSystem(this); }

// --- Clips ---------------------------------------------------------------------------------------
const AudioClip& AudioSystem::registerClip(std::string name, float lengthSeconds, AudioClip::Generator generator,
                                           int sampleRate) {
    // A known name keeps its AudioClip object, so pointers handed out earlier see the new content.
    if (auto it = byName_.find(name); it != byName_.end()) {
        it->second->redefine(lengthSeconds, std::move(generator), sampleRate);
        return *it->second;
    }
    // A deque does not move its elements when it grows at the end, so the addresses in byName_ and
    // those held by callers stay valid. The name is copied here because the map takes the original
    // afterwards.
    clips_.emplace_back(name, lengthSeconds, std::move(generator), sampleRate);
    AudioClip& c = clips_.back();
    byName_.emplace(std::move(name), &c);
    return c;
}

const AudioClip* AudioSystem::clip(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// --- Backend and settings --------------------------------------------------------------------------
void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // Refusing null keeps backend_ usable without checks everywhere else.
    if (!backend) return;
    // Voices are not carried over: the old backend is told to stop each one while it still exists,
    // and the new one begins with none. A looping source needs another play() to be heard again.
    for (const Voice& v : voices_) backend_->stop(v.id, StopReason::Stopped, world_.time().time());
    voices_.clear();
    backend_ = std::move(backend);
}

RecordingAudioBackend* AudioSystem::recording() { return dynamic_cast<RecordingAudioBackend*>(backend_.get()); }

void AudioSystem::setVolume(float v) { masterVolume_ = std::clamp(v, 0.0f, 1.0f); }
void AudioSystem::setMuted(bool on) { muted_ = on; }
void AudioSystem::setGroupVolume(AudioGroup g, float v) {
    // Count is not a group and would index one past the end of groupVolumes_.
    if (g == AudioGroup::Count) return;
    groupVolumes_[static_cast<size_t>(g)] = std::clamp(v, 0.0f, 1.0f);
}

AudioListener* AudioSystem::listener() const {
    // Order of registration decides when several listeners are active.
    for (AudioListener* l : listeners_)
        if (l->isActiveAndEnabled()) return l;
    return nullptr;
}

void AudioSystem::addListener(AudioListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void AudioSystem::removeListener(AudioListener* l) { std::erase(listeners_, l); }

int AudioSystem::voiceCount() const { return static_cast<int>(voices_.size()); }

// --- Voices ----------------------------------------------------------------------------------------
// Without a listener positioned sounds are heard flat rather than not at all.
VoiceParams AudioSystem::paramsFor(const Voice& v, const AudioSource& s) const {
    VoiceParams p;
    p.pitch = s.pitch;
    p.loop = v.loop;
    float spatial = 1.0f;
    const AudioListener* l = listener();
    if (l && s.spatialBlend > 0.0f) {
        const float blend = std::clamp(s.spatialBlend, 0.0f, 1.0f);
        const Vec3 offset = s.transform().position() - l->transform().position();
        const float d = glm::length(offset);
        // Blends between flat (1) and the full falloff: an attenuation of 0.25 at blend 0.5 gives
        // 1 + (0.25 - 1) * 0.5 = 0.625.
        spatial = 1.0f + (s.distanceAttenuation(d) - 1.0f) * blend;
        // Pan is the sideways share of the direction: straight to the listener's right gives 1,
        // straight ahead 0, scaled by the blend. At distance 0 there is no direction to divide
        // out, so pan stays centred.
        if (d > 0.0f) p.pan = glm::dot(offset / d, l->transform().right()) * blend;
    }
    const bool silent = s.mute || muted_;
    // Muting only sets the gain to 0; the voice goes on counting time, so after unmuting it is
    // heard further into the clip.
    p.gain = silent ? 0.0f : std::clamp(s.volume, 0.0f, 1.0f) * v.volumeScale * masterVolume_ * groupVolume(s.group) * spatial;
    return p;
}

VoiceId AudioSystem::startVoice(AudioSource& s, const AudioClip& c, float volumeScale, bool oneShot, bool loop) {
    if (!s.isActiveAndEnabled()) return 0;
    Voice v;
    v.id = nextVoice_++;
    v.source = &s;
    v.clip = &c;
    v.volumeScale = std::max(0.0f, volumeScale);
    v.oneShot = oneShot;
    v.loop = loop;
    // Lets frameEnd() of this same frame skip the voice, whose clip would otherwise be charged for
    // time before it began.
    v.startFrame = world_.time().frameCount();
    // Needs volumeScale and loop filled in first, as paramsFor() reads them. The result is kept as
    // the last state the backend knows, which frameEnd() compares against.
    v.sent = paramsFor(v, s);
    VoiceStart start;
    start.clip = &c;
    start.params = v.sent;
    start.volume = std::clamp(s.volume, 0.0f, 1.0f) * v.volumeScale;
    start.oneShot = oneShot;
    start.spatialBlend = s.spatialBlend;
    start.position = s.transform().position();
    start.sourceName = s.gameObject().name().c_str();
    start.gameTime = world_.time().time();
    start.realTime = world_.time().realtimeSinceStartup();
    voices_.push_back(v);
    backend_->start(v.id, start);
    return v.id;
}

void AudioSystem::play(AudioSource& s) {
    if (!s.clip) return;
    const float now = world_.time().time();
    // Replaces only the source's earlier clip voice; its one-shots keep sounding.
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.oneShot || v.source.get() != &s) return false;
        backend_->stop(v.id, StopReason::Replaced, now);
        return true;
    });
    startVoice(s, *s.clip, 1.0f, false, s.loop);
}

void AudioSystem::playOneShot(AudioSource& s, const AudioClip& c, float volumeScale) {
    startVoice(s, c, volumeScale, true, false);
}

void AudioSystem::stop(AudioSource& s, StopReason reason) {
    const float now = world_.time().time();
    std::erase_if(voices_, [&](const Voice& v) {
        if (v.source.get() != &s) return false;
        backend_->stop(v.id, reason, now);
        return true;
    });
}

bool AudioSystem::isPlaying(const AudioSource& s) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.source.get() == &s; });
}

// One-shots are skipped. For a looping clip the value is the position within the current pass,
// since frameEnd() wraps it.
float AudioSystem::playbackTime(const AudioSource& s) const {
    for (const Voice& v : voices_)
        if (!v.oneShot && v.source.get() == &s) return v.played;
    return 0.0f;
}

// Voices count real time from the frame after they start; a non-looping one ends when it has
// played its clip's length.
void AudioSystem::frameEnd() {
    const float dt = world_.time().unscaledDeltaTime();
    const int frame = world_.time().frameCount();
    const float now = world_.time().time();
    const bool follows = backend_->followsChanges();
    std::erase_if(voices_, [&](Voice& v) {
        const AudioSource* s = v.source.get();
        // Without a source there are no settings left to follow, so the voice ends here, looping
        // or not.
        if (!s) {
            backend_->stop(v.id, StopReason::Disabled, now);
            return true;
        }
        if (!v.oneShot) v.loop = s->loop;  // the source's loop flag can change while it plays
        // Pitch scales progress: at pitch 2 a 1 s clip ends after 0.5 s of real time. The absolute
        // value lets a negative pitch reach the end too.
        if (v.startFrame != frame) v.played += dt * std::fabs(s->pitch);
        // A non-looping clip of length 0 ends in the very frame it started.
        if (!v.loop && v.played >= v.clip->length()) {
            backend_->finished(v.id);
            return true;
        }
        // Wraps 2.3 s in a 2 s clip to 0.3 s, so a loop switched off later still plays out its
        // current pass. The length check keeps fmod from a zero divisor.
        if (v.loop && v.clip->length() > 0.0f) v.played = std::fmod(v.played, v.clip->length());
        // The ageing above has to run for every backend; only the parameter work can be skipped.
        if (!follows) return false;
        const VoiceParams p = paramsFor(v, *s);
        if (p.gain != v.sent.gain || p.pitch != v.sent.pitch || p.pan != v.sent.pan || p.loop != v.sent.loop) {
            v.sent = p;
            backend_->update(v.id, p);
        }
        return false;
    });
}

}  // namespace eng
