/*
 * Keeps the list of cashier tables in use and answers which of them a customer should go to.
 * Tables add and remove themselves, and they also set isInCashier and the current table when the
 * player comes or goes. Screens that may not open at a cashier ask IsPlayerAtCashier.
 */
#include "game/customers/cashier/CashierManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/customers/cashier/CashierQueueSystem.h"
#include "game/customers/cashier/CashierSystem.h"
#include "game/customers/cashier/ClickableObject.h"
#include "game/ui/ScreenOpening.h"

namespace pundo {
namespace {

// A screen that the cashier's place refuses waits until the player leaves it (ui/ScreenOpening.h).
[[maybe_unused]] const bool judged = ScreenOpening::Judge(ScreenRefusal::AtCashier, &CashierManager::IsPlayerAtCashier);

}  // namespace

void CashierManager::Describe(Type<CashierManager>& type) {
    type.Field("clickObjectManager", &CashierManager::clickObjectManager);
    type.Field("pcHintCanvas", &CashierManager::pcHintCanvas);
    type.Field("pcHintExit", &CashierManager::pcHintExit);
    type.Field("pcHintCashier", &CashierManager::pcHintCashier);
    type.Operation("LeaveCashier", &CashierManager::LeaveCashier);
}

bool CashierManager::IsPlayerAtCashier() {
    // Checked first, so that the answer is simply false in a scene without a manager.
    return HasInstance() && Existing()->isInCashier;
}

void CashierManager::RegisterCashier(Ref<CashierSystem> table) {
    if (Contains(registeredCashiers, table)) return;
    registeredCashiers.push_back(table);
    Log::Info("CASHIER REGISTERED");
}

void CashierManager::UnregisterCashier(Ref<CashierSystem> table) {
    RemoveFirst(registeredCashiers, table);
}

Ref<CashierSystem> CashierManager::Nearest(Vec3 position, bool withRoom) const {
    Ref<CashierSystem> nearest;
    for (const Ref<CashierSystem>& table : registeredCashiers) {
        // Customers still on their way count as well, so a table can be passed over while its line
        // looks short.
        if (withRoom && table->queueSystem->IsFull()) continue;
        if (!nearest || Distance(position, table->Position()) < Distance(position, nearest->Position()))
            nearest = table;
    }
    return nearest;
}

Ref<CashierSystem> CashierManager::GetRandomCashier() const {
    return registeredCashiers.empty() ? nullptr : Random::Pick(registeredCashiers);
}

void CashierManager::LeaveCashier() {
    const Ref<CashierSystem> table = clickObjectManager->currCashier;
    // The current table stays set after the player has left; DeinteractToCashierTable itself
    // checks whether the player is there. An open payment keeps the player at the table.
    if (table && !table->isOnTransaction) table->DeinteractToCashierTable();
}

void CashierManager::ResetAllCashier() {
    for (const Ref<CashierSystem>& table : registeredCashiers) {
        // The line is emptied first, because ResetTransaction ends by refreshing the receipt,
        // which would show again if there were still a customer to serve.
        table->queueSystem->ResetCustomerQueue();
        table->ResetTransaction();
    }
}

}  // namespace pundo
