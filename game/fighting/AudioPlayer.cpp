/*
 * Matches sound requests against the item list and logs a warning for a name that no item carries.
 * A matched item has one of its clips drawn at random, and positioned requests must also respect
 * the item's minimum gap. The work ends at the draw; no sound is started here.
 */
#include "game/fighting/AudioPlayer.h"

#include "engine/core/World.h"
#include "game/fighting/GlobalAudioPlayer.h"

namespace yb {

void AudioPlayer::registerCalls() {
    GlobalAudioPlayer::of(world()).audioPlayer = this;
    bind("playSFX", [this](const eng::CallArg& a) { playSFX(a.s); });
    bind("playMusic", [this](const eng::CallArg& a) { playMusic(a.s); });
}

void AudioPlayer::awake() { GlobalAudioPlayer::of(world()).audioPlayer = this; }

const std::string& AudioPlayer::pickClip(const AudioItem& item) {
    // Static because the method returns a reference, which must stay valid after the call.
    static const std::string none;
    if (item.clip.empty()) return none;
    return item.clip[static_cast<size_t>(world().random().range(0, static_cast<int>(item.clip.size())))];
}

void AudioPlayer::playSFX(std::string_view name) {
    bool matched = false;
    for (const AudioItem& item : AudioList) {
        if (item.name != name) continue;
        matched = true;
        (void)pickClip(item);
    }
    if (!matched) world().log().warning("no sfx found with name: " + std::string(name));
}

void AudioPlayer::playSFXAtPosition(std::string_view name, const eng::Vec3& worldPosition) {
    playSFXAtPosition(name, worldPosition, &transform());
}

void AudioPlayer::playSFXAtPosition(std::string_view name, const eng::Vec3& worldPosition, eng::Transform* parent) {
    (void)worldPosition;
    (void)parent;
    bool matched = false;
    const float now = world().time().time();
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        matched = true;
        // With a gap of 0.2 and a last play at 5.0, a request at 5.1 is dropped and one at 5.3
        // passes. The return ends the whole search, so later items of the same name are not
        // reached.
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;
        item.lastTimePlayed = now;
        (void)pickClip(item);
    }
    if (!matched) world().log().warning("no sfx found with name: " + std::string(name));
}

void AudioPlayer::playMusic(std::string_view name) { (void)name; }

}  // namespace yb
