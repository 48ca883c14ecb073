/*
 * Runs the quest side of the player's interactions. Each Execute lets the base class do its part
 * first, then talks to a character, raises an event or hands out items. Where bag slots are asked
 * for, RequireBagRoom can stop the effect, though not the base class's part.
 */
#include "game/quests/triggers/QuestTriggers.h"

#include "game/framework/audio/AudioManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

// Zero or less asks for nothing and passes without a look at the inventory. On false the notice
// has been requested already, so callers just stop.
bool RequireBagRoom(int items) {
    if (items <= 0 || !InventoryManager::Instance()->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, items))
        return true;
    Refuse("popup-inventory-full");
    return false;
}

void OnTriggerEnterNPCQuest::Describe(Type<OnTriggerEnterNPCQuest>& type) {
    using Self = OnTriggerEnterNPCQuest;
    type.Base<TriggerEventBaseClass>();
    type.Field("questScript", &Self::questScript);
    type.Field("needEmptyInventorySlot", &Self::needEmptyInventorySlot);
    type.Field("OnInteracted", &Self::OnInteracted);
}

void OnTriggerEnterNPCQuest::Execute() {
    TriggerEventBaseClass::Execute();
    if (!questScript || !RequireBagRoom(needEmptyInventorySlot)) return;
    // Cleared only after the check has passed: a refused talk asks for the room again, later talks
    // do not.
    needEmptyInventorySlot = 0;
    questScript->InteractQuestNPC();
    OnInteracted.Raise();
    OnInteracted.RemoveAll();
}

void OnTriggerEnterEventQuest::Describe(Type<OnTriggerEnterEventQuest>& type) {
    using Self = OnTriggerEnterEventQuest;
    type.Base<TriggerEventBaseClass>();
    type.Field("genericEvent", &Self::genericEvent);
    type.Field("needEmptyInventorySlot", &Self::needEmptyInventorySlot);
}

void OnTriggerEnterEventQuest::Execute() {
    TriggerEventBaseClass::Execute();
    // The hand test comes first, so when it blocks the use, no bag notice appears.
    if (!DisableInteractEmptyHand() && RequireBagRoom(needEmptyInventorySlot)) genericEvent.Raise();
}

void OnTriggerTwoInteraction::Describe(Type<OnTriggerTwoInteraction>& type) {
    using Self = OnTriggerTwoInteraction;
    type.Base<OnTriggerEnterEventQuest>();
    type.Field("sfxIdToPlayOnSecondaryInteract", &Self::sfxIdToPlayOnSecondaryInteract).Names("sound");
    type.Field("secondInteractionEvent", &Self::secondInteractionEvent);
}

// Does not go through Execute, so it makes its own hand test and plays its own sound. The sound
// comes before the bag check and is heard even when the bag then refuses.
void OnTriggerTwoInteraction::ExecuteSecondInteraction() {
    if (DisableInteractEmptyHand()) return Refuse(needEmptyHandPopUpStringID);
    const std::string& sound =
        sfxIdToPlayOnSecondaryInteract.empty() ? sfxIdToPlayOnInteract : sfxIdToPlayOnSecondaryInteract;
    if (!sound.empty()) PlaySFX(sound);
    if (RequireBagRoom(needEmptyInventorySlot)) secondInteractionEvent.Raise();
}

void OnTriggerGetQuestItem::Describe(Type<OnTriggerGetQuestItem>& type) {
    using Self = OnTriggerGetQuestItem;
    type.Base<TriggerEventBaseClass>();
    type.Field("itemsToAdd", &Self::itemsToAdd);
    type.Field("OnInteracted", &Self::OnInteracted);
}

void OnTriggerGetQuestItem::Execute() {
    TriggerEventBaseClass::Execute();
    for (const ItemToAddRemove& item : itemsToAdd) item.AddTo(InventoryTypeEnum::QuestBag);
    OnInteracted.Raise();
}

}  // namespace pundo
