/*
 * Holds the concrete actions that a quest step can run from its data: raising an event, choosing
 * between two further lists, moving items, staging characters and objects, and changing what an
 * interaction asks for. For each kind, Describe binds the keys of the data to fields, and Execute
 * acts on what those fields point to or goes through a manager. The choosing kinds and the walk
 * pass their nested lists back to Executes with the same context, so choices can sit inside
 * choices. Execute is const, so a kind keeps no record of having run and acts again in full on the
 * next call.
 */
#include "game/quests/executions/ExecutionKinds.h"

#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/items/interaction/kinds/OnTriggerPayMoney.h"
#include "game/player/PlayerScript.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/core/QuestNPCHolder.h"
#include "game/quests/people/NPCControllerScript.h"
#include "game/quests/people/NPCQuestScript.h"
#include "game/quests/people/NPCQuestUtility.h"

namespace pundo {

void GenericEventExecution::Describe(Type<GenericEventExecution>& type) {
    using Self = GenericEventExecution;
    type.Base<BaseQuestExecution>();
    type.Field("genericEvent", &Self::genericEvent);
}

void GenericEventExecution::Execute(const QuestExecutionContext&) const {
    genericEvent.Raise();
}

void HaventStartedOrOnGoingExecution::Describe(Type<HaventStartedOrOnGoingExecution>& type) {
    using Self = HaventStartedOrOnGoingExecution;
    type.Base<BaseQuestExecution>();
    type.Field("haventStartedExecution", &Self::haventStartedExecution);
    type.Field("onGoingExecution", &Self::onGoingExecution);
}

void HaventStartedOrOnGoingExecution::Execute(const QuestExecutionContext& context) const {
    // The question is asked once, when this runs: if something in the chosen list starts the step,
    // the other list still does not run. Both branches are lists of one type, so the conditional
    // refers to one of them and copies neither.
    Executes(QuestManager::Instance()->IsQuestStarted(context.questID) ? onGoingExecution : haventStartedExecution,
             context);
}

void ChainOpenExecution::Describe(Type<ChainOpenExecution>& type) {
    using Self = ChainOpenExecution;
    type.Base<BaseQuestExecution>();
    type.Field("openExecution", &Self::openExecution);
    type.Field("closedExecution", &Self::closedExecution);
}

void ChainOpenExecution::Execute(const QuestExecutionContext& context) const {
    const auto chain = QuestManager::Instance()->GetQuestChain(context.questID);
    // A step without a chain counts as closed, and the null test has to come first because the
    // call after it needs a chain. Nothing here waits for the chain to open; the choice stands
    // until this is executed again.
    Executes(chain && chain->IsFirstQuestAvailable() ? openExecution : closedExecution, context);
}

void AddRemoveItemExecution::Describe(Type<AddRemoveItemExecution>& type) {
    using Self = AddRemoveItemExecution;
    type.Base<BaseQuestExecution>();
    type.Field("itemsToAdd", &Self::itemsToAdd);
    type.Field("itemsToRemove", &Self::itemsToRemove);
}

void AddRemoveItemExecution::Execute(const QuestExecutionContext&) const {
    // Items about to be taken still fill their places while the new ones arrive, so the additions
    // cannot count on room that the removals will free.
    for (const ItemToAddRemove& item : itemsToAdd) item.Add();
    for (const ItemToAddRemove& item : itemsToRemove) item.Remove();
}

void NPCMoveExecution::Describe(Type<NPCMoveExecution>& type) {
    using Self = NPCMoveExecution;
    type.Base<BaseQuestExecution>();
    // Required, like the target below, because Execute uses both without a null check.
    type.Field("npc", &Self::npc).Required();
    type.Field("moveToTrans", &Self::moveToTrans).Required();
    type.Field("reactivateInteractionTrigger", &Self::reactivateInteractionTrigger);
    type.Field("reactivateGiveItemInteraction", &Self::reactivateGiveItemInteraction);
    type.Field("reactivatePayMoneyInteraction", &Self::reactivatePayMoneyInteraction);
    type.Field("reactivateLookAtPlayerDetector", &Self::reactivateLookAtPlayerDetector);
    type.Field("onNPCArrived", &Self::onNPCArrived);
    type.Field("onNPCArrivedExecution", &Self::onNPCArrivedExecution);
}

void NPCMoveExecution::Execute(const QuestExecutionContext& context) const {
    // This runs on arrival, after Execute may have returned, so it holds its own copies of the
    // event, the list and the context. The context came in by reference; capturing that reference
    // could leave the arrival list reading an object that is gone. The list holds shared pointers,
    // so copying it also keeps the nested executions alive.
    const auto arrive = [arrived = onNPCArrived, executions = onNPCArrivedExecution, context] {
        arrived.Raise();
        Executes(executions, context);
    };
    npc->SetActive(true);
    // The four flags are matched by position, not by name. All are bools, so swapping two of them
    // would still compile and would switch on the wrong interaction.
    npc->MoveToTarget(moveToTrans,
                      {reactivateInteractionTrigger, reactivateGiveItemInteraction, reactivatePayMoneyInteraction,
                       reactivateLookAtPlayerDetector},
                      {npc, arrive});
}

void TeleportGameObjectExecution::Describe(Type<TeleportGameObjectExecution>& type) {
    using Self = TeleportGameObjectExecution;
    type.Base<BaseQuestExecution>();
    type.Field("objectTeleported", &Self::objectTeleported).Required();
    type.Field("teleportTo", &Self::teleportTo).Required();
    type.Field("activateQuestInteraction", &Self::activateQuestInteraction);
    type.Field("activateGiveItemInteraction", &Self::activateGiveItemInteraction);
    type.Field("activatePayMoneyInteraction", &Self::activatePayMoneyInteraction);
    type.Field("activateLookAtPlayerDetector", &Self::activateLookAtPlayerDetector);
}

void TeleportGameObjectExecution::Execute(const QuestExecutionContext&) const {
    objectTeleported->SetActive(true);
    // A character goes through its controller, which also takes the four flags. For a plain object
    // the flags have no effect, and it takes both position and rotation from the target. The
    // player matches neither branch, so it is set active and stays where it is.
    if (const auto npc = objectTeleported->Get<NPCControllerScript>()) {
        npc->TeleportNPC(teleportTo, {activateQuestInteraction, activateGiveItemInteraction,
                                      activatePayMoneyInteraction, activateLookAtPlayerDetector});
    } else if (!objectTeleported->Get<PlayerScript>()) {
        objectTeleported->SetPose(teleportTo->Position(), teleportTo->Rotation());
    }
}

void GiveItemInteractionChangeExecution::Describe(Type<GiveItemInteractionChangeExecution>& type) {
    using Self = GiveItemInteractionChangeExecution;
    type.Base<BaseQuestExecution>();
    // Neither this nor the next field is required: Execute does nothing if it ends up without an
    // interaction.
    type.Field("npcWithGiveItemInteraction", &Self::npcWithGiveItemInteraction);
    type.Field("giveItemInteraction", &Self::giveItemInteraction);
    type.Field("isSetActiveStateInteractable", &Self::isSetActiveStateInteractable);
    type.Field("newActiveStateInteractableTo", &Self::newActiveStateInteractableTo);
    type.Field("changeRequiredItemTypes", &Self::changeRequiredItemTypes);
    type.Field("requiredItemTypes", &Self::requiredItemTypes);
    type.Field("changeRequiredItems", &Self::changeRequiredItems);
    type.Field("requiredItems", &Self::requiredItems);
    type.Field("changeRequiredItemProperties", &Self::changeRequiredItemProperties);
    type.Field("requiredItemProperties", &Self::requiredItemProperties);
}

void GiveItemInteractionChangeExecution::Execute(const QuestExecutionContext&) const {
    const Ref<NPCControllerScript> npc = npcWithGiveItemInteraction;
    const Ref<OnTriggerGiveItem> own = npc ? npc->questUtility->giveItemInteraction : nullptr;
    // The character's own interaction wins, and the separate one serves when there is no character
    // or the character has none. With both given and present, the separate one is left untouched.
    const Ref<OnTriggerGiveItem> interaction = own ? own : giveItemInteraction;
    if (!interaction) return;

    if (isSetActiveStateInteractable) {
        // The choice depends on whether a character is given, not on which interaction was found.
        // With a character, newActiveStateInteractableTo is not read at all.
        npc ? npc->questScript->RefreshCurrOngoingQuestGiveItem()
            : interaction->SetActive(newActiveStateInteractableTo);
    }
    if (changeRequiredItemTypes) interaction->requiredItemTypes = requiredItemTypes;
    if (changeRequiredItems) interaction->requiredItems = requiredItems;
    // Unlike the two lists above, this one is written on every run. If an earlier execution asked
    // for one property and this one leaves the flag off, the list becomes empty, even if only the
    // item types were meant to change.
    interaction->requiredItemProperties =
        changeRequiredItemProperties ? requiredItemProperties : std::vector<std::string>();
}

void PayMoneyInteractionChangeExecution::Describe(Type<PayMoneyInteractionChangeExecution>& type) {
    using Self = PayMoneyInteractionChangeExecution;
    type.Base<BaseQuestExecution>();
    type.Field("npcWithPayMoneyInteraction", &Self::npcWithPayMoneyInteraction);
    type.Field("payMoneyInteraction", &Self::payMoneyInteraction);
    type.Field("isSetActiveStateInteractable", &Self::isSetActiveStateInteractable);
    type.Field("newActiveStateInteractableTo", &Self::newActiveStateInteractableTo);
    type.Field("changeMoneyValue", &Self::changeMoneyValue);
    type.Field("type", &Self::type);
    type.Field("valueNeeded", &Self::valueNeeded);
    type.Field("usePercentage", &Self::usePercentage);
    type.Field("valuePercentage", &Self::valuePercentage);
}

void PayMoneyInteractionChangeExecution::Execute(const QuestExecutionContext&) const {
    const Ref<NPCControllerScript> npc = npcWithPayMoneyInteraction;
    const Ref<OnTriggerPayMoney> own = npc ? npc->questUtility->payMoneyInteraction : nullptr;
    const Ref<OnTriggerPayMoney> interaction = own ? own : payMoneyInteraction;
    if (!interaction) return;

    if (isSetActiveStateInteractable) {
        npc ? npc->questScript->RefreshCurrOngoingQuestPayMoney()
            : interaction->SetActive(newActiveStateInteractableTo);
    }
    // Past this point all four payment fields are replaced together, so data that changes one must
    // give the others too. Setting only valueNeeded to 50 also puts the type back to Lp, turns the
    // percentage off and sets its value to 0, the defaults of this struct.
    if (!changeMoneyValue) return;
    interaction->type = type;
    interaction->isPercentage = usePercentage;
    interaction->payNeeded = valueNeeded;
    interaction->payPercentage = valuePercentage;
}

}  // namespace pundo
