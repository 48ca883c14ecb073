#pragma once

#include "game/framework/Singleton.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"

namespace pundo {

class CashierSystem;
class ClickableObjectManager;

// Knows the cashier tables that stand in the scene, and whether the player is at one.
class CashierManager : public SceneInstance<CashierManager> {
public:
    static void Describe(Type<CashierManager>& type);

    static bool IsPlayerAtCashier();

    // A table is listed once, however often it registers.
    void RegisterCashier(Ref<CashierSystem> table);
    void UnregisterCashier(Ref<CashierSystem> table);
    int RegisteredCashierCount() const { return static_cast<int>(registeredCashiers.size()); }
    const std::vector<Ref<CashierSystem>>& GetAllCashiers() const { return registeredCashiers; }

    // Each is empty when there is no such table. Of two equally near, the earlier one is given.
    Ref<CashierSystem> GetNearestCashier(Vec3 position) const { return Nearest(position, false); }
    Ref<CashierSystem> GetNearestNotFullCashier(Vec3 position) const { return Nearest(position, true); }
    Ref<CashierSystem> GetRandomCashier() const;

    // For the button that stands in for the keys.
    void LeaveCashier();

    // For a new day: empties the lines and closes what payments were open.
    void ResetAllCashier();

    bool isInCashier = false;
    Ref<ClickableObjectManager> clickObjectManager;
    Ref<SceneObject> pcHintCanvas;
    ObjectsToActivateDeactivate pcHintExit;     // how to leave the table
    ObjectsToActivateDeactivate pcHintCashier;  // how to take the payment

private:
    Ref<CashierSystem> Nearest(Vec3 position, bool withRoom) const;

    std::vector<Ref<CashierSystem>> registeredCashiers;
};

}  // namespace pundo
