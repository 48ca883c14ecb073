/*
 * Connects a tool's ray to the playroom mini-games and brings their results back as events of the
 * target. The tool looks for a target of its own type and calls Interacted, which hands the shared
 * PlayroomMiniGameManager the type, maximum score and callbacks. The tool then adds its own speed
 * and score to that same manager.
 */
#include "game/player/tools/simple/MinigameWrench.h"

#include "engine/physics/Physics.h"
#include "game/minigames/playroom/BaseMiniGame.h"

namespace pundo {

namespace {

constexpr int kDefaultMaxScore = 100;

}  // namespace

void TargetInteractPickableMinigame::Describe(Type<TargetInteractPickableMinigame>& type) {
    using Self = TargetInteractPickableMinigame;
    type.Base<TargetInteractablePickableBaseClass>();
    type.Field("miniGameType", &Self::miniGameType);
    type.Field("maxScore", &Self::maxScore);
    type.Field("OnPerfect", &Self::OnPerfect);
    type.Field("OnSuccess", &Self::OnSuccess);
    type.Field("OnFailed", &Self::OnFailed);
    type.Field("OnCancelled", &Self::OnCancelled);
}

void TargetInteractPickableMinigame::Interacted(const ToolStroke&) {
    // A maximum of zero or less becomes 100 at the first use, and stays so on this target.
    if (maxScore <= 0) maxScore = kDefaultMaxScore;
    SetOutline(false);
    const auto games = PlayroomMiniGameManager::Instance();
    games->SetType(miniGameType);
    games->Call();
    games->SetMaxScore(maxScore);
    // Each result is forwarded to this target's own event, so listeners attach to the target and
    // need not know the manager.
    games->SetEvent({this, [this] { OnPerfect.Raise(); }}, {this, [this] { OnSuccess.Raise(); }},
                    {this, [this] { OnFailed.Raise(); }}, {this, [this] { OnCancelled.Raise(); }});
    games->SetWrenchEnvironment(*this);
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
    // An empty stroke will do, as the target does not read it.
    target->Interacted({});
    const auto games = PlayroomMiniGameManager::Instance();
    // Pace and score belong to the tool, so the same target can play differently with another
    // wrench.
    games->SetSpeed(speed);
    games->SetValueScore(score);
}

}  // namespace pundo
