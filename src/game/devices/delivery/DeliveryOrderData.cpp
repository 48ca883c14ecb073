/*
 * Names the fields of the saved orders and adds both order lists to the slot record.
 */
#include "game/devices/delivery/DeliveryOrderData.h"

#include "game/save/records/SlotParts.h"

namespace pundo {

void DeliveryOrderData::Describe(Type<DeliveryOrderData>& type) {
    type.Field("itemID", &DeliveryOrderData::itemID);
    type.Field("mailboxID", &DeliveryOrderData::mailboxID);
    type.Field("itemProperties", &DeliveryOrderData::itemProperties);
    type.Field("deliveryTime", &DeliveryOrderData::deliveryTime);
    type.Field("currentDuration", &DeliveryOrderData::currentDuration);
}

void DeliveriesSaved::Describe(Type<DeliveriesSaved>& type) {
    type.Field("deliveryOrderDataList", &DeliveriesSaved::deliveryOrderDataList);
    type.Field("mailboxOrderDataList", &DeliveriesSaved::mailboxOrderDataList);
}

namespace {

// Adding the part is a side effect of initialising this constant at start-up, which is why nothing
// needs to read its value.
[[maybe_unused]] const bool addedDeliveriesSaved = SlotParts::Add<DeliveriesSaved>();

}  // namespace

}  // namespace pundo
