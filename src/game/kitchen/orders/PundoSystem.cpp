/*
 * Keeps the open order tickets and the selected one, ages them each frame, and at the change of
 * day swaps leftover order bowls for the Pundo Basi item. A ticket enters through AddOrderTicket;
 * cancelling and serving both leave through CloseTicket, which differs just in the event it
 * raises. At the change of day the list is instead emptied without events. Bowls are then replaced
 * in the hand, the bag and the world, and the game is saved if there were any.
 */
#include "game/kitchen/orders/PundoSystem.h"

#include <ranges>

#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/take_away/CustomerTakeAway.h"
#include "game/events/kinds/HotItemPyromaniacInteract.h"
#include "game/framework/GameManager.h"
#include "game/framework/diagnostics/Velmo.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/bowl/MangkukPundo.h"
#include "game/kitchen/broth/UIBrothEffect.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/products/ProductContainers.h"
#include "game/kitchen/shelves/Refrigerator.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/Ledger.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffWork.h"

namespace pundo {

void PundoSystem::Describe(Type<PundoSystem>& type) {
    type.Field("assemblingSystem", &PundoSystem::assemblingSystem).Required();
    type.Field("assemblingStaffPos", &PundoSystem::assemblingStaffPos);
    type.Field("hotItem", &PundoSystem::hotItem);
    type.Field("fastOrderTime", &PundoSystem::fastOrderTime);
    type.Field("pundoBasiBuildItem", &PundoSystem::_pundoBasiBuildItem);
    type.Field("takeBrothInteraction", &PundoSystem::takeBrothInteraction);
    type.Field("uiEffect", &PundoSystem::uiEffect);
    type.Operation("AddBroth", &PundoSystem::AddBroth);
    type.Operation("TakeBroth", &PundoSystem::TakeBroth);
}

void PundoSystem::OnCreate() {
    SceneInstance::OnCreate();
    GameManager::WaitUntilInitialize({assemblingSystem, &PundoAssemblingSystem::InitializeSystem});
    // BusinessManager is looked up when this lambda runs, not in OnCreate. If none exists at that
    // point, the subscription is skipped.
    const auto followBusiness = [this] {
        if (const auto business = BusinessManager::Existing()) {
            business->OnBusinessOpenStatusChanged.Add(this, &PundoSystem::OnBusinessOpenChanged);
        }
    };
    GameManager::WaitUntilInitialize({this, followBusiness});
}

void PundoSystem::AddRefrigerator(Ref<Refrigerator> fridge) {
    // Adding the same fridge twice leaves one entry.
    if (!Contains(refrigerators, fridge)) refrigerators.push_back(fridge);
}

void PundoSystem::RemoveRefrigerator(Ref<Refrigerator> fridge) {
    std::erase(refrigerators, fridge);
}

void PundoSystem::OnFrame() {
    // A ticket ages just while it is listed. Once closed it keeps its last time, which
    // CheckForFastOrder can still read.
    for (const OrderTicketPtr& ticket : orders) ticket->UpdateElapsedTime();
}

int PundoSystem::MaxIngredientSlot() const {
    return assemblingSystem->MaxPundoBowlIngredientSlot();
}

int PundoSystem::UnlockIngredientCount() const {
    return Count(assemblingSystem->GetUnlockedIngredient());
}

void PundoSystem::AddOrderTicket(Ref<CustomerBaseClass> customer) {
    const auto ticket = std::make_shared<OrderTicket>();
    ticket->customer = customer;
    // A dine-in ticket keeps the default DineIN type. A customer of neither kind is still listed,
    // but with no order set.
    if (const auto guest = ticket->Guest()) ticket->order = guest->CustomerOrder->product;
    if (const auto collector = customer.As<CustomerTakeAway>()) {
        ticket->order = collector->CustomerOrder->product;
        ticket->orderType = RestoOrderType::TakeAway;
    }

    orders.push_back(ticket);
    // Listeners find the ticket already in the list, but if nothing was selected, SelectedOrder is
    // still null while they run.
    onOrderAdded.Raise(ticket);
    if (!SelectedOrder) SelectedOrder = ticket;
    StaffWork::AskCooks();
}

void PundoSystem::RemoveOrderTicket(OrderTicketPtr ticket) {
    CloseTicket(ticket, onOrderRemove);
}

void PundoSystem::FinishOrderTicket(OrderTicketPtr ticket) {
    CloseTicket(ticket, onOrderFinish);
}

// The public callers hold their own copy of the ticket. Passing SelectedOrder or an element of
// orders by reference here would let the lines below change the argument itself.
void PundoSystem::CloseTicket(const OrderTicketPtr& ticket, const Event<OrderTicketPtr>& announcement) {
    // Closing a ticket a second time stops here, so its event is not raised twice.
    if (!RemoveFirst(orders, ticket)) return;
    // Cleared before the event, so that listeners do not find the closed ticket still selected.
    if (SelectedOrder == ticket) SelectedOrder = nullptr;
    announcement.Raise(ticket);
    // The selection moves to the oldest ticket even if another one was selected: with A, B, C
    // listed and B selected, closing C selects A.
    if (HasOrderTicket()) SelectedOrder = orders.front();
}

void PundoSystem::CheckForFastOrder(const OrderTicket& ticket, bool correctOrder) const {
    // The limit itself still counts: with 20 seconds, a ticket of exactly 20 is fast and one of
    // 20.1 is not.
    if (correctOrder && ticket.TicketElapsedTime <= fastOrderTime) {
        Ledger::AddChallenges(BusinessTierObjTypeEnum::CreatePundoFast);
    }
}

OrderTicketPtr PundoSystem::GetOrderTicket(Ref<CustomerBaseClass> customer) const {
    // Compares numbers, not references, and takes the first match. The customer passed in must not
    // be null, as its number is read here.
    const auto found =
        FindIf(orders, [&](const auto& ticket) { return ticket->CustomerNumber() == customer->custNum; });
    return found ? *found : nullptr;
}

std::vector<OrderTicketPtr> PundoSystem::GetCustomerOrder(bool includeSelected) const {
    std::vector<OrderTicketPtr> tickets = orders;
    if (!includeSelected) RemoveFirst(tickets, SelectedOrder);
    return tickets;
}

void PundoSystem::OnDayChange() {
    ResetOrderList();
    assemblingSystem->servingTable->ResetServingTable();
    ChangeToPundoBasi();
}

void PundoSystem::ResetOrderList() {
    // Unlike CloseTicket, this raises neither onOrderRemove nor onOrderFinish for the dropped
    // tickets.
    orders.clear();
    SelectedOrder = nullptr;
}

void PundoSystem::ChangeToPundoBasi() {
    if (!_pundoBasiBuildItem || !_pundoBasiBuildItem->Prefab()) {
        // The flag in the message tells which part is missing: True means the item itself, False
        // means its prefab.
        Velmo::LogError(fmt::format("Cannot change to Pundo Basi because PundoBasi data is null! {} True",
                                    _pundoBasiBuildItem ? "False" : "True"),
                        true);
        return;
    }

    bool replaced = false;
    // An exception in the hand skips the bag, but the bowls in the world are still replaced below.
    try {
        replaced |= ChangeToPundoBasiInInventory(InventoryTypeEnum::Hand);
        replaced |= ChangeToPundoBasiInInventory(InventoryTypeEnum::GlobalBag);
    } catch (const std::exception& error) {
        Velmo::LogError(fmt::format("Change Pundo Basi Error in Inventory: {}", error.what()), true);
    }
    // The |= evaluates its right side each time; a short-circuiting || would skip the world once
    // the inventory had replaced something.
    replaced |= ChangeToPundoBasiInWorld();
    if (replaced) OfflineDataManager::Instance()->SaveAllData();
}

bool PundoSystem::ChangeToPundoBasiInInventory(InventoryTypeEnum inventory) {
    InventoryManager& items = *InventoryManager::Instance();
    // For the bag this is -1, which no slot equals, so bag items are replaced in place.
    const int heldSlot =
        inventory == InventoryTypeEnum::Hand ? PlayerScript::Instance()->pickupScript->CurrSelectedItemIdx() : -1;

    bool replaced = false;
    // A null record ends the walk. A record without ItemData is merely skipped, so an empty slot
    // does not hide the ones after it.
    for (int slot = 0; const ItemDataRuntime* record = items.GetItemRuntime(slot, inventory); ++slot) {
        const Ref<BuildItem> item = record->ItemData;
        if (!item || item == _pundoBasiBuildItem) continue;
        if (item->specialItemSpriteType != SpecialItemSpriteTypeEnum::PundoOrder) continue;

        replaced = true;
        if (slot == heldSlot) {
            // The held bowl is swapped by a routine that may finish later, yet it already counts
            // as replaced.
            StartRoutine(WaitToAddPundoBasiToHand());
        } else {
            items.DestroyItem(slot, inventory);
            items.AddItemToSlot(_pundoBasiBuildItem, nullptr, slot, inventory, ItemSourceChangeEnum::System);
        }
    }
    return replaced;
}

bool PundoSystem::ChangeToPundoBasiInWorld() {
    const Ref<SceneObject> ground = PlacedObjectStorage::ObjectParent();
    if (!ground) return false;

    const auto bowls = ground->GetAllInChildren<MangkukPundo>();
    for (const Ref<MangkukPundo>& bowl : bowls | std::views::reverse) {
        // Despite its name, this is the old bowl. Its replacement takes over position, rotation
        // and parent, so it must be destroyed last.
        const Ref<SceneObject> fresh = bowl->Object();
        Instantiate(_pundoBasiBuildItem->Prefab(), fresh->Position(), fresh->Rotation(), fresh->Parent());
        Destroy(fresh);
    }
    return !bowls.empty();
}

Routine PundoSystem::WaitToAddPundoBasiToHand() {
    // Kept as a local of the routine, so the reference captured below stays valid while it is
    // suspended.
    const Ref<PickupPlaceScript> hands = PlayerScript::Instance()->pickupScript;
    hands->DestroyCurrHeldItem();
    co_await Until([&] { return hands->CanPickupThrowSwitch(); });
    // Should the hand have been filled meanwhile, the bowl drops at the player's feet.
    hands->AddObjectToHand(PlacedObjectStorage::Spawn(*_pundoBasiBuildItem, hands->Position()));
    // Saves again, because the save in ChangeToPundoBasi may have run while the hand was still
    // empty.
    OfflineDataManager::Instance()->SaveAllData();
}

}  // namespace pundo
