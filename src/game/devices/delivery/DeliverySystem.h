#pragma once

#include <string>
#include <vector>

#include "game/devices/delivery/DeliveryOrder.h"
#include "game/framework/Singleton.h"

namespace pundo {

class GenericAreaBoundaryScript;

// The goods on their way to the business. An order advances each morning, lands in the delivery area when its time
// is up, and stays on the list until its crate is opened or its bare item picked up.
class DeliverySystem : public SceneInstance<DeliverySystem> {
public:
    static void Describe(Type<DeliverySystem>& type);
    // Calls back once the system holds the saved orders and follows the clock.
    static void WaitUntilInitialize(Callback<> callback);

    // A duration of 0 days or less arrives at once.
    void AddItemOnDelivery(Ref<BuildItem> item, int duration, std::string itemProperties = {},
                           Ref<SceneObject> fixSpawnpos = {});
    void AddItemOnDelivery(const std::string& itemID, int duration, std::string itemProperties = {},
                           Ref<SceneObject> fixSpawnpos = {});
    void RemoveItemOnDelivery(const std::string& crateID);
    // Sends an item that the player owns round again, to arrive at once.
    void SpawnDeliveryCrate(Ref<BuildItem> item, const std::string& itemProperties, bool addToMailbox = false);
    // For a bare item that leaves the world without having been picked up.
    void RemoveOrderOf(Ref<PickablesScript> pickable);
    // Completes every order of that item, unpacked, in the loot-box area.
    void SpawnLootCrateItem(const std::string& itemID);
    // Puts an order from a mailbox into the world and onto the list. Without a crate template it comes bare.
    void AdoptOrder(DeliveryOrderPtr order, Ref<DeliveryCrate> crateTemplate, Vec3 position);

    void AddDeliveryProgress(int value);
    void CheckForReadyDeliveryOrder();
    void UpdateDeliveryStatus() { DecreaseDeliveryDuration(progressPerDay); }
    void DecreaseDeliveryDuration(int value);

    const std::vector<DeliveryOrderPtr>& Orders() const { return orders; }
    int ItemOnDelivery() const;
    int ItemReadyToPickup() const;
    // Another random one at every call.
    Ref<GenericAreaBoundaryScript> CratesSpawnPos() const;
    // These three look only at crates that lie in the world.
    DeliveryOrderPtr GetAnySpawnedStockCrate() const;
    DeliveryOrderPtr GetSpawnStockCrate(const std::vector<Ref<BuildItem>>& ingredientsList) const;
    Ref<DeliveryCrate> GetCrateContainingItem(const std::vector<Ref<BuildItem>>& itemToSearch) const;
    bool ContainOrder(Ref<BuildItem> item) const;
    bool ContainOrder(const std::string& itemID) const;
    bool ContainOrder(const std::vector<Ref<BuildItem>>& items) const;
    bool ContainOrder(const std::vector<std::string>& itemIDs) const;

    std::vector<DeliveryOrderData> SaveItemOnDelivery() const;
    // What had arrived goes to the common mailbox, or without one into the world again.
    void LoadItemOnDelivery(const std::vector<DeliveryOrderData>& saveData);
    bool IsInitialize() const { return isInitialize; }

    Event<const DeliveryOrder&> onOrderPickUp;
    Event<const DeliveryOrder&> onOrderArrived;
    Event<const DeliveryOrder&> onOrderDelivery;

private:
    void OnCreate() override;
    void Initialize();
    Routine CallWhenInitialized(Callback<> callback);
    void CheckForSpecialCrateSpawn();
    DeliveryOrderPtr MakeOrder(Ref<BuildItem> item, int duration, std::string itemProperties) const;

    void SpawnGoods(DeliveryOrder& order, CrateType packing);
    Vec3 SpawnPosition(const DeliveryOrder& order) const;
    void SpawnCrate(DeliveryOrder& order, Ref<DeliveryCrate> crateTemplate, Vec3 position);
    void SpawnItemWithoutCrate(DeliveryOrder& order, Vec3 position);
    void OnItemWithoutCrateInteract(Ref<PickablesScript> pickable, const std::string& crateID);

    int progressPerDay = 1;                // days of progress added to each order every morning
    std::vector<TemplateOnDemand> crates;  // templates, each made when it is first sent
    std::vector<SpecialCrate> specialCrates;
    std::vector<Ref<GenericAreaBoundaryScript>> cratesSpawnPosList;
    Ref<GenericAreaBoundaryScript> tutorialCrateSpawnPos;
    Ref<GenericAreaBoundaryScript> lootCrateSpawnPos;
    std::vector<DeliveryOrderPtr> orders;
    bool isInitialize = false;
};

}  // namespace pundo
