/*
 * Takes wanted items that enter a trigger volume, counts them by kind, and raises an event once
 * the count of each kind is reached. An accepted item is counted, checked against the goal,
 * destroyed and saved, in that order. On load the saved counts are put back and the same check
 * runs, but it raises a separate event, so listeners can tell a restored goal from one just
 * reached.
 */
#include "game/items/breakables/GenericThrowableSystem.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void GenericThrowableRequiredItem::Describe(Type<GenericThrowableRequiredItem>& type) {
    type.Field("requiredItem", &GenericThrowableRequiredItem::requiredItem).Names("item");
    type.Field("requiredAmount", &GenericThrowableRequiredItem::requiredAmount);
}

void GenericThrowableSystem::Describe(Type<GenericThrowableSystem>& type) {
    using Self = GenericThrowableSystem;
    type.Field("throwableID", &Self::throwableID).Required();
    type.Field("requiredItems", &Self::requiredItems);
    type.Field("popupNotRequiredItem", &Self::popupNotRequiredItem).Names("text");
    type.Field("OnThrownComplete", &Self::OnThrownComplete);
    type.Field("OnLoadedThrownComplete", &Self::OnLoadedThrownComplete);
}

void GenericThrowableSystem::OnFirstFrame() {
    GameManager::WaitUntilInitialize({this, &GenericThrowableSystem::Init});
}

void GenericThrowableSystem::Init() {
    const std::optional<std::vector<int>> counts =
        OfflineDataManager::Instance()->LoadGenericThrowableSystem(throwableID);
    // With no record the counts start from zero and the check is skipped, so neither event is
    // raised.
    if (!counts) {
        for (GenericThrowableRequiredItem& wanted : requiredItems) wanted.thrownAmount = 0;
        return;
    }
    // Saved counts are matched to the items by position, not by id, so reordering requiredItems
    // would give old counts to other items. The smaller length keeps the index inside both lists
    // when items were added or removed since the save.
    for (int i = 0; i < std::min(Count(*counts), Count(requiredItems)); ++i)
        requiredItems[i].thrownAmount = (*counts)[i];
    CheckRequiredItems(true);
}

void GenericThrowableSystem::CheckRequiredItems(bool isCallOnLoad) {
    // Going over the amount still counts as met: with 2 required, a third piece gives 3 >= 2.
    const auto isMet = [](const auto& wanted) { return wanted.thrownAmount >= wanted.requiredAmount; };
    if (std::ranges::all_of(requiredItems, isMet)) (isCallOnLoad ? OnLoadedThrownComplete : OnThrownComplete).Raise();
}

void GenericThrowableSystem::OnTriggerEnter(Collider& other) {
    const auto pickable = PickablesScript::FreeOn(*other.Object());
    // What must never be destroyed is not taken either, wanted or not.
    if (!pickable || pickable->itemToPlace->isNotDestroyable) return;
    // The match is by item id, and an item that is not in the list stays in the world untouched.
    auto* wanted = FindBy(requiredItems, &GenericThrowableRequiredItem::requiredItem, pickable->itemToPlace->itemID);
    if (!wanted) {
        if (!popupNotRequiredItem.empty()) Refuse(popupNotRequiredItem, {.silent = true});
        return;
    }
    // The count has to rise before the check, or the last piece needed would not complete the
    // goal.
    ++wanted->thrownAmount;
    CheckRequiredItems(false);
    // The particle is spawned through the pickable, so this comes before its object is destroyed.
    pickable->SpawnDestroyParticle(false, true);
    Destroy(pickable->Object());
    SaveCounts();
}

void GenericThrowableSystem::SaveCounts() const {
    std::vector<int> counts;
    // Counts are written in the order of requiredItems, which is the order Init reads them back
    // in.
    for (const GenericThrowableRequiredItem& wanted : requiredItems) counts.push_back(wanted.thrownAmount);
    const auto save = OfflineDataManager::Instance();
    save->SaveGenericThrowableSystem(throwableID, std::move(counts));
    save->MarkSaveIsRequired();
}

}  // namespace pundo
