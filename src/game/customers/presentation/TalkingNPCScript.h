#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Animator;

// Switches the talking of a person who needs no other animation.
class TalkingNPCScript : public Component {
public:
    static void Describe(Type<TalkingNPCScript>& type);
    virtual void SetTalkingAnim(bool isTalking);

protected:
    Ref<Animator> anim;
};

}  // namespace pundo
