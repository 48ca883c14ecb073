/*
 * Puts finished bowls on free spots, closes their tickets and tracks them until they are taken.
 * _mangkukPosData is the shared state: it has a key for each registered spot, and a null value
 * means the spot is free. InitializeServingTable must come first, since without registered spots
 * ServePundo fails. A bowl leaves when the player picks it up, staff take it or the table is
 * reset. If a bowl is destroyed while its customer still waits to be served, the dish is ordered
 * again.
 */
#include "game/kitchen/orders/ServingTable.h"

#include <algorithm>

#include "engine/data/Type.h"
#include "engine/physics/RigidBody.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/ItemLayers.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingPos.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/staff/StaffWork.h"

namespace pundo {

namespace {

// Asks for the components that ServePundo uses without further checks. Testing the prefab means a
// refusal leaves no object behind.
bool IsBowl(Ref<SceneObject> prefab) {
    return prefab && prefab->Get<PickablesScript>() && prefab->Get<RigidBody>() && prefab->Get<MangkukPundo>();
}

Ref<CustomerPundo> CustomerOf(Ref<SceneObject> bowl) {
    return bowl ? bowl->Get<MangkukPundo>()->OrderingCustomer : nullptr;
}

int OrderDeskTier() {
    return BusinessUpgradeManager::Instance()->GetFeatureCurrTier(BusinessFeatureIDEnum::MejaPesan);
}

}  // namespace

void ServingTableTier::Describe(Type<ServingTableTier>& type) {
    type.Field("mangkukPos", &ServingTableTier::mangkukPos);
}

void ServingTable::Describe(Type<ServingTable>& type) {
    type.Field("tableTier", &ServingTable::tableTier);
    type.Field("staffPos", &ServingTable::staffPos);
    type.Field("readySign", &ServingTable::readySign);
}

void ServingTable::ShowReadySign() {
    if (readySign) readySign->SetActive(HasReadyOrder());
}

void ServingTable::InitializeServingTable() {
    ResetAllPos();
    tier = OrderDeskTier();
    // Tiers add up: at tier 2 the spots of tiers 0, 1 and 2 are registered.
    for (int reached = 0; reached <= tier; ++reached) RegisterMangkukPos(reached);
    if (const auto upgrades = BusinessUpgradeManager::Existing()) {
        upgrades->OnFeatureUpgraded.Add(this, &ServingTable::UpgradeServingTable);
    }
}

void ServingTable::UpgradeServingTable(BusinessFeatureIDEnum feature) {
    if (feature == BusinessFeatureIDEnum::MejaPesan) SycnToUgpradeManager();
}

void ServingTable::SycnToUgpradeManager() {
    tier = OrderDeskTier();
    // Registers just the new tier. Doing the earlier ones again would mark their occupied spots as
    // free, so tiers are expected to rise one at a time.
    RegisterMangkukPos(tier);
}

void ServingTable::ResetAllPos() {
    for (const ServingTableTier& entry : tableTier) {
        for (const Ref<ServingPos>& spot : entry.mangkukPos) spot->orderCanvas->HideCanvas(true);
    }
}

void ServingTable::RegisterMangkukPos(int tierIndex) {
    // A tier of -1, or one past the end of the list, adds no spots.
    if (!HasIndex(tableTier, tierIndex)) return;
    for (const Ref<ServingPos>& spot : tableTier[tierIndex].mangkukPos) {
        spot->SetActive(true);
        spot->orderCanvas->HideCanvas(true);
        _mangkukPosData[spot] = nullptr;
    }
}

void ServingTable::ResetServingTable() {
    ResetAllPos();
    // The spot is emptied before Destroy, so that the bowl's OnDestroyed handler no longer counts
    // it when it updates the ready sign.
    for (auto& [spot, bowl] : _mangkukPosData) Destroy(std::exchange(bowl, nullptr));
    ShowReadySign();
}

bool ServingTable::ServePundo(Ref<BuildItem> dish, const std::string& property, OrderTicketPtr ticket,
                              bool ignoreProperty) {
    const Ref<ServingPos> spot = GetAvailablePos();
    if (!spot || !IsBowl(dish->Prefab())) return false;

    const Ref<SceneObject> object = Instantiate(dish->Prefab(), spot->Object());
    const auto bowl = object->Get<MangkukPundo>();
    StandOnSpot(spot, object->Get<PickablesScript>(), bowl);
    bowl->IgnoreVisualProperty(ignoreProperty);
    bowl->SetItemProperties(property);
    bowl->AddBroth(false);

    if (ticket) {
        bowl->SetOrderingCustomer(ticket->customer);
        const Ref<CustomerPundo> guest = bowl->OrderingCustomer;
        PundoSystem::Instance()->FinishOrderTicket(ticket);
        // The shared pointer keeps the ticket alive after it has left the list, with its elapsed
        // time as it was when it closed.
        PundoSystem::Instance()->CheckForFastOrder(*ticket, guest && guest->CustomerOrder->product == dish);
        // Without a dine-in guest the bowl stands there with no number.
        if (guest) spot->orderCanvas->ShowCanvas(guest->custNum);
    }
    // Until here the spot still counts as free, also for listeners to onOrderFinish. It must be
    // filled before the sign and the servers are told.
    _mangkukPosData[spot] = object;
    ShowReadySign();
    StaffWork::AskServers();
    return true;
}

void ServingTable::StandOnSpot(Ref<ServingPos> spot, Ref<PickablesScript> item, Ref<MangkukPundo> bowl) {
    item->Object()->SetLocalPosition(Vec3(0));
    // A kinematic body is not moved by forces or gravity, so the bowl stays where it was put.
    item->Get<RigidBody>()->SetKinematic(true);
    item->CompletePlacement();
    item->onItemPickedUp.Add(this, [this, spot, item] { OnPickedUp(spot, item); });
    // This handler outlasts the pick-up, as RemoveFromServingTable clears just onItemPickedUp. A
    // bowl destroyed after leaving the table can therefore still be ordered again.
    item->OnDestroyed.Add(this, [this, bowl] {
        CreateNewOrder(bowl);
        ShowReadySign();
    });
}

void ServingTable::OnPickedUp(Ref<ServingPos> spot, Ref<PickablesScript> item) {
    RemoveFromServingTable(spot, *item);
    StaffWork::BowlTakenByPlayer();
}

void ServingTable::RemoveFromServingTable(Ref<ServingPos> spot, PickablesScript& item) {
    spot->orderCanvas->HideCanvas(false);
    // The spot must be registered, as at() throws for an unknown key.
    _mangkukPosData.at(spot) = nullptr;
    // Otherwise a later pick-up of the same bowl would empty this spot again, though another bowl
    // may stand there by then.
    item.onItemPickedUp.RemoveAll();
    ShowReadySign();
}

void ServingTable::CreateNewOrder(Ref<MangkukPundo> bowl) {
    const Ref<CustomerPundo> guest = bowl ? bowl->OrderingCustomer : nullptr;
    if (guest && guest->IsWaitingToBeServed()) PundoSystem::Instance()->AddOrderTicket(guest);
}

void ServingTable::StaffTakeOrder(Ref<SceneObject> bowl) {
    const auto* place = FindIf(_mangkukPosData, [&](const auto& entry) { return entry.second == bowl; });
    // The check for a null bowl matters: null would match the first free spot.
    if (!bowl || !place) return;
    RemoveFromServingTable(place->first, *bowl->Get<PickablesScript>());
    // The spot has been freed already, so the sign is right when OnDestroyed fires.
    Destroy(bowl);
    StaffWork::AskCooks();
}

void ServingTable::SetUseByStaff(bool useByStaff) {
    for (const auto& [spot, bowl] : _mangkukPosData) {
        // A call with true needs a later one with false, or the bowls stay off the pickable layer.
        if (bowl) bowl->SetLayer(useByStaff ? ItemLayers::kDefault : ItemLayers::kPickable);
    }
}

// Counts any bowl on the table, while GetReadyOrders leaves out those without a guest or whose
// guest is walking back. With three bowls and one such guest, this gives 3 and the list holds 2.
int ServingTable::ReadyOrderCount() const {
    const auto holdsBowl = [](const auto& entry) { return static_cast<bool>(entry.second); };
    return static_cast<int>(std::ranges::count_if(_mangkukPosData, holdsBowl));
}

Ref<ServingPos> ServingTable::GetAvailablePos() const {
    const auto* place = FindIf(_mangkukPosData, [](const auto& entry) { return !entry.second; });
    return place ? place->first : nullptr;
}

std::vector<Ref<SceneObject>> ServingTable::GetReadyOrders() const {
    std::vector<Ref<SceneObject>> ready;
    for (const auto& [spot, bowl] : _mangkukPosData) {
        const Ref<CustomerPundo> guest = CustomerOf(bowl);
        if (guest && !guest->IsWalkingBack()) ready.push_back(bowl);
    }
    return ready;
}

Ref<SceneObject> ServingTable::GetReadyOrder() const {
    const auto ready = GetReadyOrders();
    return ready.empty() ? nullptr : ready.front();
}

std::vector<Ref<SceneObject>> ServingTable::GetCustomerOrder(bool sortByCustomerNumber, int count) const {
    auto ready = GetReadyOrders();
    if (sortByCustomerNumber) {
        // GetReadyOrders has dropped bowls without a customer, so the dereference holds. Equal
        // numbers keep their table order.
        std::ranges::stable_sort(ready, {}, [](const Ref<SceneObject>& bowl) { return CustomerOf(bowl)->custNum; });
    }
    // With 3 bowls ready, a count of 5 gives 3, 2 gives 2 and -1 gives none.
    ready.resize(Clamp(count, 0, Count(ready)));
    return ready;
}

}  // namespace pundo
