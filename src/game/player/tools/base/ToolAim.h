#pragma once

#include "engine/data/Type.h"
#include "engine/scene/Layers.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"

namespace pundo {

struct RayHit;

// The aiming half of a tool: its ray, and the matching target under the crosshair.
class ToolAim {
public:
    InteractablePickableTypeEnum typeEnum = InteractablePickableTypeEnum::None;

protected:
    template <class Tool>
    static void DescribeAim(Type<Tool>& type) {
        type.Field("typeEnum", &ToolAim::typeEnum);
        type.Field("canOnlyStartInteractWhenLookingAtTarget", &ToolAim::canOnlyStartInteractWhenLookingAtTarget);
        type.Field("highlightTargetWhenLookedAt", &ToolAim::highlightTargetWhenLookedAt);
        type.Field("overrideDefaultRaycastDist", &ToolAim::overrideDefaultRaycastDist);
        type.Field("customRaycastDist", &ToolAim::customRaycastDist);
        type.Field("useCustomRaycastLayerMask", &ToolAim::useCustomRaycastLayerMask);
        type.Field("customRaycastLayerMask", &ToolAim::customRaycastLayerMask);
    }

    // Along the look and as far as the tool reaches. Without a player they meet nothing.
    RayHit CastRay() const;  // against the tool's own layers, if it has any
    RayHit CastDefaultRay() const;
    RayHit CastRay(LayerMask layers) const;
    // The target on the collider's own object, if it is one for this tool.
    Ref<TargetInteractablePickableBaseClass> TargetOf(const RayHit& hit) const;
    // Moves the highlight to what was hit.
    void AimAt(const RayHit& hit);
    bool HasAim() const { return !canOnlyStartInteractWhenLookingAtTarget || _isLookingAtInteractTarget; }

    bool canOnlyStartInteractWhenLookingAtTarget = false;
    bool highlightTargetWhenLookedAt = false;
    bool overrideDefaultRaycastDist = false;
    float customRaycastDist = 0;  // metres
    bool useCustomRaycastLayerMask = false;
    LayerMask customRaycastLayerMask;

    bool _isLookingAtInteractTarget = false;
    Ref<TargetInteractablePickableBaseClass> _prevLookedAtTarget;
};

}  // namespace pundo
