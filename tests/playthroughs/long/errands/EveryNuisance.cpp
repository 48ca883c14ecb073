#include "playthroughs/long/errands/EveryNuisance.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/scene/Scenes.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/events/aura/PengusirHantu.h"
#include "game/events/aura/PengusirLalat.h"
#include "game/events/core/GameEventManager.h"
#include "game/items/world/PickablesScript.h"

namespace pundo {
namespace {

constexpr const char* kTuyul = "tuyul";
constexpr const char* kFlies = "lalat";

// Each kind by its event's id, and the all-time statistic that grows as one is dealt with.
constexpr std::pair<const char*, BusinessStatTypeEnum> kCounted[] = {
    {"arsonist-kid", BusinessStatTypeEnum::ArsonistKid},
    {"customer-kabur", BusinessStatTypeEnum::CustomerKabur},
    {"bowl-thief", BusinessStatTypeEnum::BowlThief},
    {"stock-thief", BusinessStatTypeEnum::StockThief},
    {"item-thief", BusinessStatTypeEnum::ItemThief},
    {"bombi", BusinessStatTypeEnum::Bombi},
    {"pyromaniac", BusinessStatTypeEnum::PyromaniacLady},
    {"kuntilanak", BusinessStatTypeEnum::Kunti},
    {kTuyul, BusinessStatTypeEnum::Tuyul},
};

float Total(BusinessStatTypeEnum stat) {
    return BusinessStatTrackingSystem::Existing()->GetTotalStatValue(stat);
}

// The flies are counted by nothing but the time that they have taken off the fly repeller, which is switched on only
// for them and kept with the item; one bought anew after the last was spent waits for flies again.
bool HasMet(const std::string& id) {
    if (id == kFlies) {
        return std::ranges::any_of(Scenes::FindAll<PengusirLalat>(), [](const Ref<PengusirLalat>& repeller) {
            return repeller->CurrentDuration() < repeller->duration;
        });
    }
    const auto* counted =
        std::ranges::find(kCounted, std::string_view(id), [](const auto& row) { return std::string_view(row.first); });
    // A kind that this list does not know is never met, so that the run cannot end without it.
    return counted != std::end(kCounted) && Total(counted->second) > 0;
}

// Its light drives off only a spirit that comes into its reach once it is lit: one that already stands at the till
// when the player gets to it takes the money away.
Ref<PengusirHantu> LampAtHand() {
    for (const Ref<PengusirHantu>& lamp : Scenes::FindAll<PengusirHantu>()) {
        const Ref<PickablesScript> item = lamp->Object()->Get<PickablesScript>();
        if (lamp->TimeLeft() > 0 && item && item->IsPlaced()) return lamp;
    }
    return nullptr;
}

// From the night's start until bedtime: the night crosses midnight.
bool IsBeforeBedtime(const DayNightManager& clock) {
    return clock.IsNight() && (clock.timeOfDay >= 12 || clock.timeOfDay < EveryNuisance::kBedtime);
}

}  // namespace

std::vector<std::string> EveryNuisance::Unmet() {
    std::vector<std::string> unmet;
    for (const Ref<GameEvent>& event : GameEventManager::Existing()->Events()) {
        if (event && event->enable && event->chances > 0 && !HasMet(event->eventID)) unmet.push_back(event->eventID);
    }
    return unmet;
}

bool EveryNuisance::Due() const {
    const auto events = GameEventManager::Existing();
    const Ref<GameEvent> tuyul = events ? events->GetEvent(kTuyul) : nullptr;
    const auto clock = DayNightManager::Existing();
    return tuyul && tuyul->IsEventEnable() && !HasMet(kTuyul) && clock && IsBeforeBedtime(*clock) && LampAtHand();
}

std::string EveryNuisance::Run(Stallkeeper& player) {
    const DayNightManager& clock = *DayNightManager::Existing();
    const float before = Total(BusinessStatTypeEnum::Tuyul);
    // Beside the lamp, to light it as soon as he shows at the street's end.
    player.driver.WalkTo(LampAtHand()->Object(), kBesideTheLamp);
    float waited = 0;
    while (IsBeforeBedtime(clock) && Total(BusinessStatTypeEnum::Tuyul) <= before) {
        if (player.WorkThroughTips([&] { return player.DealWithNuisances(); })) continue;
        player.driver.Wait(kLook);
        waited += kLook;
        if (waited > kLongestNight)
            throw DriverError(fmt::format("the night stands still at {}", clock.GetTimeString()));
    }
    if (Total(BusinessStatTypeEnum::Tuyul) <= before) return fmt::format("stayed up till {}", clock.GetTimeString());
    const std::string seenOff = clock.GetTimeString();
    // The money that he let fall, and whatever else is about.
    constexpr int kMostChores = 10;
    for (int chore = 0; chore < kMostChores && player.WorkThroughTips([&] { return player.DealWithNuisances(); });
         ++chore) {
    }
    return fmt::format("stayed up and saw off a tuyul at {}", seenOff);
}

}  // namespace pundo
