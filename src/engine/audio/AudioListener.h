#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The ears: sounds with a place are heard from the listener that was enabled last, or without one from the main
// camera.
class AudioListener : public Component {
public:
    static void Describe(Type<AudioListener>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pundo
