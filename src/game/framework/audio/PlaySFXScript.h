#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

// Plays an effect when a button, a clip or a timeline asks.
class PlaySFXScript : public Component {
public:
    static void Describe(Type<PlaySFXScript>& type);

    void PlaySFX();

    std::string sfxAudioID;
    bool isPlay3DAudio = false;  // at the object's place
};

}  // namespace pundo
