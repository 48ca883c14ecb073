#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace pundo {

class AudioSource;

// Loads an effect of the table, with its volume and pitch, into a source.
class GetAudioClipFromManager : public Component {
public:
    static void Describe(Type<GetAudioClipFromManager>& type);

    std::string sfxId;
    Ref<AudioSource> audioSource;  // the object's own by default

private:
    void OnCreate() override;
};

}  // namespace pundo
