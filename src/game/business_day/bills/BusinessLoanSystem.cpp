/*
 * Counts what has been repaid towards the loan; the debt is derived from it, so only that figure
 * is saved.
 */
#include "game/business_day/bills/BusinessLoanSystem.h"

#include "engine/data/Type.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"

namespace pundo {

void BusinessLoanSystem::Describe(Type<BusinessLoanSystem>& type) {
    type.Field("startingLoan", &BusinessLoanSystem::startingLoan);
}

void BusinessLoanSystem::PayLoan(int payAmt) {
    if (IsLoanPaid()) return;
    // With 300 owed, a request for 500 takes 300.
    const int amount = std::min(GetLoanLeft(), payAmt);
    currentLoanPaid += amount;
    GameManager::Instance()->ReduceCurrency(MoneyType::Lp, static_cast<float>(amount), false);
    PlaySFX("Buy");
}

}  // namespace pundo
