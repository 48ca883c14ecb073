#pragma once

#include "engine/scene/Component.h"
#include "game/framework/MoneyType.h"
#include "game/items/definitions/BuildItem.h"
#include "game/quests/executions/ItemToAddRemove.h"
#include "game/quests/executions/QuestExecutions.h"

namespace pundo {

class NPCControllerScript;
class OnTriggerGiveItem;
class OnTriggerPayMoney;

// Raises an event.
struct GenericEventExecution : BaseQuestExecution {
    static void Describe(Type<GenericEventExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    Event<> genericEvent;
};

// Runs one list or the other, by whether the step has started. A claimed step has.
struct HaventStartedOrOnGoingExecution : BaseQuestExecution {
    static void Describe(Type<HaventStartedOrOnGoingExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    QuestExecutionList haventStartedExecution;
    QuestExecutionList onGoingExecution;
};

// Runs one list or the other, by whether the step's chain is open to the player: its rank, its day and the steps it
// waits for. A chapter's first step shows its character so only once the business has grown to it.
struct ChainOpenExecution : BaseQuestExecution {
    static void Describe(Type<ChainOpenExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    QuestExecutionList openExecution;
    QuestExecutionList closedExecution;
};

// Gives items, and then takes others.
struct AddRemoveItemExecution : BaseQuestExecution {
    static void Describe(Type<AddRemoveItemExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    std::vector<ItemToAddRemove> itemsToAdd;
    std::vector<ItemToAddRemove> itemsToRemove;
};

// Shows a character and sends it walking.
struct NPCMoveExecution : BaseQuestExecution {
    static void Describe(Type<NPCMoveExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    Ref<NPCControllerScript> npc;
    Ref<SceneObject> moveToTrans;
    bool reactivateInteractionTrigger = true;
    bool reactivateGiveItemInteraction = false;
    bool reactivatePayMoneyInteraction = false;
    bool reactivateLookAtPlayerDetector = false;
    Event<> onNPCArrived;
    QuestExecutionList onNPCArrivedExecution;
};

// Shows a character or an object and puts it in a place. It never moves the player.
struct TeleportGameObjectExecution : BaseQuestExecution {
    static void Describe(Type<TeleportGameObjectExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    Ref<SceneObject> objectTeleported;
    Ref<SceneObject> teleportTo;
    bool activateQuestInteraction = true;
    bool activateGiveItemInteraction = false;
    bool activatePayMoneyInteraction = false;
    bool activateLookAtPlayerDetector = false;
};

// Changes which items a character, or an interaction by itself, takes.
struct GiveItemInteractionChangeExecution : BaseQuestExecution {
    static void Describe(Type<GiveItemInteractionChangeExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    Ref<NPCControllerScript> npcWithGiveItemInteraction;
    Ref<OnTriggerGiveItem> giveItemInteraction;
    bool isSetActiveStateInteractable = false;
    bool newActiveStateInteractableTo = false;  // a character goes by its step instead
    bool changeRequiredItemTypes = false;
    std::vector<ItemBagTypeEnum> requiredItemTypes;
    bool changeRequiredItems = false;
    std::vector<Ref<BuildItem>> requiredItems;
    bool changeRequiredItemProperties = false;  // otherwise any properties will do from now on
    std::vector<std::string> requiredItemProperties;
};

// Changes what a character, or an interaction by itself, charges.
struct PayMoneyInteractionChangeExecution : BaseQuestExecution {
    static void Describe(Type<PayMoneyInteractionChangeExecution>& type);
    void Execute(const QuestExecutionContext& context) const override;

    Ref<NPCControllerScript> npcWithPayMoneyInteraction;
    Ref<OnTriggerPayMoney> payMoneyInteraction;
    bool isSetActiveStateInteractable = false;
    bool newActiveStateInteractableTo = false;  // a character goes by its step instead
    bool changeMoneyValue = false;
    MoneyType type = MoneyType::Lp;
    float valueNeeded = 0;  // an amount of that money
    bool usePercentage = false;
    float valuePercentage = 0;  // 0..1
};

}  // namespace pundo
