/*
 * Tracks which goods the player has not seen and passes that up from the good to its tab and to
 * the store's button. A notifier compares its ID with the saved list and raises an event when it
 * is new or has just been seen; the tab counts its new goods from these events. The product list
 * subscribes the tabs first, then runs the checks, then sets the button's mark from the tabs'
 * flags. Opening a tab runs the way back and saves the IDs as seen.
 */
#include "game/rewards/exclusive/NewItemNotifier.h"

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/framework/WhenSaveLoaded.h"
#include "game/rewards/exclusive/ExclusiveStoreUIScript.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {

void NewItemNotifier::Describe(Type<NewItemNotifier>& type) {
    using Self = NewItemNotifier;
    type.Field("notifyID", &Self::notifyID).Required();
    type.Field("parentObject", &Self::parentObject);
    type.Field("redNotif", &Self::redNotif);
    type.Field("showRedNotif", &Self::showRedNotif);
    type.Field("OnSetAsNewItem", &Self::OnSetAsNewItem);
    type.Field("OnSetToDefault", &Self::OnSetToDefault);
}

void NewItemNotifier::OnEnable() {
    StartRoutine(WhenSaveLoaded({this, &NewItemNotifier::CheckForIndicatorState}));
}

// A good that is already seen raises no event here, so its tab's count does not change. A new one
// raises OnSetAsNewItem on every check, even if it was counted before.
void NewItemNotifier::CheckForIndicatorState() {
    // The good's own switch: a good in a closed store is still new.
    if (parentObject && !parentObject->IsActiveSelf()) return;
    if (Contains(OfflineDataManager::Instance()->genericSavedStringList, notifyID)) {
        isNewItem = false;
        SetActiveRedNotif(false);
        return;
    }
    isNewItem = true;
    OnSetAsNewItem.Raise(this);
    SetActiveRedNotif(isNewItem);
}

void NewItemNotifier::SetActiveRedNotif(bool on) {
    if (showRedNotif && redNotif) redNotif->SetActive(on);
}

// Turns a new good into a seen one and saves that at once. The isNewItem test means a repeated
// call neither lists the ID again nor raises the event again.
void NewItemNotifier::SetToDefaultItem() {
    // A good that is not active has not been in view, so it stays new until its page is shown.
    if (!Object()->IsActive()) return;
    if (isNewItem) {
        isNewItem = false;
        const auto save = OfflineDataManager::Instance();
        save->genericSavedStringList.push_back(notifyID);
        save->SaveAllData({.gather = false});
        OnSetToDefault.Raise(this);
    }
    SetActiveRedNotif(isNewItem);
}

void ExclusiveStoreTab::Describe(Type<ExclusiveStoreTab>& type) {
    using Self = ExclusiveStoreTab;
    type.Field("tabIndex", &Self::tabIndex);
    type.Field("tabIndicator", &Self::tabIndicator);
    type.Field("itemsIndicator", &Self::itemsIndicator);
    type.Field("autoSetItemToDefault", &Self::autoSetItemToDefault);
}

// Call this once per tab, before the first check, or the events that fill the count are missed.
// The handlers hold the tab's address, so the list that holds the tabs must not grow or move them
// afterwards.
void ExclusiveStoreTab::InitializeTab(Ref<Component> owner) {
    for (const Ref<NewItemNotifier>& notifier : itemsIndicator) {
        if (!notifier) continue;
        notifier->OnSetAsNewItem.Add(owner, [this](Ref<NewItemNotifier> each) { AddNewItemCounter(each); });
        notifier->OnSetToDefault.Add(owner, [this](Ref<NewItemNotifier> each) { RemoveNewItemCounter(each); });
    }
}

void ExclusiveStoreTab::CheckAllIndicatorState() {
    for (const Ref<NewItemNotifier>& notifier : itemsIndicator) {
        if (notifier) notifier->CheckForIndicatorState();
    }
    // Needed even after the notifiers have reported: with no new good no event comes, and the mark
    // would keep its old state.
    CheckForNewItems();
}

void ExclusiveStoreTab::CheckForNewItems() {
    HasNewItem = ActiveItemCount() > 0;
    if (tabIndicator) tabIndicator->SetActive(HasNewItem);
}

void ExclusiveStoreTab::AddNewItemCounter(Ref<NewItemNotifier> notifier) {
    // The same notifier may report from OnEnable and again from a full check. Without this test
    // one good would count twice, and the count would no longer be that of the goods.
    if (!Contains(_activeIndicator, notifier)) _activeIndicator.push_back(notifier);
    CheckForNewItems();
}

void ExclusiveStoreTab::RemoveNewItemCounter(Ref<NewItemNotifier> notifier) {
    std::erase(_activeIndicator, notifier);
    CheckForNewItems();
}

void ExclusiveStoreTab::DeactivateIndicator() {
    // A tab that does not clear itself keeps its goods new when opened and just refreshes its
    // mark.
    if (!autoSetItemToDefault) return CheckForNewItems();
    if (tabIndicator) tabIndicator->SetActive(false);
    HasNewItem = false;
    // Each good that becomes seen makes the tab recount through RemoveNewItemCounter, which can
    // light the mark again in between. With three new goods in view the count runs 2, 1, 0, and
    // the last one puts it out. The loop walks itemsIndicator, so erasing from _activeIndicator
    // does not disturb it.
    for (const Ref<NewItemNotifier>& notifier : itemsIndicator) {
        if (notifier) notifier->SetToDefaultItem();
    }
}

void ExclusiveStoreProductList::Describe(Type<ExclusiveStoreProductList>& type) {
    using Self = ExclusiveStoreProductList;
    type.Field("shopIndicatorButton", &Self::shopIndicatorButton);
    type.Field("exclusiveStoreTab", &Self::exclusiveStoreTab);
}

void ExclusiveStoreProductList::OnCreate() {
    StartRoutine(WhenSaveLoaded({this, &ExclusiveStoreProductList::InitialCheckAllProductTab}));
}

void ExclusiveStoreProductList::InitialCheckAllProductTab() {
    // Subscribing has to come before the check below, which raises the events.
    for (ExclusiveStoreTab& tab : exclusiveStoreTab) tab.InitializeTab(this);
    CheckForNewItemInStore();
    // The goods lie on the store's closed screen, which wakes only when opened: what was bought counts from the start.
    for (const ExclusiveStoreTab& tab : exclusiveStoreTab) {
        for (const Ref<NewItemNotifier>& notifier : tab.itemsIndicator) {
            if (!notifier) continue;
            // The good is looked up among the notifier's parents, so one without a notifier in a
            // tab's list is not restored here.
            if (const auto good = notifier->GetInParents<ExclusiveUnlockUIScript>()) good->ShowSavedState();
        }
    }
}

void ExclusiveStoreProductList::CheckForNewItemInStore() {
    for (ExclusiveStoreTab& tab : exclusiveStoreTab) tab.CheckAllIndicatorState();
    UpdateIndicatorState();
}

bool ExclusiveStoreProductList::IsNewIndicatorActive() const {
    return std::ranges::any_of(exclusiveStoreTab, [](const ExclusiveStoreTab& tab) { return tab.HasNewItem; });
}

// Reads the tabs' HasNewItem flags as they stand, so call it after the tabs have been updated.
void ExclusiveStoreProductList::UpdateIndicatorState() {
    if (shopIndicatorButton) shopIndicatorButton->SetActive(IsNewIndicatorActive());
}

// The pointer leads into the list itself and may be null; don't keep it past a change to the list.
ExclusiveStoreTab* ExclusiveStoreProductList::GetTab(int index) {
    return FindBy(exclusiveStoreTab, &ExclusiveStoreTab::tabIndex, index);
}

}  // namespace pundo
