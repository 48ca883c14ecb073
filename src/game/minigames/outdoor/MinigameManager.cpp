/*
 * Switches colliders off while an outdoor game is played and on again afterwards, and tells
 * whether a game is open. Each game has its own list of colliders, and one general list is shared
 * by all of them. Availability is worked out from claimed quests at each call, and nothing is
 * stored.
 */
#include "game/minigames/outdoor/MinigameManager.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/quests/core/QuestManager.h"

namespace pundo {

void MinigameObjectDisabler::Describe(Type<MinigameObjectDisabler>& type) {
    type.Field("minigameID", &MinigameObjectDisabler::minigameID);
    type.Field("objectToDisable", &MinigameObjectDisabler::objectToDisable);
}

void MinigameObjectDisabler::Switch(bool on) const {
    // Only the colliders are switched, not the objects that carry them; empty references are
    // passed over.
    for (const Ref<Collider>& collider : objectToDisable) {
        if (collider) collider->SetEnabled(on);
    }
}

void MinigameUnlockCondition::Describe(Type<MinigameUnlockCondition>& type) {
    type.Field("minigameID", &MinigameUnlockCondition::minigameID);
    type.Field("completeQuest", &MinigameUnlockCondition::completeQuest).Names("quest");
}

void MinigameManager::Describe(Type<MinigameManager>& type) {
    type.Field("minigames", &MinigameManager::minigames);
    type.Field("generalInteractions", &MinigameManager::generalInteractions);
    type.Field("unlockCondition", &MinigameManager::unlockCondition);
    type.Operation("DisableGeneralInteraction", &MinigameManager::DisableGeneralInteraction);
    type.Operation("EnableGeneralInteraction", &MinigameManager::EnableGeneralInteraction);
}

const MinigameObjectDisabler* MinigameManager::Find(MinigameID id) const {
    for (const MinigameObjectDisabler& entry : minigames) {
        if (entry.minigameID == id) return &entry;
    }
    return nullptr;
}

void MinigameManager::MinigamePlayed(MinigameID id) {
    // A game without an entry of its own still switches the general interactions.
    if (const auto* entry = Find(id)) entry->Disable();
    DisableGeneralInteraction();
}

// Turns on every collider listed, with no memory of any that were already off before the game.
void MinigameManager::MinigameStopPlayed(MinigameID id) {
    if (const auto* entry = Find(id)) entry->Enable();
    EnableGeneralInteraction();
}

bool MinigameManager::isMinigameAvailable(MinigameID id) const {
    const auto condition =
        std::ranges::find_if(unlockCondition, [&](const auto& each) { return each.minigameID == id; });
    // The instance is checked before the quests are asked about. An entry with an empty quest list
    // passes all_of, so its game is open as soon as a QuestManager exists.
    if (condition == unlockCondition.end() || !QuestManager::HasInstance()) return false;
    return std::ranges::all_of(condition->completeQuest, [](const std::string& quest) {
        return QuestManager::Instance()->IsCompletedQuestClaimed(quest);
    });
}

void MinigameManager::SwitchGeneral(bool on) const {
    for (const Ref<Collider>& collider : generalInteractions) {
        if (collider) collider->SetEnabled(on);
    }
}

}  // namespace pundo
