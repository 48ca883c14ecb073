#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/framework/simpleFSM.h"
#include "game/staff/BusinessStaffBaseClass.h"

namespace pundo {

class BuildItem;
class DeliveryCrate;
class GeneralStorageRackScript;
struct DeliveryOrder;

// Keeps the cart's stocks full from the storage racks and the delivered crates, and carries the crates that the cart
// does not need to an empty rack. It works from the morning to the end of the shift, whether the stall is open or
// not, and carries three at a time once upgraded.
class RestockerStaff : public BusinessStaffBaseClass {
public:
    static constexpr float TAKING_RACK_DUR = 2;          // seconds
    static constexpr float RESTOCK_PRINTING_DUR = 1.5f;  // seconds
    static constexpr float PUTTING_BACK_RACK_DUR = 2;    // seconds
    static constexpr int UPGRADED_MAX_HELD_ITEMS = 3;    // pieces
    static constexpr float HELD_ITEM_HEIGHT = 0.2f;      // metres
    static constexpr float DIST_TO_CRATE = 1.875f;       // metres
    static constexpr const char* kItemGivenMarker = "restocker-sp-upgrade-item-given";

    enum class StaffRestockStateEnum {
        Idle,
        WalkToDelivCrate,
        WalkToRack,
        TakingRack,
        WalkToGerobak,
        RestockingGerobak,
        WalkBackToRack,
        WaitRack,
        PuttingBackToRack,
        WalkToIdle,
        OffMap,
        Demo,
        Slipped
    };

    static void Describe(Type<RestockerStaff>& type);

    bool CheckAll();
    void CancelWalkRack();
    void NotifyEmptyRack(Ref<GeneralStorageRackScript> rack);
    void DoneTakingRack(Ref<BuildItem> item, const std::string& properties);
    void DonePutItemRack();
    void CancelWalkCrate(Ref<DeliveryCrate> crate);
    void Slipped();
    void OnStandUpAnimDone();
    void GiveSpecialUpgradeItem(Ref<BuildItem> item);

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;
    void ToggleIsResting() override;

    StaffRestockStateEnum CurrentState() const { return fsm.currentstate; }
    Ref<SceneObject> HeldItem() const { return heldItemsList.empty() ? nullptr : heldItemsList.front(); }
    // All that it carries, the first taken up first.
    const std::vector<Ref<SceneObject>>& HeldItems() const { return heldItemsList; }
    int HeldCount() const { return Count(heldItemsList); }
    bool isNPCWalking() const;
    float TakingDuration() const { return takingRackDur; }
    float RestockDuration() const { return restockGerobakDur; }

private:
    void LeaveDemo() override;
    using Phase = StaffRestockStateEnum;

    void OnFrame() override;

    bool CheckGerobak();
    bool CheckPickableToStorage();
    bool CanStartWork() const;
    // True when it set out for more.
    bool FetchMore();
    // Each sets off and is true, or is false and leaves everything as it was.
    bool SetOffFor(const std::vector<Ref<BuildItem>>& needed);
    bool SetOffTo(std::shared_ptr<DeliveryOrder> crate);
    void GoOnWithHeldItem(Ref<GeneralStorageRackScript> rack);
    void SpawnHeldItem(Ref<BuildItem> item, const std::string& properties);
    void DespawnHeldItem();
    void SetHeldItemPos();
    void Reserve(Ref<GeneralStorageRackScript> rack);
    void Unreserve(Ref<GeneralStorageRackScript> rack);
    void RetargetRack(Ref<GeneralStorageRackScript> rack);
    void BackToIdleAndCheck();
    void PlaceForTheDay();

    void WalkToDelivCrateEnter();
    void WalkToDelivCrateUpdate();
    void WalkToRackEnter();
    void WalkToRackUpdate();
    void TakingRackEnter();
    void TakingRackUpdate();
    void WalkToGerobakEnter();
    void WalkToGerobakUpdate();
    void RestockingGerobakEnter();
    void RestockingGerobakUpdate();
    void WalkBackToRackEnter();
    void WalkBackToRackUpdate();
    void PuttingBackEnter();
    void PuttingBackUpdate();
    void WalkToIdleEnter();
    void WalkToIdleUpdate();
    void InteractingExit();
    void DemoEnter();
    void DemoExit();
    void SlippedEnter();

    simpleFSM<StaffRestockStateEnum> fsm;
    float timer = 0;  // seconds into the step
    Ref<BuildItem> specialUpgradeItem;
    ObjectsToActivateDeactivate activeAfterGivenSpecialUpgradeItem;
    Ref<SceneObject> restockGerobakPos;
    Ref<SceneObject> heldItemParent;
    float takingRackDur = TAKING_RACK_DUR;             // seconds, as are the next two
    float restockGerobakDur = RESTOCK_PRINTING_DUR;    // seconds
    float puttingBackRackDur = PUTTING_BACK_RACK_DUR;  // seconds
    std::vector<Ref<SceneObject>> heldItemsList;
    Ref<GeneralStorageRackScript> storageRackTarget;
    std::shared_ptr<DeliveryOrder> deliveryOrderTarget;
    StaffRestockStateEnum previousState = StaffRestockStateEnum::Idle;
    bool fsmBuilt = false;
    bool listensForStandUp = false;
};

}  // namespace pundo
