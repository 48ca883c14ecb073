#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace pundo {

class CashierSystem;
class Text;
class VirtualCamera;

// The card terminal of a cashier table. The amount that is keyed in must equal the bill.
class CreditPaymentUI : public Component {
public:
    static constexpr int MAX_TOTAL_DIGITS = 8;  // with the decimal mark

    static void Describe(Type<CreditPaymentUI>& type);

    void AppendNumber(int digit);
    void AppendDecimal();
    void AppendTripleZero();
    void UndoLastInput();
    void ClearAmount() { SetAmount({}); }
    void SubmitCreditPayment();
    // Keys the bill in and submits it.
    void AutoCompletePayment();

    // The on-screen panel, for touch.
    void Open();
    void Close();
    // The close view of the terminal itself, for the desktop scheme.
    void InteractToEDC();
    void DeinteractToEDC();
    void StartTransitionCreditCam(bool active);

    Event<float> OnAmountEntered;  // only with the right amount

private:
    void OnFirstFrame() override { ClearAmount(); }
    void OnFrame() override;
    void ReadKeyboard();
    void Append(const std::string& characters);
    void SetAmount(std::string amount);
    void UpdateDisplay();

    Ref<CashierSystem> cashierSystem;
    Ref<Text> amountDisplay;      // on the terminal
    Ref<Text> _mobAmountDisplay;  // on the panel
    Ref<VirtualCamera> edcCamera;

    std::string enteredAmount;
    float timer = 0;  // seconds in the close view
    bool isTimer = false;
};

}  // namespace pundo
