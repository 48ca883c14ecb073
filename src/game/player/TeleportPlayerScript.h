#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AudioSource;
class Sound;

// Moves the player within the scene behind a fade, with the controls locked.
class TeleportPlayerScript : public Component {
public:
    static void Describe(Type<TeleportPlayerScript>& type);

    // To its own target, without a sound.
    void Teleport();
    // With the sound. The callbacks run after the move, and after the fade back.
    void CustomTeleport(Ref<SceneObject> target, Callback<> onFadeInDone = {}, Callback<> onFadeOutDone = {});
    void PlaySfx();
    void StopSfx();

    Event<> OnTeleport;

private:
    void FadeAround(Callback<> whileBlack, Callback<> afterwards);

    Ref<SceneObject> targetTeleport;
    float fadeInDur = 0.25f;   // seconds
    float fadeOutDur = 0.25f;  // seconds
    float fadeInDelay = 0;     // seconds
    float fadeOutDelay = 0;    // seconds
    Ref<AudioSource> audioSource;
    Ref<Sound> teleportSFX;
};

}  // namespace pundo
