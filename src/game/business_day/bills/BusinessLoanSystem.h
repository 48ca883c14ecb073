#pragma once

#include "engine/scene/Component.h"

namespace pundo {

// The loan with which the business began. It bears no interest and never falls due.
class BusinessLoanSystem : public Component {
public:
    static void Describe(Type<BusinessLoanSystem>& type);

    bool IsLoanPaid() const { return currentLoanPaid >= startingLoan; }
    int GetLoanLeft() const { return startingLoan - currentLoanPaid; }
    // Takes no more than is owed. The caller checks that the player has it.
    void PayLoan(int payAmt);

    int Save() const { return currentLoanPaid; }
    void Load(int paid) { currentLoanPaid = paid; }

private:
    int startingLoan = 0;     // Lp
    int currentLoanPaid = 0;  // Lp
};

}  // namespace pundo
