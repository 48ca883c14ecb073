/*
 * Finds what a tool points at: a ray from the player gives a hit, TargetOf picks the target of the
 * tool's type, and AimAt remembers it between calls so that hover changes fire once.
 */
#include "game/player/tools/base/ToolAim.h"

#include "engine/physics/Physics.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"

namespace pundo {

RayHit ToolAim::CastRay() const {
    return useCustomRaycastLayerMask ? CastRay(customRaycastLayerMask) : CastDefaultRay();
}

RayHit ToolAim::CastDefaultRay() const {
    const auto player = PlayerScript::Existing();
    return player ? CastRay(player->pickupScript->raycastLayerMask) : RayHit();
}

RayHit ToolAim::CastRay(LayerMask layers) const {
    const auto player = PlayerScript::Existing();
    if (!player) return {};
    const float reach = overrideDefaultRaycastDist ? customRaycastDist : PickupPlaceScript::kDefaultReach;
    return player->pickupScript->GetRaycastHitInteractPickable(layers, reach);
}

Ref<TargetInteractablePickableBaseClass> ToolAim::TargetOf(const RayHit& hit) const {
    if (!hit) return nullptr;
    const auto targets = hit.object->GetAll<TargetInteractablePickableBaseClass>();
    // One object may carry targets for several tools. With a Brush and a Wrench target on it, a
    // Wrench tool gets the second.
    const auto* match = FindIf(targets, [this](const auto& target) { return target->typeEnum == typeEnum; });
    return match ? *match : nullptr;
}

void ToolAim::AimAt(const RayHit& hit) {
    const auto target = TargetOf(hit);
    _isLookingAtInteractTarget = static_cast<bool>(target);
    const auto previous = std::exchange(_prevLookedAtTarget, target);
    // The aim state is already updated above, so HasAim works for tools without a highlight too.
    if (previous == target || !highlightTargetWhenLookedAt) return;
    if (previous) previous->Unhovered();
    if (target) target->Hovered();
}

}  // namespace pundo
