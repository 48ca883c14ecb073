/*
 * Charges the player when the interaction runs. The amount is worked out from the settings and the
 * balance at that moment, and the result of the currency deduction alone decides between the
 * success event with its sound and the refusal.
 */
#include "game/items/interaction/kinds/OnTriggerPayMoney.h"

#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

void OnTriggerPayMoney::Describe(Type<OnTriggerPayMoney>& description) {
    using Self = OnTriggerPayMoney;
    description.Base<TriggerEventBaseClass>();
    description.Field("type", &Self::type);
    description.Field("isPercentage", &Self::isPercentage);
    description.Field("payNeeded", &Self::payNeeded);
    description.Field("payPercentage", &Self::payPercentage);
    description.Field("OnNotEnoughMoney", &Self::OnNotEnoughMoney);
    description.Field("notEnoughMoneyStringID", &Self::notEnoughMoneyStringID).Names("text");
    description.Field("OnMoneyGiven", &Self::OnMoneyGiven);
}

void OnTriggerPayMoney::Execute() {
    TriggerEventBaseClass::Execute();
    CheckAndPayMoney();
}

std::optional<InteractionPrice> OnTriggerPayMoney::ShownPrice() const {
    return InteractionPrice{type, isPercentage ? ShareOfBalance() : payNeeded};
}

// The fraction multiplies the current balance directly: 0.1 of a balance of 200 is 20.
float OnTriggerPayMoney::ShareOfBalance() const {
    return GameManager::Instance()->GetCurrency(type) * payPercentage;
}

void OnTriggerPayMoney::CheckAndPayMoney() {
    const float amount = payNeeded + (isPercentage ? ShareOfBalance() : 0);
    // The deduction is both the test and the payment, so there is no separate balance check to
    // keep in step with it.
    if (GameManager::Instance()->ReduceCurrency(type, amount, false)) {
        OnMoneyGiven.Raise();
        PlaySFX("Buy");
    } else {
        // An empty text ID skips the message, while the event below is still raised.
        if (!notEnoughMoneyStringID.empty()) Refuse(notEnoughMoneyStringID);
        OnNotEnoughMoney.Raise();
    }
}

}  // namespace pundo
