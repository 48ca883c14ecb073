#pragma once

#include "game/items/interaction/TriggerEventBaseClass.h"

namespace pundo {

// Takes a payment: a fixed amount, or that and a share of the balance.
class OnTriggerPayMoney : public TriggerEventBaseClass {
public:
    static void Describe(Type<OnTriggerPayMoney>& description);

    void Execute() override;
    std::optional<InteractionPrice> ShownPrice() const override;
    void CheckAndPayMoney();

    MoneyType type = MoneyType::Lp;
    bool isPercentage = false;
    float payNeeded = 0;      // in the money of type
    float payPercentage = 0;  // a fraction of the money held, 0..1, not a percentage
    Event<> OnNotEnoughMoney;
    Event<> OnMoneyGiven;

private:
    float ShareOfBalance() const;

    std::string notEnoughMoneyStringID = "pay-interaction-not-enough-money";
};

}  // namespace pundo
