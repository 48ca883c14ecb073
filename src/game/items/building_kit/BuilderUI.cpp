/*
 * Fills a grid with one button per buildable item and shows, hides or collapses it through
 * animator flags. A click goes to the ObjectSelector by the item's index, and the clicked button
 * then takes over the highlight. Populatemenu stores the selector that clicks and collapse events
 * use, so it has to run before the menu is toggled or collapsed.
 */
#include "game/items/building_kit/BuilderUI.h"

#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/layout/Grid.h"
#include "engine/ui/widgets/Button.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/definitions/ItemRecords.h"

namespace pundo {

void BuilderObjectUI::Describe(Type<BuilderObjectUI>& type) {
    using Self = BuilderObjectUI;
    type.Field("btn", &Self::btn).Required();
    type.Field("selectColor", &Self::selectColor);
    type.Field("notSelectColor", &Self::notSelectColor);
    type.Field("itemName", &Self::itemName).Required();
    type.Field("itemImage", &Self::itemImage).Required();
    type.Field("borderImg", &Self::borderImg).Required();
}

void BuilderObjectUI::SetUp(const BuildItem& item) {
    itemName->SetText(item.itemID);
    itemImage->SetSprite(item.ItemSprite());
    // Rows come from a pool, so a highlight left from earlier use is cleared here.
    Select(false);
}

void BuilderObjectUI::Select(bool selected) {
    borderImg->SetColor(selected ? selectColor : notSelectColor);
}

void BuilderUI::Describe(Type<BuilderUI>& type) {
    using Self = BuilderUI;
    type.Field("ButtonsParent", &Self::ButtonsParent).Required();
    type.Field("objPrefab", &Self::objPrefab).Required();
    type.Field("CollapseMenuButtonText", &Self::CollapseMenuButtonText).Required();
    type.Field("collapseAfterSelect", &Self::collapseAfterSelect);
    type.Field("columns", &Self::columns);
    type.Operation("CollapseMenu", [](Self& menu) { menu.CollapseMenu(); });
}

// Hides the menu by alpha and input rather than by deactivating its object. Without the pointer
// setting, an invisible menu could still catch clicks.
void BuilderUI::SetUsable(bool usable) {
    const auto group = Get<UiGroup>();
    group->SetInteractable(usable);
    group->SetBlocksPointer(usable);
    group->SetAlpha(usable ? 1 : 0);
}

void BuilderUI::ToggleMenu(bool val) {
    Get<Animator>()->SetBool("isOpen", val);
    SetUsable(val);
    // Opening and closing both clear the collapsed state, so the menu opens in full. The event
    // still gets true on closing, because a closed menu is out of the way just like a collapsed
    // one.
    SetIsCollapsed(false, !val);
}

// The two values differ only when the menu closes: val is then false, for the animator and the
// label, while listeners are told true.
void BuilderUI::SetIsCollapsed(bool val, bool callbackEventValue) {
    isMenuCollapsed = val;
    Get<Animator>()->SetBool("isCollapsed", val);
    CollapseMenuButtonText->SetText(val ? ">>" : "<<");
    selector->OnMenuCollapse.Raise(callbackEventValue);
}

void BuilderUI::Populatemenu(const BuildItemContainer& container, Ref<ObjectSelector> owner) {
    selector = owner;
    SetUpGrid();
    buttons.Show(Count(container.items), objPrefab, ButtonsParent, [&](int index, BuilderObjectUI& row) {
        const Ref<BuilderObjectUI> button = &row;
        button->SetUp(*container.items[index]);
        // A reused row may still have the handler of an earlier fill, and without this one click
        // would use two items.
        button->btn->onClick.RemoveOwner(this);
        button->btn->onClick.Add(this, [this, button, index] {
            selector->UseItem(index);
            SetSelectedItem(button, true);
        });
        // Marks the first item without collapsing the menu, as nobody has clicked. ObjectSelector
        // gives the placer the same first item.
        if (index == 0) SetSelectedItem(button, false);
    });
}

void BuilderUI::SetSelectedItem(Ref<BuilderObjectUI> button, bool canCollapse) {
    // There is no earlier selection on the first call.
    if (selectedObject) selectedObject->Select(false);
    selectedObject = button;
    button->Select(true);
    if (collapseAfterSelect && canCollapse) CollapseMenu();
}

void BuilderUI::SetUpGrid() {
    const auto grid = ButtonsParent->Get<Grid>();
    const float room = Get<Rect>()->Width() - grid->Padding().left - grid->Padding().right;
    grid->SetColumns(columns);
    // A width of 540 with 20 of padding on both sides leaves 500; five columns get 100 each, and a
    // gap of 10 makes the cell 90. Needs at least one column.
    grid->SetCellSize(Vec2(room / static_cast<float>(columns) - grid->Gap().x));
}

}  // namespace pundo
