/*
 * Starts clips with optional overrides for volume, placement and rolloff; CreateSFX makes a
 * temporary object at the position and passes its new source on to PlaySFX.
 */
#include "game/player/controller/ControllerAudio.h"

#include "engine/audio/AudioSource.h"

namespace pundo {

void ControllerAudio::PlaySFX(Ref<AudioSource> source, Ref<Sound> clip, const Settings& settings) {
    if (!source || !clip) return;
    source->SetClip(clip);
    if (settings.volume >= 0) source->volume = settings.volume;
    // A switch, not a mix: a blend of 0 turns placement off, 0.5 and 1 both turn it on, and -1
    // changes nothing.
    if (settings.spatialBlend >= 0) source->spatial = settings.spatialBlend > 0;
    if (settings.rolloffDistanceMin >= 0) source->minDistance = settings.rolloffDistanceMin;
    if (settings.rolloffDistanceMax >= 0) source->maxDistance = settings.rolloffDistanceMax;
    source->Play();
}

Ref<AudioSource> ControllerAudio::CreateSFX(Ref<Sound> clip, Vec3 position, const Settings& settings) {
    if (!clip) return {};
    const Ref<SceneObject> object = SceneObject::Create(clip->Name());
    object->SetPosition(position);
    Destroy(object, clip->Length());
    const Ref<AudioSource> source = object->Add<AudioSource>();
    PlaySFX(source, clip, settings);
    return source;
}

}  // namespace pundo
