/*
 * Grows one cabbage over several mornings, with the game's own state showing how far it has come.
 * Due, Spends and Play go through the same stages in the same order: no land, an empty plot, then
 * a planted one. A change to one stage has to be made in all three.
 */
#include "playthroughs/long/errands/GrowACabbage.h"

#include <fmt/format.h>

#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PickablesScript.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/minigames/farming/Land.h"
#include "game/minigames/farming/LandManager.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/Ledger.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"

namespace pundo {
namespace {

constexpr const char* kSeed = "seed-kubis";
constexpr const char* kCrop = "kubis";
constexpr float kSeedPrice = 15000;
// Lp that stay in the purse beside the land's price: the business's next days come first.
constexpr float kSpare = 300000;

bool HasLand() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    return upgrades && upgrades->IsFeatureUnlocked(BusinessFeatureIDEnum::Land);
}

float LandPrice() {
    return BusinessUpgradeManager::Existing()->GetFeature(BusinessFeatureIDEnum::Land)->unlockPrice.BuyPrice();
}

// To be called only once HasLand() is true; at(0) throws if there are no plots.
Land& FirstPlot() {
    return *LandManager::Existing()->Lands().at(0);
}

}  // namespace

bool GrowACabbage::Due() const {
    if (Finished()) return false;
    // The land and the seed are bought on the PC.
    if (!HasLand()) return !LessonUnderWay() && Ledger::Rank() >= 3 && Purse() >= LandPrice() + kSeedPrice + kSpare;
    const Land& plot = FirstPlot();
    if (!plot.Record()) return !LessonUnderWay() && Purse() >= kSeedPrice;
    // A plot that is watered but not yet ripe leaves nothing to do, so the errand passes over that
    // morning.
    return plot.IsRipe() || !plot.IsWatered();
}

float GrowACabbage::Spends() const {
    if (Finished()) return 0;
    // The spare is left out, as it is kept and not spent: Due asks for the land's price and 315000
    // Lp more, while only the price and 15000 are counted here.
    if (!HasLand()) return LandPrice() + kSeedPrice;
    return FirstPlot().Record() ? 0 : kSeedPrice;
}

std::string GrowACabbage::Play(Stallkeeper& player) {
    const float lp = Purse();
    std::string did;
    if (!HasLand()) {
        player.BuyFeature("Land");
        player.LeaveTheCutscene();
        player.driver.WaitUntil(
            "the land is bought", [] { return HasLand(); }, 5);
        player.ReadTips();
        did = "bought the land, ";
    }
    // Fetched only after the purchase above. From here each stage falls through to the next, so
    // one morning can see the land bought, the seed planted and the plot watered.
    const Land& plot = FirstPlot();
    if (!plot.Record()) {
        player.OrderOnce("Hobbies", kSeed);
        player.TakeDelivered(kSeed);
        player.PlantSeed(0);
        did += "planted a cabbage, ";
    }
    if (plot.IsRipe()) {
        player.Harvest(0);
        // Finished() looks for the crop itself, so a harvest that yields nothing fails here and is
        // not reported as picked.
        if (!Finished()) throw DriverError("no cabbage came of the harvest");
        return fmt::format("{}picked the cabbage", did);
    }
    if (!plot.IsWatered()) {
        player.WaterPlot(0);
        did += "watered it";
    }
    // The sign is always shown: a morning that costs 15000 Lp ends in "(-15000 Lp)".
    return fmt::format("{} ({:+.0f} Lp)", did, Purse() - lp);
}

bool GrowACabbage::Finished() const {
    if (InventoryManager::Instance()->GetItemStock(kCrop, InventoryTypeEnum::GlobalBag) > 0) return true;
    const auto storage = PlacedObjectStorage::Existing();
    // A cabbage lying on the ground counts as well as one in the bag.
    return storage && std::ranges::any_of(storage->GroundItems(), [](const auto& each) {
               return each->itemToPlace && each->itemToPlace->itemID == kCrop;
           });
}

}  // namespace pundo
