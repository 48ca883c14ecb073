/*
 * Ties a set of shelf rows to one piece of furniture with a door. Placing it gives the rows their
 * product type and registers it with the kitchen if it stands inside the area; picking it up
 * undoes the registration and shuts it. The door decides whether the rows or the front collider
 * can be reached, and a separate trigger component raises events as permitted visitors enter and
 * leave. The contents travel as a string that lists the rows by index.
 */
#include "game/kitchen/shelves/Refrigerator.h"

#include <algorithm>
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/shelves/ItemShelfContainer.h"
#include "game/quests/Tutorials.h"
#include "game/staff/StaffWork.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void Refrigerator::Describe(Type<Refrigerator>& type) {
    using Self = Refrigerator;
    type.Base<BaseFurniture>();
    type.Field("productType", &Self::productType);
    type.Field("itemContainer", &Self::itemContainer);
    type.Field("doorAnim", &Self::doorAnim).Required();
    type.Field("openDoorTrigger", &Self::openDoorTrigger).Required();
    type.Field("doorCollider", &Self::doorCollider).Required();
    type.Field("frontCollider", &Self::frontCollider).Required();
    type.Field("staffPos", &Self::staffPos);
    type.Operation("OpenDoor", &Self::OpenDoor);
    type.Operation("CloseDoor", &Self::CloseDoor);
}

void Refrigerator::InitShelf() {
    for (const auto& row : itemContainer) row->allowedItem = productType;
}

void Refrigerator::OnFurniturePlace() {
    // Rows admit products by allowedItem, so it is set before restocking is enabled.
    InitShelf();
    EnableRestockItemInteractions(true);
    IsActive = IsFurnitureInsideArea();
    if (const auto kitchen = PundoSystem::Existing(); kitchen && IsActive) kitchen->AddRefrigerator(this);
    openDoorTrigger->SetActive(true);
    doorCollider->SetEnabled(true);
    StaffWork::AskDrinkStaff();
    Tutorials::Report(Deed::FridgePlaced);
}

void Refrigerator::OnFurniturePickedUp() {
    IsActive = false;
    BaseFurniture::OnFurniturePickedUp();
    OnPickedUp.Raise();
    if (const auto kitchen = PundoSystem::Existing()) kitchen->RemoveRefrigerator(this);
    if (canBePlacedUI) canBePlacedUI->SetActive(false);
    // CloseDoor returns early when the door is already shut, so the restock targets are switched
    // off separately.
    EnableRestockItemInteractions(false);
    openDoorTrigger->SetActive(false);
    doorCollider->SetEnabled(false);
    CloseDoor();
}

bool Refrigerator::CanPickUp() {
    if (reservedStaff) Refuse("staff-drink-is-using-refrigerator");
    return !reservedStaff;
}

std::string Refrigerator::GetItemProperties() const {
    std::vector<std::string> entries;
    for (int index = 0; index < Count(itemContainer); ++index) {
        const ItemShelfContainer& row = *itemContainer[index];
        // Named rows are written even at a count of 0, and unnamed ones are left out. The index is
        // stored so that the rows after a gap return to their own places.
        if (row.content)
            entries.push_back(fmt::format("{}~{}~{}", row.content->itemID, index, row.currentItemAmount()));
    }
    return Join(entries, "|");
}

void Refrigerator::SetItemProperties(const std::string& properties) {
    // Only the part before the first "^" describes rows.
    const std::string rowList = Split(properties, "^").front();
    for (const std::string& entry : Split(rowList, "|")) {
        const std::vector<std::string> fields = Split(entry, "~");
        // Malformed entries, unknown products and indexes out of range are skipped, and the other
        // entries still load. For "drink-qamua~0~5" row 0 is loaded with 5 items; a count that
        // does not parse becomes 0, which leaves the row named but empty.
        if (fields.size() != 3) continue;
        const Ref<BuildItem> product = DataManager::Instance()->GetBuildItemData(fields[0]);
        const int index = ParseInt(fields[1]).value_or(0);
        if (!product || !HasIndex(itemContainer, index)) continue;
        itemContainer[index]->LoadRowContent(product, ParseInt(fields[2]).value_or(0));
    }
}

void Refrigerator::SetDoorOpen(bool open) {
    // The exchange stores the new state and returns the old one. A second visitor who enters
    // therefore does not fire the animation again, and closing a shut door changes nothing.
    if (std::exchange(IsDoorOpen, open) == open) return;
    // The front collider and the rows are switched in opposite directions, so only one of them is
    // open to the player at a time.
    frontCollider->SetEnabled(!open);
    doorAnim->SetTrigger(open ? "open" : "close");
    for (const auto& row : itemContainer) row->DisableRowInteraction(!open);
}

void Refrigerator::EnableRestockItemInteractions(bool enable) {
    for (const auto& row : itemContainer) row->restockInteractions->SetActive(enable);
}

void Refrigerator::EnableShelfStocking(bool enable) {
    for (const auto& row : itemContainer) row->EnableStocking(enable);
}

// SetUsedByStaff also sets stocking on each row, so releasing the rows turns stocking back on even
// if EnableShelfStocking had turned it off.
void Refrigerator::DisableAllRowInteraction(bool disable) {
    for (const auto& row : itemContainer) row->SetUsedByStaff(disable);
}

bool Refrigerator::IsShelfEmpty() const {
    // Rows that only name a product count as empty, and a fridge without rows is empty too.
    return std::ranges::none_of(itemContainer, [](const auto& row) { return row->currentItemAmount() > 0; });
}

Ref<ItemShelfContainer> Refrigerator::GetRowWithItem(const BuildItem& item) const {
    // This may find a row that has run out. If row 0 names the drink with 0 left and row 2 has 4,
    // this returns row 0, while GetRowWithItemWithStock returns row 2.
    const auto* found = FindIf(itemContainer, [&](const auto& row) { return row->Names(item); });
    return found ? *found : nullptr;
}

Ref<ItemShelfContainer> Refrigerator::GetRowWithItemWithStock(const BuildItem& item) const {
    const auto* found =
        FindIf(itemContainer, [&](const auto& row) { return row->Names(item) && row->currentItemAmount() > 0; });
    return found ? *found : nullptr;
}

void RefrigeratorDoorTrigger::Describe(Type<RefrigeratorDoorTrigger>& type) {
    type.Field("allowedType", &RefrigeratorDoorTrigger::allowedType);
    type.Field("onEnterTrigger", &RefrigeratorDoorTrigger::onEnterTrigger);
    type.Field("onExitTrigger", &RefrigeratorDoorTrigger::onExitTrigger);
}

bool RefrigeratorDoorTrigger::IsTriggerAllowed(const Collider& other) const {
    const bool isPlayer = other.HasTag("Player");
    const auto flags = other.Get<EntityEnumFlag>();
    const bool isStaff = flags && flags->Has(EntityEnum::CanOpenDoorStaffOnly);
    switch (allowedType) {
        case TriggerType::None: return true;
        case TriggerType::Player: return isPlayer;
        case TriggerType::Staff: return isStaff && !isPlayer;
        case TriggerType::PlayerAndStaff:
            // A player without flags may pass, but one that has flags needs CanOpenDoor among
            // them. The Player case above ignores flags altogether.
            return isStaff || (isPlayer && (!flags || flags->Has(EntityEnum::CanOpenDoor)));
    }
    return false;
}

void RefrigeratorDoorTrigger::OnTriggerEnter(Collider& other) {
    if (IsTriggerAllowed(other)) onEnterTrigger.Raise();
}

void RefrigeratorDoorTrigger::OnTriggerExit(Collider& other) {
    // The same test applies on the way out, so a visitor who could not raise the enter event
    // cannot raise the exit event.
    if (IsTriggerAllowed(other)) onExitTrigger.Raise();
}

}  // namespace pundo
