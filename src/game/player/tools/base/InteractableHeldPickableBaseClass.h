#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class Animator;

// Makes a pickable item do something when the main action is used while it is in the hand.
class InteractableHeldPickableBaseClass : public Component {
public:
    static void Describe(Type<InteractableHeldPickableBaseClass>& type);

    // The press comes only while no action is running, and the release only while one is.
    virtual void Interact() = 0;
    virtual void ReleaseInteract() {}
    virtual bool CanInteract() = 0;
    virtual void SetCurrentlyHeld(bool held) { currentlyHeld = held; }
    bool IsInteracting() const { return isInteracting; }

    Sprite interactionBtnSprite;
    std::string interactionPCHintStringID;

protected:
    void OnEnable() override { isInteracting = false; }

    bool isInteracting = false;
    bool currentlyHeld = false;
};

// A held item that has a second action too.
class MultiInteractHeldPickableBaseClass : public InteractableHeldPickableBaseClass {
public:
    static void Describe(Type<MultiInteractHeldPickableBaseClass>& type);

    virtual void SecondaryInteract() = 0;
    virtual void ReleaseSecondaryInteract() {}
    bool isSecondaryInteracting() const { return _isSecondaryInteracting; }

    Sprite secondaryInteractionBtnSprite;
    std::string secondaryInteractPCHintStringID;

protected:
    void OnEnable() override;

    bool _isSecondaryInteracting = false;
};

// A held item whose action is a clip of its own animator, such as something to eat. It aims at nothing.
class InteractablePickableWithAnimBaseClass : public InteractableHeldPickableBaseClass {
public:
    static void Describe(Type<InteractablePickableWithAnimBaseClass>& type);

    void Interact() override;
    bool CanInteract() override { return !isInteracting; }
    virtual void AnimEventDoneInteract();

protected:
    Ref<Animator> anim;
    bool destroyAfterInteract = false;
};

}  // namespace pundo
