#include "playthroughs/long/errands/NightAtTheMarket.h"

#include <fmt/format.h>

#include <span>

#include "engine/core/Lists.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/minigames/market/NightMarket.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

constexpr float kLatestStart = 20;  // o'clock: three hours of rounds before the gate shuts at midnight

// The stalls by their counters, with the id that the market records once a round has begun there.
struct Stall {
    const char* name;
    const char* playedID;
};
constexpr Stall kStalls[] = {{"Ring Toss", "market-ring-toss"},
                             {"Balloon Darts", "market-balloon-darts"},
                             {"Ball Throw", "market-ball-throw"},
                             {"Wheel", "market-wheel"}};

bool Played(const Stall& stall) {
    return Contains(OfflineDataManager::Instance()->genericSavedStringList, std::string(stall.playedID));
}

// Whether a ticket is still to be won for the wheel's first spin.
bool WantsTicket() {
    return !Played(kStalls[3]) && Pastime::Purse(MoneyType::Ticket) < 1;
}

// A stall whose prizes of the day hold a ticket, if one does.
const Stall* StallWithTicket() {
    for (const Stall& stall : std::span(kStalls).first(3)) {
        if (Stallkeeper::TicketScore(stall.name)) return &stall;
    }
    return nullptr;
}

}  // namespace

bool NightAtTheMarket::Due() const {
    const auto market = PasarMalamManager::Existing();
    const auto clock = DayNightManager::Existing();
    if (Finished() || !market || !market->IsOpen() || !clock || clock->timeOfDay < 18 ||
        clock->timeOfDay >= kLatestStart || Purse() < kReserve)
        return false;
    const bool stallsLeft = !std::ranges::all_of(std::span(kStalls).first(3), Played);
    return stallsLeft || !WantsTicket() || StallWithTicket();
}

std::string NightAtTheMarket::Play(Stallkeeper& player) {
    const float lp = Purse();
    std::string played;
    const auto play = [&](const Stall& stall) {
        const std::string_view name = stall.name;
        const float aim = WantsTicket() ? Stallkeeper::TicketScore(name).value_or(Stallkeeper::kAllThePoints)
                                        : Stallkeeper::kAllThePoints;
        player.OpenMarketStall(stall.name);
        if (name == "Ring Toss") player.PlayRingToss(aim);
        if (name == "Balloon Darts") player.PopBalloons(aim);
        if (name == "Ball Throw") player.ThrowBalls(aim);
        if (name == "Wheel") {
            player.SpinTheWheel();
            player.ClaimMarketPrize();
        }
        player.LeaveMarketStall(stall.name);
        played += fmt::format("{}{}", played.empty() ? "" : ", ", stall.name);
    };
    for (const Stall& stall : std::span(kStalls).first(3)) {
        if (!Played(stall)) play(stall);
    }
    if (WantsTicket()) {
        if (const Stall* again = StallWithTicket()) play(*again);
    }
    if (!Played(kStalls[3]) && !WantsTicket()) play(kStalls[3]);
    if (played.empty()) return "";
    return fmt::format("the market's {} ({:+.0f} Lp)", played, Purse() - lp);
}

bool NightAtTheMarket::Finished() const {
    return std::ranges::all_of(kStalls, Played);
}

}  // namespace pundo
