/*
 * Switches a quest character's talk trigger, hand-over interactions, canvas and map icon, and
 * skips whichever of them the character lacks. ShowAvailable and ShowInProgress drive the canvas
 * and the map icon together so that the two agree, while the other setters change one thing each.
 * No quest state is kept here: callers pass in the id of the step.
 */
#include "game/quests/people/NPCQuestUtility.h"

#include "game/customers/presentation/NPCRigSystem.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/items/interaction/kinds/OnTriggerPayMoney.h"
#include "game/quests/people/QuestMarkers.h"
#include "game/quests/triggers/QuestTriggers.h"

namespace pundo {

void NPCQuestUtility::Describe(Type<NPCQuestUtility>& type) {
    using Self = NPCQuestUtility;
    type.Field("interactionTrigger", &Self::interactionTrigger);
    type.Field("canvas", &Self::canvas);
    type.Field("cameraLookTarget", &Self::cameraLookTarget);
    type.Field("giveItemInteraction", &Self::giveItemInteraction);
    type.Field("payMoneyInteraction", &Self::payMoneyInteraction);
    type.Field("mapIcon", &Self::mapIcon);
    type.Field("npcLookRigScript", &Self::npcLookRigScript);
    type.Operation("SetQuestCanvas", &Self::SetQuestCanvas);
    type.Operation("SetMapIcon", &Self::SetMapIcon);
    type.Operation("SetActiveGiveItemInteraction", &Self::SetActiveGiveItemInteraction);
    type.Operation("SetActivePayMoneyInteraction", &Self::SetActivePayMoneyInteraction);
    type.Operation("SetEmptyInventorySlotRequired", &Self::SetEmptyInventorySlotRequired);
}

void NPCQuestUtility::SetInteractionTrigger(bool active) {
    if (interactionTrigger) interactionTrigger->SetActive(active);
}

void NPCQuestUtility::SetActiveGiveItemInteraction(bool active) {
    if (giveItemInteraction) giveItemInteraction->SetActive(active);
}

void NPCQuestUtility::SetActivePayMoneyInteraction(bool active) {
    if (payMoneyInteraction) payMoneyInteraction->SetActive(active);
}

// The number is stored on the trigger's OnTriggerEnterNPCQuest component, so a trigger without one
// is left unchanged.
void NPCQuestUtility::SetEmptyInventorySlotRequired(int slots) {
    if (!interactionTrigger) return;
    if (const auto talk = interactionTrigger->Get<OnTriggerEnterNPCQuest>()) talk->needEmptyInventorySlot = slots;
}

void NPCQuestUtility::SetQuestCanvas(bool active) {
    if (canvas) canvas->SetActive(active);
}

void NPCQuestUtility::SetMapIconAvailable() {
    if (!mapIcon) return;
    mapIcon->SetActive(true);
    mapIcon->SetQuestAvailable();
}

void NPCQuestUtility::SetMapIconInProgress(const std::string& questID) {
    if (!mapIcon) return;
    mapIcon->SetActive(true);
    // An empty id still switches the icon on, but leaves its marker and the step it follows as
    // they were.
    if (!questID.empty()) mapIcon->SetQuestOnProgress(questID);
}

// The icon hears of the finish by itself.
void NPCQuestUtility::SetMapIconFinished(const std::string& /*questID*/) {
    if (mapIcon) mapIcon->SetActive(true);
}

void NPCQuestUtility::SetMapIconInactive() {
    if (mapIcon) mapIcon->SetActive(false);
}

void NPCQuestUtility::ShowAvailable() {
    SetQuestCanvas(true);
    // SetQuestCanvas only changes whether the canvas is visible, so the marker has to be chosen
    // separately.
    if (canvas) canvas->SetQuestAvailable();
    SetMapIconAvailable();
}

void NPCQuestUtility::ShowInProgress(const std::string& questID) {
    SetQuestCanvas(true);
    // From here on the canvas listens to the quest manager itself, so later progress and the
    // finish reach it without another call.
    if (canvas) canvas->SetQuestOnProgress(questID);
    SetMapIconInProgress(questID);
}

}  // namespace pundo
