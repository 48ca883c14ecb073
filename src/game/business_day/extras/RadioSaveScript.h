#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Animator;
class AudioSource;
class ChangeMaterialScript;

// The stall's radio, which stays off from one session to the next if the player has switched it off.
class RadioSaveScript : public Component {
public:
    static void Describe(Type<RadioSaveScript>& type);

    void Play();
    void Pause();

private:
    void OnFirstFrame() override;
    void ShowState(bool on);

    Ref<AudioSource> audioSource;
    Ref<SceneObject> interactionPlayObj;
    Ref<SceneObject> interactionPauseObj;
    Ref<Animator> radioAnim;
    Ref<ChangeMaterialScript> changeMaterialOn;
    Ref<ChangeMaterialScript> changeMaterialOff;
};

}  // namespace pundo
