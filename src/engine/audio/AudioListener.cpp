/*
 * Keeps its object in Audio's list of listeners while enabled, added at the end because the last
 * entry is the one that hears.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/Audio.h"
#include "engine/core/World.h"
#include "engine/data/Type.h"

namespace pundo {

void AudioListener::Describe(Type<AudioListener>& type) {
    type.Register();
}

void AudioListener::OnEnable() {
    World<Audio>().listeners.push_back(Object());
}

void AudioListener::OnDisable() {
    std::erase(World<Audio>().listeners, Object());
}

}  // namespace pundo
