#include "game/devices/delivery/DeliveryOrderData.h"

namespace pundo {

void DeliveryOrderData::Describe(Type<DeliveryOrderData>& type) {
    type.Field("itemID", &DeliveryOrderData::itemID);
    type.Field("mailboxID", &DeliveryOrderData::mailboxID);
    type.Field("itemProperties", &DeliveryOrderData::itemProperties);
    type.Field("deliveryTime", &DeliveryOrderData::deliveryTime);
    type.Field("currentDuration", &DeliveryOrderData::currentDuration);
}

}  // namespace pundo
