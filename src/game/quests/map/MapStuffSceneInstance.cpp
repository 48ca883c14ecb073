/*
 * Runs two separate channels of guidance, quests and tutorials, through one set of helpers, so
 * that both behave alike. Activating a channel notes the point's object as the one to follow,
 * styles the indicator from the point and switches it on; from then on OnFrame moves the indicator
 * to that object. Deactivating switches the indicator off and forgets the object. The indicators
 * may be absent and are checked, while the path agents are required fields and are used unchecked.
 */
#include "game/quests/map/MapStuffSceneInstance.h"

#include "game/combat/EnemyBossHealthDisplay.h"
#include "game/framework/GameInputManager.h"
#include "game/quests/map/MapMarkerPathAgentScript.h"
#include "game/quests/map/MapMarkerScript.h"
#include "game/quests/map/OnScreenIndicator.h"
#include "game/quests/map/QuestMarkableScript.h"
#include "game/ui/hud/GameHud.h"

namespace pundo {
namespace {

// Colour and offset are read once, here, so a later change to the point shows only when it is
// activated again; the position alone is followed.
void Activate(Ref<OnScreenIndicator> indicator, Ref<SceneObject>& followed, QuestMarkableScript& point) {
    if (!indicator) return;
    followed = point.Object();
    // Moved before it is switched on, so that it does not first appear at its previous target.
    indicator->Object()->SetPosition(point.Position());
    indicator->SetTargetColor(point.OnScreenIndicatorColor());
    indicator->offsetPos = point.onScreenIndicatorOffsetPos;
    indicator->SetActive(true);
}

// Forgets the object even without an indicator, so Follow has nothing left to act on.
void Deactivate(Ref<OnScreenIndicator> indicator, Ref<SceneObject>& followed) {
    if (indicator) indicator->SetActive(false);
    followed = nullptr;
}

void Follow(Ref<OnScreenIndicator> indicator, Ref<SceneObject> followed) {
    // The bare position is enough, as the indicator adds offsetPos itself when it works out its
    // target.
    if (indicator && followed) indicator->Object()->SetPosition(followed->Position());
}

}  // namespace

void MapStuffSceneInstance::Describe(Type<MapStuffSceneInstance>& type) {
    using Self = MapStuffSceneInstance;
    type.Field("mapMarker", &Self::mapMarker).Required();
    type.Field("mapMarkerTutorial", &Self::mapMarkerTutorial).Required();
    type.Field("markerAgent", &Self::markerAgent).Required();
    type.Field("markerAgentTutorial", &Self::markerAgentTutorial).Required();
    type.Field("onScreenIndicatorTarget", &Self::onScreenIndicatorTarget);
    type.Field("onScreenIndicatorTargetTutorial", &Self::onScreenIndicatorTargetTutorial);
}

// Both channels start switched off, whatever state the scene gives the indicators.
void MapStuffSceneInstance::OnCreate() {
    SceneInstance::OnCreate();
    DeactivateOnScreenIndicatorTarget();
    DeactivateOnScreenIndicatorTargetTutorial();
}

void MapStuffSceneInstance::OnFrame() {
    Follow(onScreenIndicatorTarget, onScreenIndicatorMarkableTarget);
    Follow(onScreenIndicatorTargetTutorial, onScreenIndicatorTutorialMarkableTarget);
}

void MapStuffSceneInstance::ActivateOnScreenIndicatorTarget(QuestMarkableScript& point) {
    Activate(onScreenIndicatorTarget, onScreenIndicatorMarkableTarget, point);
}

void MapStuffSceneInstance::DeactivateOnScreenIndicatorTarget() {
    Deactivate(onScreenIndicatorTarget, onScreenIndicatorMarkableTarget);
}

void MapStuffSceneInstance::ActivateOnScreenIndicatorTargetTutorial(QuestMarkableScript& point) {
    Activate(onScreenIndicatorTargetTutorial, onScreenIndicatorTutorialMarkableTarget, point);
}

void MapStuffSceneInstance::DeactivateOnScreenIndicatorTargetTutorial() {
    Deactivate(onScreenIndicatorTargetTutorial, onScreenIndicatorTutorialMarkableTarget);
}

// Asked anew by each indicator on every late frame, so no one has to announce the end of a
// cutscene or a fight. A missing input manager, HUD or boss panel counts as no reason to hold
// back.
bool MapStuffSceneInstance::IsGuideHeldBack() {
    if (const auto input = GameInputManager::Existing(); input && input->IsInCutscene()) return true;
    const auto hud = GameHud::Existing();
    if (!hud || !hud->bossHealthHUD) return false;
    const auto panel = hud->bossHealthHUD->Get<EnemyBossHealthDisplay>();
    return panel && panel->IsShown();
}

void MapStuffSceneInstance::StopQuestGuidance() {
    markerAgent->StopShowingDirection();
    DeactivateOnScreenIndicatorTarget();
}

void MapStuffSceneInstance::StopTutorialGuidance() {
    markerAgentTutorial->StopShowingDirection();
    DeactivateOnScreenIndicatorTargetTutorial();
}

}  // namespace pundo
