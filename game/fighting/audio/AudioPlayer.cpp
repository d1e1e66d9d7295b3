/*
 * Turns sound names into playing audio sources. A request is matched against the item list, a clip
 * is picked, and the sound goes to the player's own source, to a recycled object at a position, or
 * to a new looping object. Waking publishes this player for the global entry point, reads the
 * volumes that later plays multiply with the item's own, and prepares the pool of one-shot
 * objects.
 */
#include "game/fighting/audio/AudioPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "game/fighting/scene/GameSettings.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"
#include "game/fighting/effects/TimeToLive.h"

namespace yb {

namespace {

// The object a positioned one-shot plays on. Fights play several a second, so these objects
// are recycled: each sound still gets one of its own, named after the item, that goes when the
// clip ends.
constexpr const char* OneShotSoundTemplate = "AudioPlayer/OneShotSound";
constexpr size_t ReadySounds = 8;  // positioned sounds heard at once at the busiest

void buildOneShotSound(eng::GameObject& root) {
    root.addComponent<eng::AudioSource>();
    root.addComponent<TimeToLive>();
}

eng::Resources& withOneShotSound(eng::World& world) {
    eng::Resources& res = world.resources();
    // Checking first registers the template once per resource store, so waking and playing can
    // both come through here in either order.
    if (!res.hasTemplate(OneShotSoundTemplate)) res.registerPooledTemplate(OneShotSoundTemplate, buildOneShotSound);
    return res;
}

}  // namespace

void AudioPlayer::registerCalls() {
    GlobalAudioPlayer::of(world()).audioPlayer = this;
    bind("playSFX", [this](const eng::CallArg& a) { playSFX(a.s); });
    bind("playMusic", [this](const eng::CallArg& a) { playMusic(a.s); });
}

void AudioPlayer::awake() {
    GlobalAudioPlayer::of(world()).audioPlayer = this;
    // A source assigned beforehand wins; the object's own is the fallback.
    if (!source) source = getComponent<eng::AudioSource>();
    if (auto settings = GameSettings::load(world())) {
        musicVolume = settings->MusicVolume;
        sfxVolume = settings->SFXVolume;
    }
    withOneShotSound(world()).prepare(OneShotSoundTemplate, ReadySounds);
}

// Null means either that the item lists no clips or that the audio system has none under the
// picked name. Both sound effect paths test for it before playing.
const eng::AudioClip* AudioPlayer::pickClip(const AudioItem& item) {
    if (item.clip.empty()) return nullptr;
    const int pick = world().random().range(0, static_cast<int>(item.clip.size()));
    return eng::AudioSystem::of(world()).clip(item.clip[static_cast<size_t>(pick)]);
}

// Items may share a name, and each match is played. The warning is for names without a match; a
// matched item lacking a clip or a source stays silent.
void AudioPlayer::playSFX(std::string_view name) {
    bool matched = false;
    for (const AudioItem& item : AudioList) {
        if (item.name != name) continue;
        matched = true;
        eng::AudioSource* flat = source.get();
        const eng::AudioClip* clip = pickClip(item);
        if (!flat || !clip) continue;
        flat->playOneShot(clip);
        flat->volume = sfxVolume * item.volume;
        flat->loop = item.loop;
    }
    if (!matched) world().log().warning("no sfx found with name: " + std::string(name));
}

void AudioPlayer::playSFXAtPosition(std::string_view name, const eng::Vec3& worldPosition) {
    // Without a given parent, the sound hangs under the top of this object's hierarchy.
    playSFXAtPosition(name, worldPosition, transform().root());
}

void AudioPlayer::playSFXAtPosition(std::string_view name, const eng::Vec3& worldPosition, eng::Transform* parent) {
    bool matched = false;
    const float now = world().time().time();
    for (AudioItem& item : AudioList) {
        if (item.name != name) continue;
        matched = true;
        // Too soon after the last play of this item: the request is dropped quietly.
        if (now - item.lastTimePlayed < item.MinTimeBetweenCall) return;
        // Stamped before the clip is looked up, so an item whose clip is not found still uses up
        // its gap.
        item.lastTimePlayed = now;
        const eng::AudioClip* clip = pickClip(item);
        if (!clip) continue;

        eng::AudioSource* voice = nullptr;
        {
            // Fields first, then awake and onEnable: the lifetime must be known when it wakes.
            eng::World::BuildBatch batch(world());
            // A null parent is allowed and creates the sound without one.
            eng::GameObject* under = parent ? &parent->gameObject() : nullptr;
            if (item.loop) {  // it plays on for ever: an object of its own
                eng::GameObject* sound = world().createObject(std::string(name), under);
                sound->transform().setPosition(worldPosition);
                voice = sound->addComponent<eng::AudioSource>();
            } else {
                eng::GameObject* sound =
                    withOneShotSound(world()).instantiate(OneShotSoundTemplate, worldPosition, eng::Quat(1, 0, 0, 0), under);
                // A recycled object may still carry its last sound's name and lifetime, so both
                // are set again on each use. The clip's length as lifetime lets the object go when
                // the sound ends.
                sound->setName(name);
                sound->getComponent<TimeToLive>()->LifeTime = clip->length();
                voice = sound->getComponent<eng::AudioSource>();
            }
            // These fields are written for both kinds of object, since a recycled source may hold
            // the values of an earlier sound.
            voice->clip = clip;
            voice->spatialBlend = 1.0f;
            voice->minDistance = PositionedMinDistance;
            voice->volume = item.volume * sfxVolume;
            voice->loop = item.loop;
        }
        // Started after the batch has closed, when the object and its source have woken with their
        // fields in place.
        voice->play();
    }
    if (!matched) world().log().warning("no sfx found with name: " + std::string(name));
}

void AudioPlayer::playMusic(std::string_view name) {
    eng::GameObject* music = world().createObject(MusicObjectName);
    auto* player = music->addComponent<eng::AudioSource>();
    player->group = eng::AudioGroup::Music;
    for (const AudioItem& item : AudioList) {
        // Items without clips are passed over because front() on an empty vector is undefined.
        // Music takes the first clip, with no random draw.
        if (item.name != name || item.clip.empty()) continue;
        player->clip = eng::AudioSystem::of(world()).clip(item.clip.front());
        player->loop = true;
        // An item volume of 0.5 under a music volume of 0.8 plays at 0.4.
        player->volume = item.volume * musicVolume;
        player->play();
    }
}

}  // namespace yb
