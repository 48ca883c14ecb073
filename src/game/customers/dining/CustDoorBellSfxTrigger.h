#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class AudioSource;

// Rings when a diner comes in through its volume.
class CustDoorBellSfxTrigger : public Component {
public:
    static void Describe(Type<CustDoorBellSfxTrigger>& type);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<AudioSource> sfx;
};

}  // namespace pundo
