/*
 * Creates the item menu from a prefab, opens and collapses it by key, and passes the chosen item
 * to the ObjectPlacer on the same object. The menu is reached through IItemSelectionUI, so any
 * component with that interface can serve. Choices come back from the menu as an index into
 * buildObjectList, which therefore has to keep the order it had when the menu was filled.
 */
#include "game/items/building_kit/ObjectSelector.h"

#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/data/Type.h"
#include "engine/input/Input.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/definitions/ItemRecords.h"
#include "game/items/placement/ObjectPlacer.h"

namespace pundo {

void ObjectSelector::Describe(Type<ObjectSelector>& type) {
    type.Field("buildObjectList", &ObjectSelector::buildObjectList);
    type.Field("BuilderMenuPrefab", &ObjectSelector::BuilderMenuPrefab);
    type.Field("CollapseMenuKey", &ObjectSelector::CollapseMenuKey);
}

void ObjectSelector::OnFirstFrame() {
    if (!BuilderMenuPrefab) return Log::Error("Missing BuilderMenuPrefab, please assign it!");
    if (!buildObjectList) return Log::Error("Missing buildObjectList, please assign it!");
    builderUI = Instantiate(BuilderMenuPrefab)->GetInChildren<IItemSelectionUI>();
    if (!builderUI) {
        return Log::Error(
            "Please make sure that the UI prefab has one script that implements: IItemSlectionUI interface");
    }
    builderUI->Populatemenu(*buildObjectList, this);
    if (!buildObjectList->isValid()) return Log::Error("Please add some some Items to list");
    // The menu highlights its first button when it is filled, so the placer starts with the same
    // item.
    Get<ObjectPlacer>()->SetObjectToPlace(buildObjectList->items.front(), {});
}

void ObjectSelector::OnFrame() {
    if (!isActive) return;
    const Input& input = World<Input>();
    // The key is the placer's own, and only the menu is moved here; Toggle is the call that moves
    // both.
    if (input.Pressed(Get<ObjectPlacer>()->toggleKey)) ShowMenu(!isOpen);
    if (input.Pressed(CollapseMenuKey) && isOpen && builderUI) builderUI->CollapseMenu();
}

void ObjectSelector::ShowMenu(bool open) {
    isOpen = open;
    // Without a menu the open state still changes and OnMenuToggle is still raised.
    builderUI ? builderUI->ToggleMenu(open) : Log::Error("Missing UI for ObjectSelector!");
    OnMenuToggle.Raise(open);
}

void ObjectSelector::Toggle(bool val) {
    Get<ObjectPlacer>()->Toggle(val);
    ShowMenu(val);
}

void ObjectSelector::Enable(bool val) {
    isActive = val;
    // Menu and placer are closed whichever way val goes, so enabling does not open the menu by
    // itself.
    Toggle(false);
    Get<ObjectPlacer>()->Enable(val);
}

void ObjectSelector::UseItem(int index) {
    // A bad index leaves the placer's item as it was and raises no event.
    if (!HasIndex(buildObjectList->items, index)) return Log::Error("No item for index: {}", index);
    Get<ObjectPlacer>()->SetObjectToPlaceAndCreateGhost(buildObjectList->items[index]);
    OnItemSelect.Raise(index);
}

}  // namespace pundo
