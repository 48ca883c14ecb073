/*
 * Takes orders, counts their days and turns finished ones into crates or bare items in the world.
 * A new order joins the list; each day start adds progress, and CheckForReadyDeliveryOrder then
 * marks the ready ones as arrived and spawns their goods after a short delay. The flag isReady
 * means that the time is up, and isArrived that the goods have been dealt with, which keeps them
 * from being spawned twice. An order leaves the list when its crate or picked-up item hands back
 * the crate id. Saving writes the whole list, arrived orders included.
 */
#include "game/devices/delivery/DeliverySystem.h"

#include "engine/core/Random.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/devices/delivery/DeliveryOrderData.h"
#include "game/devices/delivery/MailboxSystem.h"
#include "game/framework/GameManager.h"
#include "game/framework/utility/GenericAreaBoundaryScript.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/IItemProperties.h"
#include "game/items/world/PickablesScript.h"
#include "game/kitchen/station/IngredientStock.h"
#include "game/quests/Quests.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/staff/StaffWork.h"

namespace pundo {
namespace {

constexpr float kArrivalDelay = 0.25f;  // seconds

// Gives the first match, or null. The caller gets its own shared pointer, so the order outlives
// its removal from the list.
template <class Test>
DeliveryOrderPtr FindOrder(const std::vector<DeliveryOrderPtr>& orders, Test test) {
    const auto* found = FindIf(orders, [&](const DeliveryOrderPtr& order) { return test(*order); });
    return found ? *found : nullptr;
}

bool IsStockCrate(const DeliveryOrder& order) {
    return order.spawnedCrate && order.item->itemBagType == ItemBagTypeEnum::StockItem;
}

// The loot-box crate is only for goods that a load puts back.
CrateType PackingOnArrival(const BuildItem& item) {
    // Loading passes the packing unchanged, so goods that arrive here in a normal crate are looked
    // up under the loot-box packing when a load spawns them.
    return item.deliveryCrateType == CrateType::LootBoxCrate ? CrateType::NormalCrate : item.deliveryCrateType;
}

}  // namespace

void DeliverySystem::Describe(Type<DeliverySystem>& type) {
    using Self = DeliverySystem;
    type.Field("progressPerDay", &Self::progressPerDay);
    type.Field("crates", &Self::crates);
    type.Field("specialCrates", &Self::specialCrates);
    type.Field("cratesSpawnPosList", &Self::cratesSpawnPosList);
    type.Field("tutorialCrateSpawnPos", &Self::tutorialCrateSpawnPos);
    type.Field("lootCrateSpawnPos", &Self::lootCrateSpawnPos);
    type.Field("onOrderPickUp", &Self::onOrderPickUp);
    type.Field("onOrderArrived", &Self::onOrderArrived);
    type.Field("onOrderDelivery", &Self::onOrderDelivery);
}

void DeliverySystem::OnCreate() {
    SceneInstance::OnCreate();
    GameManager::WaitUntilInitialize({this, &DeliverySystem::Initialize});
}

void DeliverySystem::Initialize() {
    if (const auto clock = DayNightManager::Existing())
        clock->OnDayStartEvent.Add(this, &DeliverySystem::UpdateDeliveryStatus);
    CheckForSpecialCrateSpawn();
    isInitialize = true;
}

void DeliverySystem::WaitUntilInitialize(Callback<> callback) {
    const auto system = Instance();
    system->StartRoutine(system->CallWhenInitialized(std::move(callback)));
}

// The callback is taken by value because it must outlive the caller while the coroutine waits.
Routine DeliverySystem::CallWhenInitialized(Callback<> callback) {
    co_await Until([&] { return isInitialize; });
    callback();
}

DeliveryOrderPtr DeliverySystem::MakeOrder(Ref<BuildItem> item, int duration, std::string itemProperties) const {
    return std::make_shared<DeliveryOrder>(item, DeliveryOrder::GenerateCrateID(*item, Count(orders)), duration,
                                           std::move(itemProperties));
}

void DeliverySystem::AddItemOnDelivery(Ref<BuildItem> item, int duration, std::string itemProperties,
                                       Ref<SceneObject> fixSpawnpos) {
    const DeliveryOrderPtr order = MakeOrder(item, duration, std::move(itemProperties));
    order->fixSpawnPos = fixSpawnpos;
    orders.push_back(order);
    // Listeners hear of the new order before it can arrive. With 2 days to go and 1 day of
    // progress each morning, it stands at 1 after the first and arrives at 2; with 0 days it goes
    // straight on to the check.
    onOrderDelivery.Raise(*order);
    if (duration > 0) return;
    order->isReady = true;
    CheckForReadyDeliveryOrder();
}

void DeliverySystem::AddItemOnDelivery(const std::string& itemID, int duration, std::string itemProperties,
                                       Ref<SceneObject> fixSpawnpos) {
    if (const auto item = DataManager::Instance()->GetBuildItemData(itemID)) {
        AddItemOnDelivery(item, duration, std::move(itemProperties), fixSpawnpos);
    }
}

void DeliverySystem::RemoveItemOnDelivery(const std::string& crateID) {
    const auto order = FindOrder(orders, [&](const DeliveryOrder& order) { return order.crateID == crateID; });
    // The event is raised only if the order was still listed, so a repeated call with the same id
    // does nothing.
    if (order && RemoveFirst(orders, order)) onOrderPickUp.Raise(*order);
}

void DeliverySystem::RemoveOrderOf(Ref<PickablesScript> pickable) {
    const auto order = FindOrder(orders, [&](const DeliveryOrder& order) { return order.spawnedPickable == pickable; });
    // An order without a bare item has an empty spawnedPickable and would match an empty argument,
    // hence the test of pickable.
    if (pickable && order) RemoveItemOnDelivery(order->crateID);
}

void DeliverySystem::SpawnDeliveryCrate(Ref<BuildItem> item, const std::string& itemProperties, bool addToMailbox) {
    const auto mailboxes = addToMailbox ? MailboxSystem::Existing() : nullptr;
    // If the mailbox refuses the item, the order made for it is dropped and AddItemOnDelivery
    // makes a fresh one with a new id.
    if (mailboxes && mailboxes->AddItemToMailbox(MakeOrder(item, 0, itemProperties), MailboxSystem::MAILBOX_ID)) return;
    AddItemOnDelivery(item, 0, itemProperties);
}

void DeliverySystem::SpawnLootCrateItem(const std::string& itemID) {
    for (const DeliveryOrderPtr& order : std::vector(orders)) {
        if (order->isReady || order->item->itemID != itemID) continue;
        // Adding the full delivery time finishes an order from any progress: 1 of 3 days becomes
        // 4, which is past 3.
        order->Advance(order->deliveryTime);
        // Without this mark the next check would deliver the same goods again, to the usual area.
        order->isArrived = true;
        SpawnItemWithoutCrate(*order, lootCrateSpawnPos->GetRandomPosWithinBoundary());
    }
}

void DeliverySystem::AdoptOrder(DeliveryOrderPtr order, Ref<DeliveryCrate> crateTemplate, Vec3 position) {
    crateTemplate ? SpawnCrate(*order, crateTemplate, position) : SpawnItemWithoutCrate(*order, position);
    order->isReady = order->isArrived = true;
    orders.push_back(std::move(order));
    if (GameManager::Instance()->isFinishLoading) StaffWork::AskRestocker();
}

void DeliverySystem::AddDeliveryProgress(int value) {
    for (const DeliveryOrderPtr& order : orders) order->Advance(value);
}

void DeliverySystem::DecreaseDeliveryDuration(int value) {
    AddDeliveryProgress(value);
    CheckForReadyDeliveryOrder();
}

void DeliverySystem::CheckForReadyDeliveryOrder() {
    // A listener may change the list.
    for (const DeliveryOrderPtr& order : std::vector(orders)) {
        if (!order->isReady || order->isArrived) continue;
        // Set before the delay, so a second check within that quarter of a second does not
        // schedule the goods twice.
        order->isArrived = true;
        // The callback holds the order itself, which stays alive even if it leaves the list
        // meanwhile. Listeners of onOrderArrived are called before the goods exist, so they find
        // spawnedCrate and spawnedPickable still empty.
        Delay(kArrivalDelay, [this, order] { SpawnGoods(*order, PackingOnArrival(*order->item)); });
        onOrderArrived.Raise(*order);
    }
}

// Orders packed in a special crate do not wait out their days: those listed at start-up are
// finished at once.
void DeliverySystem::CheckForSpecialCrateSpawn() {
    for (const DeliveryOrderPtr& order : orders) {
        if (order->item->deliveryCrateType == CrateType::SpecialCrate) order->Advance(order->deliveryTime);
    }
    CheckForReadyDeliveryOrder();
}

void DeliverySystem::SpawnGoods(DeliveryOrder& order, CrateType packing) {
    const Vec3 position = SpawnPosition(order);
    if (packing == CrateType::NonCrate) {
        SpawnItemWithoutCrate(order, position);
    } else if (packing == CrateType::NormalCrate) {
        SpawnCrate(order, SpecialCrate::Made(Random::Pick(crates)), position);
    } else if (const auto special = SpecialCrate::Find(specialCrates, packing)) {
        SpawnCrate(order, special, position);
    }
    if (GameManager::Instance()->isFinishLoading) StaffWork::AskRestocker();
}

Vec3 DeliverySystem::SpawnPosition(const DeliveryOrder& order) const {
    // A fixed place wins over the tutorial area, and that over a random delivery area. The fixed
    // place is not saved, so after a load the order falls back to an area.
    if (order.fixSpawnPos) return order.fixSpawnPos->Position();
    return (Quests::InTutorial() ? tutorialCrateSpawnPos : CratesSpawnPos())->GetRandomPosWithinBoundary();
}

void DeliverySystem::SpawnCrate(DeliveryOrder& order, Ref<DeliveryCrate> crateTemplate, Vec3 position) {
    order.spawnedCrate = Instantiate(crateTemplate, position, kNoRotation);
    order.spawnedCrate->InitCrate(order.crateID, order.item, order.itemProperties);
}

// The item stays out of the placed-object store: until it is picked up, its order is what saves it.
void DeliverySystem::SpawnItemWithoutCrate(DeliveryOrder& order, Vec3 position) {
    const auto goods = Instantiate(order.item->Prefab(), position, kNoRotation);
    if (!order.itemProperties.empty()) ItemPropertiesUtility::Write(goods, order.itemProperties);
    const auto pickable = goods->Get<PickablesScript>();
    if (!pickable) return;
    order.spawnedPickable = pickable;
    pickable->SetIsPlaced(false);
    // The id is copied because the order is known here by reference and may be gone when the item
    // is picked up.
    pickable->onItemPickedUp.Add(
        this, [this, pickable, crateID = order.crateID] { OnItemWithoutCrateInteract(pickable, crateID); });
}

void DeliverySystem::OnItemWithoutCrateInteract(Ref<PickablesScript> pickable, const std::string& crateID) {
    // The id refers into the callback that RemoveOwner drops, so it has to be used first.
    // Afterwards the item can be picked up again without reaching this system.
    RemoveItemOnDelivery(crateID);
    pickable->onItemPickedUp.RemoveOwner(this);
}

// An order made ready by AddDeliveryProgress but not yet checked is in neither this count nor that
// of ItemReadyToPickup.
int DeliverySystem::ItemOnDelivery() const {
    return static_cast<int>(std::ranges::count(orders, false, &DeliveryOrder::isReady));
}

int DeliverySystem::ItemReadyToPickup() const {
    return static_cast<int>(std::ranges::count(orders, true, &DeliveryOrder::isArrived));
}

Ref<GenericAreaBoundaryScript> DeliverySystem::CratesSpawnPos() const {
    return Random::Pick(cratesSpawnPosList);
}

DeliveryOrderPtr DeliverySystem::GetAnySpawnedStockCrate() const {
    return FindOrder(orders, IsStockCrate);
}

DeliveryOrderPtr DeliverySystem::GetSpawnStockCrate(const std::vector<Ref<BuildItem>>& ingredientsList) const {
    return FindOrder(orders, [&](const DeliveryOrder& order) {
        // The ingredient on the item's prefab is compared with the list, not the item itself.
        const auto stock = IsStockCrate(order) ? order.item->Prefab()->Get<IngredientStock>() : nullptr;
        return stock && Contains(ingredientsList, stock->ingredient);
    });
}

Ref<DeliveryCrate> DeliverySystem::GetCrateContainingItem(const std::vector<Ref<BuildItem>>& itemToSearch) const {
    const auto order = FindOrder(
        orders, [&](const DeliveryOrder& order) { return order.spawnedCrate && Contains(itemToSearch, order.item); });
    return order ? order->spawnedCrate : nullptr;
}

bool DeliverySystem::ContainOrder(Ref<BuildItem> item) const {
    return ContainOrder(std::vector{item});
}

bool DeliverySystem::ContainOrder(const std::string& itemID) const {
    return ContainOrder(std::vector{itemID});
}

// Orders still under way and those already arrived both count.
bool DeliverySystem::ContainOrder(const std::vector<Ref<BuildItem>>& items) const {
    return std::ranges::any_of(orders, [&](const DeliveryOrderPtr& order) { return Contains(items, order->item); });
}

bool DeliverySystem::ContainOrder(const std::vector<std::string>& itemIDs) const {
    return std::ranges::any_of(orders,
                               [&](const DeliveryOrderPtr& order) { return Contains(itemIDs, order->item->itemID); });
}

std::vector<DeliveryOrderData> DeliverySystem::SaveItemOnDelivery() const {
    std::vector<DeliveryOrderData> saveData;
    for (const DeliveryOrderPtr& order : orders) saveData.push_back(order->ToSave());
    return saveData;
}

void DeliverySystem::LoadItemOnDelivery(const std::vector<DeliveryOrderData>& saveData) {
    orders.clear();
    const auto mailboxes = MailboxSystem::Existing();
    for (const DeliveryOrderData& saved : saveData) {
        const DeliveryOrderPtr order = DeliveryOrder::FromSave(saved, Count(orders));
        if (!order) continue;
        // The flags are worked out from the days: 3 of 3 has arrived, while 1 of 3 rejoins the
        // list and waits.
        if (order->currentDuration >= order->deliveryTime) {
            order->isReady = order->isArrived = true;
            // An order that the mailbox accepts is left off this list; otherwise its goods appear
            // at once, with no delay and no onOrderArrived.
            if (mailboxes && mailboxes->AddItemToMailbox(order, MailboxSystem::MAILBOX_ID)) continue;
            SpawnGoods(*order, order->item->deliveryCrateType);
        }
        orders.push_back(order);
    }
}

namespace {

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "deliveries",
    .load =
        [](OfflineDataManager& save) {
            if (const auto deliveries = DeliverySystem::Existing())
                deliveries->LoadItemOnDelivery(save.Part<DeliveriesSaved>().deliveryOrderDataList);
        },
    .gather =
        [](OfflineDataManager& save) {
            // Without a delivery system the record keeps the list it had.
            if (auto deliveries = DeliverySystem::Existing())
                save.Part<DeliveriesSaved>().deliveryOrderDataList = deliveries->SaveItemOnDelivery();
        },
});

}  // namespace

}  // namespace pundo
