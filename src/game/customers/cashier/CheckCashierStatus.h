#pragma once

#include "game/items/furnishing/BaseFurniture.h"
#include "game/player/hands/ICanPickablePickedUp.h"

namespace pundo {

class CashierSystem;

// The cashier table as a piece of furniture. It can always be moved, and serves only while it stands.
class CheckCashierStatus : public BaseFurniture, public ICanPickablePickedUp {
public:
    static void Describe(Type<CheckCashierStatus>& type);

    bool CanPickUp() override { return true; }
    void OnFurniturePlace() override;
    void OnFurniturePickedUp() override;

private:
    Ref<CashierSystem> cashierSystem;
};

}  // namespace pundo
