/*
 * Keeps one order's progress in days, turns it into a save record and back, and finds the crate
 * template for a packing. The ready and arrived flags are not saved, so whoever loads an order
 * works them out from its two day counts.
 */
#include "game/devices/delivery/DeliveryOrder.h"

#include "engine/core/Random.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"

namespace pundo {

std::string DeliveryOrder::GenerateCrateID(const BuildItem& item, int count) {
    const int high = Random::Int(0, 0x10000);
    const int low = Random::Int(0, 0x10000);
    // With the item id chair, random parts 0x2a and 0xbeef and a count of 3, the id is
    // chair_002abeef_3.
    return fmt::format("{}_{:04x}{:04x}_{}", item.itemID, high, low, count);
}

DeliveryOrderPtr DeliveryOrder::FromSave(const DeliveryOrderData& saved, int count) {
    const auto item = DataManager::Instance()->GetBuildItemData(saved.itemID);
    if (!item) return nullptr;
    // The record holds no crate id, so each load gives the order a new one.
    auto order =
        std::make_shared<DeliveryOrder>(item, GenerateCrateID(*item, count), saved.deliveryTime, saved.itemProperties);
    order->currentDuration = saved.currentDuration;
    return order;
}

DeliveryOrder::DeliveryOrder(Ref<BuildItem> item, std::string crateID, int deliveryTime, std::string itemProperties)
    : crateID(std::move(crateID)), item(item), itemProperties(std::move(itemProperties)), deliveryTime(deliveryTime) {}

DeliveryOrderData DeliveryOrder::ToSave(std::string mailboxID) const {
    return {item->itemID, std::move(mailboxID), itemProperties, deliveryTime, currentDuration};
}

void DeliveryOrder::Advance(int days) {
    if (isReady) return;
    // An order of 3 days that stands at 1 is still under way after one more day, as 2 is below 3,
    // and ready after another.
    currentDuration += days;
    isReady = currentDuration >= deliveryTime;
}

void SpecialCrate::Describe(Type<SpecialCrate>& type) {
    type.Field("id", &SpecialCrate::id);
    type.Field("crate", &SpecialCrate::crate).Required();
}

Ref<DeliveryCrate> SpecialCrate::Find(const std::vector<SpecialCrate>& crates, CrateType id) {
    const SpecialCrate* entry = FindBy(crates, &SpecialCrate::id, id);
    return entry ? Made(entry->crate) : nullptr;
}

Ref<DeliveryCrate> SpecialCrate::Made(const TemplateOnDemand& crate) {
    const Ref<SceneObject> root = crate.Get();
    return root ? root->Get<DeliveryCrate>() : nullptr;
}

}  // namespace pundo
