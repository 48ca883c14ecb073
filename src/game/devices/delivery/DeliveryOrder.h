#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/data/TemplateOnDemand.h"
#include "engine/data/Type.h"
#include "game/devices/delivery/DeliveryOrderData.h"

namespace pundo {

class BuildItem;
class DeliveryCrate;
class PickablesScript;
class SceneObject;
enum class CrateType;

// One unit of goods that is on its way, waits in a mailbox, or lies unopened in the world.
struct DeliveryOrder {
    // An id that no other order has; the count is that of the list it is about to join.
    static std::string GenerateCrateID(const BuildItem& item, int count);
    // Null when the record names no item.
    static std::shared_ptr<DeliveryOrder> FromSave(const DeliveryOrderData& saved, int count);

    DeliveryOrder(Ref<BuildItem> item, std::string crateID, int deliveryTime, std::string itemProperties);

    DeliveryOrderData ToSave(std::string mailboxID = {}) const;
    // Does nothing to an order that is ready.
    void Advance(int days);

    std::string crateID;
    Ref<DeliveryCrate> spawnedCrate;
    Ref<PickablesScript> spawnedPickable;
    Ref<BuildItem> item;
    std::string itemProperties;
    int deliveryTime = 0;     // days
    int currentDuration = 0;  // days
    bool isReady = false;
    bool isArrived = false;  // its goods are in the world, or about to be
    Ref<SceneObject> fixSpawnPos;
};

using DeliveryOrderPtr = std::shared_ptr<DeliveryOrder>;

// The template of the crate in which goods of one packing come.
struct SpecialCrate {
    static void Describe(Type<SpecialCrate>& type);
    // Empty when the list has none.
    static Ref<DeliveryCrate> Find(const std::vector<SpecialCrate>& crates, CrateType id);
    // The crate on the template, which is made the first time a crate of its kind comes.
    static Ref<DeliveryCrate> Made(const TemplateOnDemand& crate);

    CrateType id{};
    TemplateOnDemand crate;
};

}  // namespace pundo
