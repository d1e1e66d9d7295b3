/*
 * Requests the component's named sound on start, at its object's position and with that object as
 * parent.
 */
#include "game/fighting/PlaySFXOnStart.h"

#include "engine/core/World.h"
#include "game/fighting/GlobalAudioPlayer.h"

namespace yb {

void PlaySFXOnStart::start() {
    GlobalAudioPlayer::PlaySFXAtPosition(world(), sfx, transform().position(), &transform());
}

}  // namespace yb
