#pragma once
// AudioListener: the ears, usually on the camera. Positioned sounds are heard relative to the
// first enabled listener; the global volume and pause are on the AudioSystem.
#include "engine/core/Component.h"

namespace eng {

class AudioListener : public Component {
public:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace eng
