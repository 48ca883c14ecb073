#pragma once

#include "game/player/tools/base/InteractableHeldPickableBaseClass.h"
#include "game/player/tools/base/ToolAim.h"
#include "game/player/tools/base/ToolMotion.h"

namespace pundo {

// A tool that acts at the press, on the matching target under the crosshair.
class InteractablePickableWithRaycastBaseClass : public InteractableHeldPickableBaseClass, public ToolAim {
public:
    static void Describe(Type<InteractablePickableWithRaycastBaseClass>& type);

    void Interact() override;
    bool CanInteract() override { return !isInteracting && HasAim(); }
    virtual void CheckRaycastAndInteract();

protected:
    void OnFrame() override;
    void OnDisable() override;
    bool MayStart() { return !canOnlyStartInteractWhenLookingAtTarget || CanInteract(); }
    // Acts on what was hit and plays the tool's sound. False when that is no target for this tool.
    bool Strike(const RayHit& hit, const ToolStroke& stroke = {});

    std::string audioID;
};

// A tool that acts in the middle of its clip, on whatever is under the crosshair by then.
class InteractablePickableWithAnimRaycastBaseClass : public InteractablePickableWithRaycastBaseClass,
                                                     public ToolMotion {
public:
    static void Describe(Type<InteractablePickableWithAnimRaycastBaseClass>& type);

    void Interact() override;
    void AnimEventCheckRaycastAndInteract() override { CheckRaycastAndInteract(); }
    void AnimEventDoneInteract() override;
};

}  // namespace pundo
