/*
 * Tracks which decorations lie in the volume over a table and announces arrivals and departures to
 * the table. The trigger callbacks add and remove them, while a decoration that is picked up or
 * disabled removes itself through the container it remembers. Listeners run before the list
 * changes, so the counts they read exclude an arriving decoration and include a leaving one.
 */
#include "game/customers/dining/TableDecor.h"

#include "engine/core/Lists.h"
#include "engine/physics/Collider.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"

namespace pundo {

void TableDecor::Describe(Type<TableDecor>& type) {
    type.Field("comfortPoint", &TableDecor::comfortPoint);
}

// A volume hears nothing of a collider that is picked up or destroyed, so the decoration tells it.
void TableDecor::OnCreate() {
    Get<PickablesScript>()->onItemPickedUp.Add(this, &TableDecor::LeaveTable);
}

void TableDecor::LeaveTable() {
    if (standsOn && !standsOn->IsDoomed()) standsOn->RemoveDecor(this);
}

const std::string& TableDecor::ItemID() const {
    return PickablesScript::ItemOf(Object())->itemID;
}

void TableDecorContainer::Describe(Type<TableDecorContainer>& type) {
    type.Register();
}

float TableDecorContainer::GetComfortPoint() const {
    float points = 0;
    for (const Ref<TableDecor>& decor : tableDecor) {
        if (GetDecorCountOnTable(decor->ItemID()) == 1) points += decor->comfortPoint;
    }
    return points;
}

int TableDecorContainer::GetDecorCountOnTable(std::string_view itemID) const {
    return static_cast<int>(
        std::ranges::count_if(tableDecor, [&](const Ref<TableDecor>& decor) { return decor->ItemID() == itemID; }));
}

void TableDecorContainer::OnTriggerEnter(Collider& other) {
    const Ref<TableDecor> decor = other.Get<TableDecor>();
    if (!decor || other.Object()->Layer() != ItemLayers::kPickable || Contains(tableDecor, decor)) return;
    // Leaving the former container first lets its table take off the points before the new one
    // adds them.
    decor->LeaveTable();
    onDecorationAdded.Raise(decor);
    tableDecor.push_back(decor);
    decor->standsOn = this;
}

void TableDecorContainer::OnTriggerExit(Collider& other) {
    if (const Ref<TableDecor> decor = other.Get<TableDecor>()) RemoveDecor(decor);
}

void TableDecorContainer::RemoveDecor(Ref<TableDecor> decor) {
    // A decoration keeps its pointer to the container after removal, so it can be reported again,
    // for instance by pickup and then by trigger exit. This check keeps the event from being
    // raised twice.
    if (!Contains(tableDecor, decor)) return;
    onDecorationRemoved.Raise(decor);
    RemoveFirst(tableDecor, decor);
}

}  // namespace pundo
