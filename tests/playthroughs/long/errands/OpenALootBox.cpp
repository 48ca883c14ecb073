/*
 * Opens one crate on day 7 if the purse holds at least 101000 Lp.
 */
#include "playthroughs/long/errands/OpenALootBox.h"

#include <fmt/format.h>

#include "game/progression/Ledger.h"

namespace pundo {
namespace {

constexpr int kDay = 7;
constexpr float kCrate = 1000;

}  // namespace

bool OpenALootBox::Due() const {
    return Ledger::Day() == kDay && Purse() >= kReserve + kCrate;
}

std::string OpenALootBox::Play(Stallkeeper& player) {
    const float lp = Purse();
    player.OpenACrate();
    return fmt::format("opened a crate ({:+.0f} Lp)", Purse() - lp);
}

// True from day 8 on, so a purse too short on day 7 means no crate at all.
bool OpenALootBox::Finished() const {
    return Ledger::Day() > kDay;
}

}  // namespace pundo
