/*
 * Requests the component's named sound on start, placed at its object and parented to it.
 */
#include "game/fighting/audio/PlaySFXOnStart.h"

#include "engine/core/World.h"
#include "game/fighting/audio/GlobalAudioPlayer.h"

namespace yb {

void PlaySFXOnStart::start() {
    GlobalAudioPlayer::PlaySFXAtPosition(world(), sfx, transform().position(), &transform());
}

}  // namespace yb
