/*
 * Registers a listener with its world's AudioSystem when enabled and takes it out again when
 * disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace eng {

void AudioListener::onEnable() { AudioSystem::of(world()).addListener(this); }
void AudioListener::onDisable() { AudioSystem::of(world()).removeListener(this); }

}  // namespace eng
