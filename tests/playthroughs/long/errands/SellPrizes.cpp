/*
 * Sells won prizes one at a time: a search finds a shut crate that holds one, its ware is unpacked
 * and carried to the basket, and the search begins again. Due asks that same search, so Run has
 * work exactly when it finds a crate. The purse before and after the round gives the sum in the
 * report.
 */
#include "playthroughs/long/errands/SellPrizes.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/devices/delivery/DeliveryCrate.h"
#include "game/framework/GameManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/hands/HeldObject.h"

namespace pundo {
namespace {

constexpr int kMostCrates = 4;  // on one morning

float Money() {
    return GameManager::Instance()->GetCurrency(MoneyType::Lp);
}

// A crate still shut that holds a ware of the kind the run never orders: a prize.
Ref<DeliveryCrate> PrizeCrate() {
    for (const Ref<DeliveryCrate>& crate : Scenes::FindAll<DeliveryCrate>()) {
        const Ref<BuildItem> content = crate->Content();
        if (crate->IsOpened() || !content) continue;
        if (content->deliveryCrateType == CrateType::SpecialCrate ||
            content->deliveryCrateType == CrateType::MerchCrate)
            return crate;
    }
    return nullptr;
}

}  // namespace

bool SellPrizes::Due() const {
    return static_cast<bool>(PrizeCrate());
}

std::string SellPrizes::Run(Stallkeeper& player) {
    const float lp = Money();
    std::string sold;
    // With five prizes waiting, four are sold now and the fifth keeps Due true for another
    // morning.
    for (int crate = 0; crate < kMostCrates; ++crate) {
        const Ref<DeliveryCrate> prize = PrizeCrate();
        if (!prize) break;
        // Copied before Unpack, as the wait and the report still name the ware afterwards.
        const std::string itemID = prize->Content()->itemID;
        player.Unpack(itemID);
        player.PastTips([&] { player.driver.WalkTo("Junk Basket", 1.2f); });
        player.driver.Use("Junk Basket");
        player.driver.WaitUntil(
            fmt::format("the {} is sold", itemID), [] { return !HeldObject(); }, 3);
        sold += fmt::format("{}{}", sold.empty() ? "" : ", ", itemID);
    }
    if (sold.empty()) return "";
    return fmt::format("sold the prizes {} ({:+.0f} Lp)", sold, Money() - lp);
}

}  // namespace pundo
