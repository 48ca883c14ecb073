#pragma once

#include <string>

#include "engine/data/Type.h"

namespace pundo {

// One order, on its way or waiting in a mailbox.
struct DeliveryOrderData {
    static void Describe(Type<DeliveryOrderData>& type);

    std::string itemID;
    std::string mailboxID;  // empty while on its way
    std::string itemProperties;
    int deliveryTime = 0;     // days
    int currentDuration = 0;  // days
};

// The deliveries' part of the slot record: what is on its way by the delivery service and by the mailbox.
struct DeliveriesSaved {
    static void Describe(Type<DeliveriesSaved>& type);

    std::vector<DeliveryOrderData> deliveryOrderDataList;
    std::vector<DeliveryOrderData> mailboxOrderDataList;
};

}  // namespace pundo
