#pragma once
// AudioPlayer: the fight scene's sound player. It plays named AudioItems flat on its own
// source, or positioned on a short-lived sound object, and starts looping music. It registers
// itself with GlobalAudioPlayer when created.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/fighting/audio/AudioItem.h"

namespace eng {
class Transform;
class AudioClip;
class AudioSource;
}  // namespace eng

namespace yb {

class AudioPlayer : public eng::Component {
public:
    static constexpr float PositionedMinDistance = 4.0f;  // m of full loudness around a sound
    static constexpr const char* MusicObjectName = "Music";

    std::vector<AudioItem> AudioList;
    eng::Ref<eng::AudioSource> source;  // the player's own, for flat sounds
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;

    void playSFX(std::string_view name);
    void playSFXAtPosition(std::string_view name, const eng::Vec3& worldPosition);
    void playSFXAtPosition(std::string_view name, const eng::Vec3& worldPosition, eng::Transform* parent);
    void playMusic(std::string_view name);

    void awake() override;

protected:
    void registerCalls() override;

private:
    // One of the item's clips at random; null when it names none that is registered.
    const eng::AudioClip* pickClip(const AudioItem& item);
};

}  // namespace yb
