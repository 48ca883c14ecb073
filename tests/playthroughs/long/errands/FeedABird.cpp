#include "playthroughs/long/errands/FeedABird.h"

#include <fmt/format.h>

#include "engine/core/Lists.h"
#include "engine/scene/Scenes.h"
#include "game/devices/delivery/DeliverySystem.h"
#include "game/items/DataManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/world/PickablesScript.h"
#include "game/minigames/birds/BirdPole.h"
#include "game/minigames/birds/BirdPoleManager.h"
#include "game/progression/BusinessFeatureIDEnum.h"
#include "game/progression/Ledger.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"

namespace pundo {
namespace {

constexpr const char* kFood = "pakan-burung";
constexpr float kBirdAndFood = 160000;  // the first bird of the window and a bag of its food
// Lp that stay in the purse beside the poles' price: the business's next days come first.
constexpr float kSpare = 300000;

bool HasPoles() {
    const auto upgrades = BusinessUpgradeManager::Existing();
    return upgrades && upgrades->IsFeatureUnlocked(BusinessFeatureIDEnum::Pole);
}

float PolesPrice() {
    return BusinessUpgradeManager::Existing()->GetFeature(BusinessFeatureIDEnum::Pole)->unlockPrice.BuyPrice();
}

BirdPole& FirstPole() {
    return *BirdPoleManager::Existing()->Poles().at(0);
}

bool FoodOnItsWay() {
    return std::ranges::any_of(DeliverySystem::Instance()->Orders(),
                               [](const auto& order) { return order->item && order->item->itemID == kFood; });
}

bool FoodHere() {
    return std::ranges::any_of(Scenes::FindAll<PickablesScript>(), [](const auto& each) {
        return each->itemToPlace && each->itemToPlace->itemID == kFood;
    });
}

}  // namespace

bool FeedABird::Due() const {
    if (Finished()) return false;
    // The poles and the food are bought on the PC.
    if (!HasPoles()) return !LessonUnderWay() && Ledger::Rank() >= 5 && Purse() >= PolesPrice() + kBirdAndFood + kSpare;
    if (!FirstPole().CurrentBird()) return !LessonUnderWay() && Purse() >= kBirdAndFood;
    return FoodHere() || (!FoodOnItsWay() && !LessonUnderWay());
}

float FeedABird::Spends() const {
    if (Finished()) return 0;
    if (!HasPoles()) return PolesPrice() + kBirdAndFood;
    if (!FirstPole().CurrentBird()) return kBirdAndFood;
    return FoodHere() || FoodOnItsWay() ? 0 : DataManager::Instance()->GetBuildItemData(kFood)->itemPrice.BuyPrice();
}

// From the sixth rank the day's other purchases leave the poles' and the bird's price in the purse, and the spare
// beside them, or they would take it a little at a time for ever.
float FeedABird::Pledged() const {
    constexpr int kPledgedFrom = 6;  // rank
    if (Finished() || Ledger::Rank() < kPledgedFrom) return 0;
    return Spends() + (HasPoles() ? 0 : kSpare);
}

std::string FeedABird::Play(Stallkeeper& player) {
    const float lp = Purse();
    std::string did;
    if (!HasPoles()) {
        player.BuyFeature("Pole");
        player.LeaveTheCutscene();
        player.driver.WaitUntil(
            "the poles are bought", [] { return HasPoles(); }, 5);
        player.ReadTips();
        did = "bought the poles, ";
    }
    if (!FirstPole().CurrentBird()) {
        player.BuyABird("Kiki");
        did += "bought a bird, ";
    }
    if (FoodHere()) {
        player.TakeDelivered(kFood);
        player.FeedTheBird();
        if (!Finished()) throw DriverError("the bird did not fly");
        return did + "fed the bird";
    }
    if (!FoodOnItsWay()) {
        player.Order("Hobbies", kFood);
        player.ReadTips();
        did += "ordered its food";
    }
    return fmt::format("{} ({:+.0f} Lp)", did, Purse() - lp);
}

// The lesson tells of the first flight once; without the lesson, the bird that is away or what it brought home shows
// it.
bool FeedABird::Finished() const {
    if (Contains(OfflineDataManager::Instance()->oneTimePopUpShown,
                 static_cast<int>(OneTimePopUpTypeEnum::TutorialBirdFeedingBurungTerbang)))
        return true;
    return HasPoles() && (FirstPole().IsBirdFlying() || FirstPole().MaterialAmount() > 0);
}

}  // namespace pundo
