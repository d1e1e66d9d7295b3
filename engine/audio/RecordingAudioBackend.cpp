/*
 * Logs plays and stops in place of making sound. While a voice is live, an entry in live_ holds
 * its clip and source names, because stop() is given only an id and needs them for its event. A
 * voice that ends by itself just loses that entry through finished() and leaves no event.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace eng {

// Long headless runs keep the newest half when the list is full.
void RecordingAudioBackend::push(const AudioEvent& e) {
    if (events_.capacity() < MaxEvents) events_.reserve(MaxEvents);
    // Drops the oldest 2048 events at once, so the shift happens once per 2048 pushes rather than
    // on each. A pointer from lastPlay() does not keep to its event across this.
    if (events_.size() >= MaxEvents) events_.erase(events_.begin(), events_.begin() + MaxEvents / 2);
    events_.push_back(e);
}

std::string_view RecordingAudioBackend::keep(std::string_view name) {
    if (name.empty()) return {};
    // Searching by view first means a name already stored builds no new string.
    auto it = names_.find(name);
    if (it == names_.end()) it = names_.emplace(name).first;
    return *it;
}

void RecordingAudioBackend::start(VoiceId id, const VoiceStart& s) {
    AudioEvent e;
    e.kind = s.oneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play;
    e.voice = id;
    e.clip = s.clip ? std::string_view(s.clip->name()) : std::string_view();
    // The name passed in is valid only during this call, so the event refers to the kept copy.
    e.source = keep(s.sourceName ? std::string_view(s.sourceName) : std::string_view());
    e.volume = s.volume;
    e.gain = s.params.gain;
    e.pitch = s.params.pitch;
    e.loop = s.params.loop;
    e.spatialBlend = s.spatialBlend;
    e.time = s.gameTime;
    live_.push_back({id, e.clip, e.source});
    push(e);
}

void RecordingAudioBackend::update(VoiceId, const VoiceParams&) {}

void RecordingAudioBackend::stop(VoiceId id, StopReason reason, float gameTime) {
    auto it = std::find_if(live_.begin(), live_.end(), [id](const Live& l) { return l.id == id; });
    AudioEvent e;
    e.kind = AudioEvent::Kind::Stop;
    e.voice = id;
    // An id with no live entry still gets a Stop event, with empty names.
    if (it != live_.end()) {
        e.clip = it->clip;
        e.source = it->source;
        live_.erase(it);
    }
    e.stopReason = reason;
    e.time = gameTime;
    push(e);
}

void RecordingAudioBackend::finished(VoiceId id) {
    std::erase_if(live_, [id](const Live& l) { return l.id == id; });
}

int RecordingAudioBackend::playCount(std::string_view clip) const {
    int n = 0;
    // Counts only events still in the list, so plays dropped by push() or clear() are missing from
    // the result.
    for (const auto& e : events_) n += (e.kind != AudioEvent::Kind::Stop && e.clip == clip) ? 1 : 0;
    return n;
}

const AudioEvent* RecordingAudioBackend::lastPlay(std::string_view clip) const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (it->kind != AudioEvent::Kind::Stop && (clip.empty() || it->clip == clip)) return &*it;
    return nullptr;
}

}  // namespace eng
