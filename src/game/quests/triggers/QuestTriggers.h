#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"
#include "game/quests/executions/ItemToAddRemove.h"

namespace pundo {

class NPCQuestScript;

// False, with a notice, when that many more items would not fit into the bag.
bool RequireBagRoom(int items);

// Talking to a quest character.
class OnTriggerEnterNPCQuest : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerEnterNPCQuest>& type);
    void Execute() override;

    int needEmptyInventorySlot = 0;  // asked for once
    Event<> OnInteracted;            // listeners from code hear one talk only

private:
    Ref<NPCQuestScript> questScript;
};

// Something that a quest wants the player to use.
class OnTriggerEnterEventQuest : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerEnterEventQuest>& type);
    void Execute() override;

    Event<> genericEvent;
    int needEmptyInventorySlot = 0;  // bag slots that must be free
};

// The same with a second use, on the secondary click.
class OnTriggerTwoInteraction : public OnTriggerEnterEventQuest {
public:
    static void Describe(Type<OnTriggerTwoInteraction>& type);
    void ExecuteSecondInteraction();

    Event<> secondInteractionEvent;

private:
    std::string sfxIdToPlayOnSecondaryInteract;  // the first use's sound unless set
};

// Puts items into the quest bag.
class OnTriggerGetQuestItem : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerGetQuestItem>& type);
    void Execute() override;

    Event<> OnInteracted;

private:
    std::vector<ItemToAddRemove> itemsToAdd;
};

}  // namespace pundo
