#pragma once
// The fight's sounds, made by code: every clip the fight's sound items name (blows, voices,
// landings, pick-ups, weapon swings and breaks, the walk-on hint, the restart chime and the
// looping level music), and the sound player that plays them by name: the template
// "AudioPlayer" with one item per sound name the fight and its content use.
#include <string>
#include <vector>

#include "game/fighting/audio/AudioItem.h"

namespace eng {
class World;
class GameObject;
}  // namespace eng

namespace yb { class AudioPlayer; }

namespace yb::content {

// Registers the clips with the World's audio (once; later calls change nothing).
void registerFightClips(eng::World& world);
// Every sound item of the fight, by name.
std::vector<AudioItem> fightAudioItems();
// The sound player, built under `parent` (or at the root) with every item.
yb::AudioPlayer& buildFightAudioPlayer(eng::World& world, eng::GameObject* parent = nullptr);
// Registers the clips and the template "AudioPlayer".
void registerFightAudio(eng::World& world);

}  // namespace yb::content
