#pragma once

#include "engine/scene/Component.h"
#include "game/customers/cashier/PaymentMethod.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

class CashierQueueSystem;
class CashierStaff;
class CashierUI;
class CashRegisterUI;
class ClickableObject;
class CreditPaymentUI;
class EventCashierManager;
class PaymentObject;
class PaymentProcessor;
class QrisMinigame;
class VirtualCamera;

enum class DeviceTypeEnum { PC, Mobile };

// A cashier table. The player steps behind it, taps the receipt of the first in line, and then taps the notes, card
// or phone held out. The money itself comes from the customer, once the sale releases it.
class CashierSystem : public Component {
public:
    static constexpr float CASHIER_AUTO_COMPLETE_PAYMENT_DUR = 45;  // seconds at the register or the terminal

    static void Describe(Type<CashierSystem>& type);

    // Put down, and taken away.
    void RegisterCashier();
    void UnregisterCashier();
    bool IsRegistered() const;
    void SetObjectsWhenPlaced(bool placed) { objectsWhenCashierPlaced.ActivateDeactivateObjects(placed); }

    void InteractToCashierTable();
    void DeinteractToCashierTable();
    bool IsPlayerInteractingCashier() const { return isPlayerInteractingCashier; }

    // Whether the player is at the table, has taken a payment of that kind, and has yet to close the sale.
    bool IsSettling(PaymentMethod method) const;
    // Looks down at the register and the terminal, or gives the player's view back.
    void SetRegisterView(bool active) { StartRoutine(SwitchCamera(cashierCamera, active)); }
    // The receipt or the payment that is waiting for a tap; empty when neither is.
    Ref<ClickableObject> AwaitedTap() const;
    void OnInteractReceipt();
    void EnablePayment();
    PaymentMethod RandomizePaymentMethod();
    // What a cash customer hands over for a bill. The notes are kept in UsedDenoms.
    float CalculateCustomerPayment(float total);
    void ProceedToPayment(PaymentMethod method);
    // The staff's way to close a sale.
    void AutoCompletePayment();
    // Closes the open payment, settled or not, and offers the next receipt.
    void ResetTransaction();
    void ResetCashierState();
    // Sends away the member of staff who waits here.
    void ResetStaffIdleOnCashier();

    void EnableReceiptInteraction(bool on);
    // Shows the receipt exactly when there is one for the player to take.
    void RefreshReceipt();
    PaymentMethod CurrentPaymentMethod() const { return currentPaymentMethod; }
    void SetPaymentMethod(PaymentMethod method) { currentPaymentMethod = method; }

    Ref<PaymentProcessor> payment;
    Ref<CashRegisterUI> cashRegister;
    Ref<CreditPaymentUI> creditPayment;
    Ref<QrisMinigame> qrisMinigame;
    Ref<SceneObject> cashMobUI, creditMobUI;  // the on-screen panels of the register and the terminal
    Ref<CashierUI> cashierUI;
    Ref<EventCashierManager> eventCashierManager;
    Ref<CashierQueueSystem> queueSystem;
    Ref<SceneObject> defaultCashierPos;  // on the floor, where the player stands
    Ref<SceneObject> staffOnCashierPos;

    DeviceTypeEnum deviceType = DeviceTypeEnum::Mobile;
    bool isOnTransaction = false;
    bool hasTakingPayment = false;  // the player has taken what was held out
    bool hasCashierStaff = false;
    Ref<CashierStaff> staffIdleOnCashier;  // the member of staff who waits here
    bool isOnTesting = false;              // the receipt opens a payment without a customer's method
    std::vector<float> UsedDenoms;

private:
    // The things to tap for one method.
    struct Tender {
        Ref<PaymentObject> object;
        Ref<ClickableObject> click;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void SetPlayerAtTable(bool atTable);
    void SetHudForTable(bool atTable);
    Routine SwitchCamera(Ref<VirtualCamera> camera, bool active);
    void CloseDevices();
    void ShowHints(bool paymentOpen);
    Tender TenderFor(PaymentMethod method) const;
    void DeactivatePaymentObjects();

    Ref<SceneObject> interactionReceipt;
    Ref<ClickableObject> interactReceipt;
    Ref<Collider> colliderInteract;
    Ref<PaymentObject> cashPaymentObject, creditPaymentObject, qrisPaymentObject;
    Ref<ClickableObject> cashClickObject, creditClickject, qrisClickObject;
    Ref<VirtualCamera> cashierCamera;
    Ref<VirtualCamera> scanCameraRig;  // the view from behind the table
    ObjectsToActivateDeactivate objectsWhenCashierPlaced;
    ObjectsToActivateDeactivate objectsActivateWhenInCashier;
    std::vector<float> roundToDenom{100000, 50000, 200000, 10000, 5000};  // Lp

    PaymentMethod currentPaymentMethod = PaymentMethod::Cash;
    bool isPlayerInteractingCashier = false;
    int prevHandItemIdx = 0;  // index of the hand slot held before
};

}  // namespace pundo
