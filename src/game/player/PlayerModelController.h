#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Animator;

// Poses the player's figure for photos.
class PlayerModelController : public Component {
public:
    static void Describe(Type<PlayerModelController>& type);

    void EnterPhotoMode();
    void ExitPhotoMode();
    void ApplyPose(int idx);

private:
    Ref<Animator> anim;
};

}  // namespace pundo
