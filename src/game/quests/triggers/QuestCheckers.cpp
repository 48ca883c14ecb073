/*
 * Switches scene objects on or off by what the player has already claimed or used. Each component
 * waits until the game or its save is ready before it reads any progress.
 * QuestCompleteGameobjectActivator goes on listening for claims while its condition is unmet; the
 * other two look again only when they are enabled or asked.
 */
#include "game/quests/triggers/QuestCheckers.h"

#include "game/framework/GameManager.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

namespace {

// The quest manager's answer wins when there is one. Otherwise the saved row decides, and a quest
// without a row counts as unclaimed.
bool IsClaimedOrSavedSo(const std::string& id) {
    if (QuestManager::HasInstance()) return Quests::Claimed(id);
    const Quest_Data* row = FindBy(OfflineDataManager::Instance()->questDataList, &Quest_Data::questID, id);
    return row && row->isClaimed;
}

}  // namespace

void QuestDoneChecker::Describe(Type<QuestDoneChecker>& type) {
    using Self = QuestDoneChecker;
    type.Field("questToCheckIsCompleted", &Self::questToCheckIsCompleted).Names("quest");
    type.Field("gameobjectsToActivate", &Self::gameobjectsToActivate);
    type.Field("checkOnStart", &Self::checkOnStart);
    type.Operation("CheckQuestsCompleted", &Self::CheckQuestsCompleted);
}

void QuestDoneChecker::OnFirstFrame() {
    if (checkOnStart) GameManager::WaitUntilInitialize({this, &QuestDoneChecker::CheckQuestsCompleted});
}

void QuestDoneChecker::CheckQuestsCompleted() {
    // An empty quest list passes all_of, so the objects are then shown.
    SetAllActive(gameobjectsToActivate, std::ranges::all_of(questToCheckIsCompleted, Quests::Claimed));
}

void QuestCompleteGameobjectActivator::Describe(Type<QuestCompleteGameobjectActivator>& type) {
    using Self = QuestCompleteGameobjectActivator;
    type.Field("questID", &Self::questID).Names("quest");
    type.Field("objects", &Self::objects);
    type.Field("checkMultipleQuests", &Self::checkMultipleQuests);
    type.Field("checkMultipleUsingAnd", &Self::checkMultipleUsingAnd);
    type.Field("multipleQuestID", &Self::multipleQuestID).Names("quest");
}

void QuestCompleteGameobjectActivator::OnFirstFrame() {
    const Callback<> decide{this, &QuestCompleteGameobjectActivator::Decide};
    // A scene without a game manager cannot wait for its initialization, so there the decision
    // waits for the save alone.
    if (GameManager::HasInstance()) return GameManager::WaitUntilInitialize(decide);
    StartRoutine(WhenSaveLoaded(decide));
}

bool QuestCompleteGameobjectActivator::IsMet() const {
    if (!checkMultipleQuests) return IsClaimedOrSavedSo(questID);
    // With one of two quests claimed, "and" gives false and "or" gives true. With an empty list it
    // is the reverse: "and" gives true, "or" false.
    return checkMultipleUsingAnd ? std::ranges::all_of(multipleQuestID, IsClaimedOrSavedSo)
                                 : std::ranges::any_of(multipleQuestID, IsClaimedOrSavedSo);
}

void QuestCompleteGameobjectActivator::Decide() {
    const bool met = IsMet();
    objects.ActivateDeactivateObjects(met);
    const auto quests = QuestManager::Existing();
    // An already met condition needs no listener. Without a quest manager this first decision
    // stands.
    if (quests && !met) quests->OnQuestClaimed.Add(this, &QuestCompleteGameobjectActivator::OnQuestClaimed);
}

void QuestCompleteGameobjectActivator::OnQuestClaimed() {
    // The event does not say which quest was claimed, so the whole condition is tested again after
    // each claim.
    if (!IsMet()) return;
    objects.ActivateDeactivateObjects(true);
    QuestManager::Instance()->OnQuestClaimed.RemoveOwner(this);
}

void QuestUniqueInteractableChecker::Describe(Type<QuestUniqueInteractableChecker>& type) {
    using Self = QuestUniqueInteractableChecker;
    type.Field("interactableID", &Self::interactableID).Required();
    type.Field("objectsToActivate", &Self::objectsToActivate);
    type.Operation("InteractAndDisableGameobjects", &Self::InteractAndDisableGameobjects);
}

void QuestUniqueInteractableChecker::OnEnable() {
    GameManager::WaitUntilInitialize({this, &QuestUniqueInteractableChecker::ShowUnlessUsed});
}

void QuestUniqueInteractableChecker::ShowUnlessUsed() {
    SetAllActive(objectsToActivate,
                 !Contains(OfflineDataManager::Instance()->uniqueQuestInteractableList, interactableID));
}

void QuestUniqueInteractableChecker::InteractAndDisableGameobjects() {
    SetAllActive(objectsToActivate, false);
    // ShowUnlessUsed looks for this id at later enables, so two interactables sharing an id are
    // used up together.
    OfflineDataManager::Instance()->uniqueQuestInteractableList.push_back(interactableID);
}

}  // namespace pundo
