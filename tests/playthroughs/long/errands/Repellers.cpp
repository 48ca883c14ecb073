/*
 * Buys each repeller once the rank reaches its threshold and the money covers its price on top of
 * the reserve. Whether one is owned is looked up in the scene each time, and buying, pledging and
 * finishing all rest on that answer.
 */
#include "playthroughs/long/errands/Repellers.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/framework/GameManager.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/progression/Ledger.h"

namespace pundo {
namespace {

struct Repeller {
    const char* id;
    int rank;
    bool (*owned)();
};

const Repeller kRepellers[] = {
    {"fly-repeller", Repellers::kFliesRank, [] { return !Scenes::FindAll<PengusirLalat>().empty(); }},
    {"ghost-repeller", Repellers::kSpiritsRank, [] { return !Scenes::FindAll<PengusirHantu>().empty(); }},
};

bool IsCalledFor(const Repeller& repeller) {
    return Ledger::Rank() >= repeller.rank && !repeller.owned();
}

float Price(const Repeller& repeller) {
    return DataManager::Instance()->GetBuildItemData(repeller.id)->itemPrice.BuyPrice();
}

// One that the rank calls for, which is not about and which the money allows.
bool IsWanted(const Repeller& repeller) {
    return IsCalledFor(repeller) &&
           GameManager::Instance()->GetCurrency(MoneyType::Lp) >= Price(repeller) + Repellers::kReserve;
}

}  // namespace

bool Repellers::Due() const {
    return std::ranges::any_of(kRepellers, IsWanted);
}

std::string Repellers::Run(Stallkeeper& player) {
    std::string bought;
    for (const Repeller& repeller : kRepellers) {
        // Tested afresh for each repeller, since a purchase lowers the money: with 40000 Lp above
        // the reserve and two priced at 30000, only the first would be bought.
        if (!IsWanted(repeller)) continue;
        player.BuyRepeller(repeller.id);
        // One that is paid for but not found in the scene would still count as wanted and be
        // bought again.
        if (!repeller.owned()) throw DriverError(fmt::format("the {} was not set in its place", repeller.id));
        bought += fmt::format("{}bought the {}", bought.empty() ? "" : ", ", repeller.id);
    }
    return bought;
}

// Leaves the money out of the test, so a repeller that the rank calls for is pledged even while it
// can't be afforded yet.
float Repellers::Pledged() const {
    float pledged = 0;
    for (const Repeller& repeller : kRepellers) {
        if (IsCalledFor(repeller)) pledged += Price(repeller);
    }
    return pledged;
}

bool Repellers::Finished() const {
    return std::ranges::all_of(kRepellers, [](const Repeller& repeller) { return repeller.owned(); });
}

}  // namespace pundo
