/*
 * Renames the store once, for which the purse must hold at least 125000 Lp, and checks afterwards
 * that the name has changed.
 */
#include "playthroughs/long/errands/RenameTheStore.h"

#include <fmt/format.h>

#include "game/progression/Ledger.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/records/SlotRecord.h"

namespace pundo {
namespace {

constexpr float kFee = 25000;

}  // namespace

bool RenameTheStore::Due() const {
    return Ledger::Day() >= 6 && !Finished() && !LessonUnderWay() && Purse() >= kReserve + kFee;
}

std::string RenameTheStore::Play(Stallkeeper& player) {
    const std::string name = "Warung " + OfflineDataManager::Instance()->playerName;
    const float lp = Purse();
    player.NameTheStore(name);
    if (!Finished()) throw DriverError("the store kept its name");
    return fmt::format("named the store {} ({:+.0f} Lp)", name, Purse() - lp);
}

// A freshly built record supplies the name that a new save starts with, so any other name counts
// as renamed, whoever set it.
bool RenameTheStore::Finished() const {
    return OfflineDataManager::Instance()->businessName != PlayerData_Storage_Per_Slot().businessName;
}

}  // namespace pundo
