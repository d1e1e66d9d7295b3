/*
 * Keeps the current audio player in per-world state and forwards sound requests to it. The player
 * is looked up again on each call, so a newly registered one takes over from the next request.
 */
#include "game/fighting/audio/GlobalAudioPlayer.h"

#include "engine/core/World.h"
#include "game/fighting/audio/AudioPlayer.h"

namespace yb {

GlobalAudioPlayer::State& GlobalAudioPlayer::of(eng::World& world) { return world.state<State>(); }

AudioPlayer* GlobalAudioPlayer::audioPlayer(eng::World& world) { return of(world).audioPlayer.get(); }

void GlobalAudioPlayer::PlaySFX(eng::World& world, std::string_view sfxName) {
    AudioPlayer* player = audioPlayer(world);
    // Stopping an empty name here spares the player a search and a warning for components that
    // have no sound set.
    if (!player || sfxName.empty()) return;
    player->playSFX(sfxName);
}

// With no parent argument the player uses its own root transform.
void GlobalAudioPlayer::PlaySFXAtPosition(eng::World& world, std::string_view sfxName, const eng::Vec3& position) {
    AudioPlayer* player = audioPlayer(world);
    if (!player || sfxName.empty()) return;
    player->playSFXAtPosition(sfxName, position);
}

// The parent is passed on as it is; null gives a sound with no parent.
void GlobalAudioPlayer::PlaySFXAtPosition(eng::World& world, std::string_view sfxName, const eng::Vec3& position,
                                          eng::Transform* parent) {
    AudioPlayer* player = audioPlayer(world);
    if (!player || sfxName.empty()) return;
    player->playSFXAtPosition(sfxName, position, parent);
}

void GlobalAudioPlayer::PlayMusic(eng::World& world, std::string_view musicName) {
    if (AudioPlayer* player = audioPlayer(world)) player->playMusic(musicName);
}

}  // namespace yb
