#pragma once
// GlobalAudioPlayer: the one entry point through which every fighting component plays its
// named sounds. It forwards to the registered AudioPlayer (the last one created) and does
// nothing when there is none; an empty sound name plays nothing.
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace eng {
class World;
class Transform;
}  // namespace eng

namespace yb {

class AudioPlayer;

class GlobalAudioPlayer {
public:
    struct State {
        eng::Ref<AudioPlayer> audioPlayer;
    };
    static State& of(eng::World& world);
    static AudioPlayer* audioPlayer(eng::World& world);

    static void PlaySFX(eng::World& world, std::string_view sfxName);
    static void PlaySFXAtPosition(eng::World& world, std::string_view sfxName, const eng::Vec3& position);
    static void PlaySFXAtPosition(eng::World& world, std::string_view sfxName, const eng::Vec3& position,
                                  eng::Transform* parent);
    static void PlayMusic(eng::World& world, std::string_view musicName);
};

}  // namespace yb
