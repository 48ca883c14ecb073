#include "game/player/tools/simple/MinigameWrench.h"

#include "engine/physics/Physics.h"

namespace pundo {

namespace {

constexpr int kDefaultMaxScore = 100;

}  // namespace

void TargetInteractPickableMinigame::Describe(Type<TargetInteractPickableMinigame>& type) {
    using Self = TargetInteractPickableMinigame;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("maxScore", &Self::maxScore);
    type.Field("OnPerfect", &Self::OnPerfect);
    type.Field("OnSuccess", &Self::OnSuccess);
    type.Field("OnFailed", &Self::OnFailed);
    type.Field("OnCancelled", &Self::OnCancelled);
}

void TargetInteractPickableMinigame::Interacted(const ToolStroke&) {
    if (maxScore <= 0) maxScore = kDefaultMaxScore;
    SetOutline(false);
    // TODO(minigames): set the mini-game manager's current type to miniGameType, Call(), SetMaxScore(maxScore), and
    // SetEvent with four callbacks that raise OnPerfect, OnSuccess, OnFailed and OnCancelled
}

void InteractablePickableWithRaycastWrench::Describe(Type<InteractablePickableWithRaycastWrench>& type) {
    type.Base<InteractablePickableWithRaycastBaseClass>();
    type.Field("speed", &InteractablePickableWithRaycastWrench::speed);
    type.Field("score", &InteractablePickableWithRaycastWrench::score);
}

void InteractablePickableWithRaycastWrench::CheckRaycastAndInteract() {
    const RayHit hit = CastDefaultRay();
    const auto target = hit ? hit.bodyObject->Get<TargetInteractPickableMinigame>() : nullptr;
    if (!target || target->typeEnum != typeEnum) return;
    target->Interacted({});
    // TODO(minigames): the mini-game manager's SetSpeed(speed) and SetValueScore(score)
}

}  // namespace pundo
