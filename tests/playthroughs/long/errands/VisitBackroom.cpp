/*
 * Buys one lantern in the back room, with the bag's stock as the record of it: Finished reads that
 * stock, Due stops on it, and Run checks it after leaving.
 */
#include "playthroughs/long/errands/VisitBackroom.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/framework/GameManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"

namespace pundo {
namespace {

// Both must mean the same ware: the first is what gets bought, the second what is priced and
// counted.
constexpr const char* kGood = "Lantern";
constexpr const char* kGoodID = "paper-lantern";

float Money() {
    return GameManager::Instance()->GetCurrency(MoneyType::Lp);
}

float Price() {
    return DataManager::Instance()->GetBuildItemData(kGoodID)->itemPrice.BuyPrice();
}

}  // namespace

bool VisitBackroom::Due() const {
    const Ref<SceneObject> door = Scenes::FindObject("Old Garage/Backroom Door");
    // At a price of 500 Lp the purse must hold 100500.
    return door && !Finished() && Money() >= Price() + kReserve;
}

std::string VisitBackroom::Run(Stallkeeper& player) {
    const float before = Money();
    player.EnterBackroom();
    player.BuyInBackroom(kGood);
    player.LeaveBackroom();
    if (!Finished()) throw DriverError("the back room's lantern is not in the bag");
    return fmt::format("bought the back room's lantern, {:.0f} Lp", before - Money());
}

bool VisitBackroom::Finished() const {
    return InventoryManager::Instance()->GetItemStock(kGoodID, InventoryTypeEnum::GlobalBag) > 0;
}

}  // namespace pundo
