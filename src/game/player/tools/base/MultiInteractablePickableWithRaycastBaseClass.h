#pragma once

#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"
#include "game/player/tools/base/ToolAim.h"
#include "game/player/tools/base/ToolMotion.h"

namespace pundo {

// A tool with two actions, both of which act at the press on the matching target under the crosshair.
class MultiInteractablePickableWithRaycastBaseClass : public MultiInteractHeldPickableBaseClass, public ToolAim {
public:
    static void Describe(Type<MultiInteractablePickableWithRaycastBaseClass>& type);

    void Interact() override;
    void SecondaryInteract() override;
    bool CanInteract() override { return !(isInteracting && _isSecondaryInteracting) && HasAim(); }
    virtual void CheckRaycastAndInteract();
    // For a tool whose second action has a check of its own.
    virtual void SecondaryCheckRaycastAndInteract() {
        MultiInteractablePickableWithRaycastBaseClass::CheckRaycastAndInteract();
    }

protected:
    void OnFrame() override;
    void OnDisable() override;
    bool MayStart() { return !canOnlyStartInteractWhenLookingAtTarget || CanInteract(); }
};

// A tool with two animated actions. The second always plays on the tool's own animator, and acts at its end.
class MultiInteractablePickableWithAnimRaycastBaseClass : public MultiInteractablePickableWithRaycastBaseClass,
                                                          public ToolMotion {
public:
    static void Describe(Type<MultiInteractablePickableWithAnimRaycastBaseClass>& type);

    void Interact() override;
    void SecondaryInteract() override;
    void AnimEventCheckRaycastAndInteract() override { CheckRaycastAndInteract(); }
    void AnimEventDoneInteract() override;
    virtual void AnimEventDoneSecondaryInteract();
};

}  // namespace pundo
