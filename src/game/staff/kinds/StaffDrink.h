#pragma once

#include <vector>

#include "game/framework/simpleFSM.h"
#include "game/kitchen/shelves/ProductItemTag.h"
#include "game/player/tools/base/TargetInteractablePickableBaseClass.h"
#include "game/staff/BusinessStaffBaseClass.h"
#include "game/staff/StaffSaveData.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

class BaseStockBox;
class BuildItem;
class CustomerBaseClass;
class CustomerPundo;
class Image;
class LanguageText;
class Refrigerator;
class StaffDialogueCanvas;
class Text;

// One drink that the drinks staff carries, with its counter on the staff's panel.
struct StaffDrinkInventorySlot {
    static void Describe(Type<StaffDrinkInventorySlot>& type);

    int MaxCapacity() const { return maxCapacity; }
    int CurrentCapacity() const { return currentCapacity; }
    void SetCount(int count);
    void AddCount(int count) { SetCount(currentCapacity + count); }
    void ReduceCount(int count) { SetCount(currentCapacity - count); }
    void SetCapacity(int capacity) { maxCapacity = capacity; }
    bool IsOutOfStock() const { return currentCapacity == 0; }
    bool IsMaxedCapacity() const { return currentCapacity >= maxCapacity; }
    // Its drink is on sale.
    bool IsUnlocked() const;
    void SetSetupInventory();
    void UpdateCounter() const;

    Ref<BuildItem> drink;
    Ref<SceneObject> panel;
    Ref<Image> icon;
    Ref<Text> counter;
    int maxCapacity = 10;     // bottles
    int currentCapacity = 0;  // bottles
};

// Where a drinks stock box is aimed to fill the drinks staff's tray.
class StaffDrinkRestockInteract : public TargetInteractablePickableBaseClass {
public:
    static void Describe(Type<StaffDrinkRestockInteract>& type);

    void Interacted(const ToolStroke& stroke) override;

    Event<Ref<BuildItem>, Ref<SceneObject>, Ref<BaseStockBox>> onInteract;
};

// Carries a few of each drink and hands them to the diners who ordered one. The player fills its tray; once
// upgraded it refills an empty counter from a fridge by itself.
class StaffDrink : public BusinessStaffBaseClass {
public:
    static constexpr float SERVING_DURATION = 1;      // seconds
    static constexpr float TAKING_ITEM_DURATION = 2;  // seconds
    static constexpr float SFX_COOLDOWN_TIME = 2;     // game seconds
    static constexpr int kNormalFace = 2;             // index of the face shown at work
    static constexpr int kTiredFace = 1;              // index of the face shown when tired

    enum class StaffState {
        StartShift,
        Demo,
        OffMap,
        Resting,
        WalkToRest,
        Idle,
        WalkToIdle,
        WalkToFridge,
        TakingItem,
        WalkToCustomer,
        GiveItemToCustomer
    };

    static void Describe(Type<StaffDrink>& type);

    bool CheckAll();
    void AddItem(Ref<SceneObject> drinkObject);
    void AddItem(Ref<BuildItem> item, Ref<SceneObject> drinkObject, Ref<BaseStockBox> box);
    std::vector<StaffDrinkInventoryData> Save() const;
    void Load(const std::vector<StaffDrinkInventoryData>& data);
    void OnCustomerServedOrRemove(Ref<CustomerBaseClass> customer);
    void OnTargetFridgePickedUp();
    void GoAndStandbyAtPos(bool status);
    void SetExpression(int index) const;
    void EDITOR_ClearStaffInventory();

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;
    void ToggleIsResting() override;
    void WardrobeSkinChanged(int skinModelType, const std::string& equippedSkinColorID,
                             const std::vector<std::string>& listEquippedSkinID) override;

    StaffState CurrentState() const { return fsm.currentstate; }
    const StaffDrinkInventorySlot* GetInventorySlot(const std::string& itemID) const;
    // A place on the tray for each drink it carries, on sale or not.
    const std::vector<StaffDrinkInventorySlot>& Inventory() const { return inventory; }
    int MaxInventorySlot() const { return maxInventorySlot; }

protected:
    virtual void FirstFrame();

private:
    void LeaveDemo() override;
    using Phase = StaffState;

    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override { FirstFrame(); }
    void OnFrame() override;

    bool IsOnShift() const;
    bool CheckForRestock();
    bool CheckForOrderingCustomer();
    Ref<CustomerPundo> GetOrderingCustomer();
    StaffDrinkInventorySlot* SlotOf(const BuildItem& item, bool mustHaveStock);
    StaffDrinkInventorySlot* FindEmptySlot();
    std::vector<StaffDrinkInventorySlot*> FindEmptySlots();
    Ref<Refrigerator> FindRefrigeratorWithStock(const BuildItem& drink) const;
    void ShowNeedRestockDialogue();
    void CheckForNeedRestockDialogue();
    void PutItem(Ref<SceneObject> drinkObject);
    void InitializeInventory();
    void UpdateInventory() const;
    bool Admits(const SceneObject& drinkObject);
    void TakeFromFridge(bool anyStock);
    void ReleaseFridge();
    void DropCustomer();
    void Say(const std::string& textID);
    void HideBubble(bool useAnim);

    void DemoEnter();
    void DemoExit();
    void WalkToRestEnter();
    void WalkToRestUpdate();
    void IdleEnter();
    void WalkToFridgeEnter();
    void WalkToFridgeUpdate();
    void TakingItemEnter();
    void TakingItemUpdate();
    void WalkToCustomerEnter();
    void WalkToCustomerUpdate();
    void GiveItemEnter();
    void GiveItemUpdate();

    std::vector<int> maxDrinkSlot;
    std::vector<StaffDrinkInventorySlot> inventory;
    Ref<SceneObject> standByPos;
    int defaultInventorySlot = 10;  // bottles a slot holds
    ProductTags allowedItem;
    Ref<SceneObject> itemMovePos;
    std::vector<Ref<SceneObject>> expressions;
    Ref<StaffDialogueCanvas> dialogueCanvas;
    Ref<StaffDrinkRestockInteract> restockInteract;
    simpleFSM<StaffState> fsm;
    float timer = 0;            // seconds
    int maxInventorySlot = 10;  // bottles a slot holds, with the upgrades
    int restockCount = 0;       // bottles taken from the row
    Ref<SceneObject> targetPos;
    Ref<SceneObject> startShiftPos;
    bool isServingCustomer = false;
    bool isRestocking = false;
    bool itemHasTaken = false;
    Ref<CustomerPundo> targetCustomer;
    Ref<Refrigerator> targetFridge;
    StaffDrinkInventorySlot* inventorySlot = nullptr;
    SoundRest sfxCooldownCounter{SFX_COOLDOWN_TIME};  // of the stock-box refusals
    bool hasStartShift = false;
    bool fsmBuilt = false;
};

}  // namespace pundo
