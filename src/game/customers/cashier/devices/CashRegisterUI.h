#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class CashierSystem;
class ProductItemGrid;

// The note or coin that stands for a value on the change tray.
struct DenominationPrefab {
    static void Describe(Type<DenominationPrefab>& type);

    float value = 0;  // Lp
    Ref<SceneObject> prefab;
};

// The register of a cashier table: change is counted out of its drawer onto a tray, piece by piece, and confirmed.
class CashRegisterUI : public Component {
public:
    static void Describe(Type<CashRegisterUI>& type);
    // Halves go to the even neighbour.
    static float RoundToTwoDecimals(float value);

    void SetTotalAmount(float received, float total, float change);
    float GetGivingAmount() const { return changeGiving; }
    float RemainingChange() const { return std::max(0.0f, totalChange - changeGiving); }

    // The on-screen panel, together with the drawer.
    void Open();
    void Close();
    void OpenCashDrawer() { MoveDrawer(true); }
    void CloseCashDrawer() { MoveDrawer(false); }

    void OnChangeButtonClicked(float value);
    void UndoLastGivingChange();
    // Takes back the last piece of that value.
    void RemoveChange(float value);
    void CancelGivingChange();
    void ConfirmGivingChange();
    // Gives the exact change and confirms it.
    void AutoCompletePayment();
    void ClearVisualGivenCash();

    void StartTransitionCashRegisterCam(bool active);

private:
    // A piece of change on the tray.
    struct CashValue {
        float cashValue;  // Lp
        Ref<SceneObject> cashObject;
    };

    void OnFrame() override;
    void MoveDrawer(bool open);
    void SetChangeGiven(float amount);
    // Empty for a value without a template.
    Ref<SceneObject> SpawnCashObject(float value, int slot);
    Vec3 TrayPosition(int slot);
    void TakeBack(int index);

    Ref<CashierSystem> cashierSystem;
    Ref<SceneObject> cashierHand;  // where a new piece appears
    Ref<ProductItemGrid> kembalianCashPosGrid;
    Ref<SceneObject> cashParent;
    Ref<SceneObject> cashDrawerObj;
    Vec3 openDrawerPos, closedDrawerPos;
    std::vector<Ref<Collider>> denomObj;  // the drawer's compartments
    std::vector<DenominationPrefab> denominationPrefabs;

    float totalChange = 0;   // Lp due
    float changeGiving = 0;  // Lp given so far
    std::vector<CashValue> givenCash;
    float timer = 0;  // seconds since the drawer opened
    bool isTimer = false;
    bool isDrawerOpen = false;
};

}  // namespace pundo
