#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class ParticleEmitter;

// Plays a particle effect again and again, with a pause between.
class ParticleLoopInterval : public Component {
public:
    static void Describe(Type<ParticleLoopInterval>& type);

private:
    void OnFirstFrame() override { _counter = interval; }
    void OnFrame() override;

    Ref<ParticleEmitter> particle;
    float interval = 0;  // seconds; 0 never plays
    float _counter = 0;  // seconds since the last play
};

}  // namespace pundo
