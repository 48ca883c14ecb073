#include "playthroughs/long/errands/NightAtTheCasino.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/items/doors/DoorScript.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/progression/Ledger.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"

namespace pundo {
namespace {

constexpr int kDay = 3;
constexpr float kStakes = 17000;    // a hand of blackjack, the easy matching cards and the card pick
constexpr float kLatestStart = 22;  // o'clock: the three tables take about an hour and a half of the clock

// The door lets the player in, and the tables still deal tonight.
bool IsOpen() {
    const auto casino = CasinoManager::Existing();
    const Ref<SceneObject> door = Scenes::FindObject("Casino Door");
    return casino && !casino->IsClosed() && door && !door->Get<DoorScript>()->IsDisabled();
}

bool IsUp(std::string_view path) {
    const Ref<SceneObject> object = Scenes::FindObject(path);
    return object && object->IsActive();
}

}  // namespace

bool NightAtTheCasino::Due() const {
    const auto clock = DayNightManager::Existing();
    // The night's play points show whether a game was played tonight.
    return Ledger::Day() == kDay && IsOpen() && CasinoManager::Existing()->CounterPlay() == 0 && clock &&
           clock->IsNight() && clock->timeOfDay < kLatestStart && Purse() >= kReserve + kStakes;
}

std::string NightAtTheCasino::Play(Stallkeeper& player) {
    const float lp = Purse();
    std::string played;
    const auto note = [&](std::string_view what) { played += fmt::format("{}{}", played.empty() ? "" : ", ", what); };

    player.SitAtCasinoTable("Blackjack");
    player.PlayBlackjackHand();
    note("blackjack");
    if (IsOpen()) {
        player.LeaveCasinoTable("Blackjack");
        player.SitAtCasinoTable("Matching");
        player.StartMatching("Easy");
        player.MatchAllPairs();
        player.driver.Tap("Matching Screen/Won/OK");
        player.driver.WaitUntil(
            "the menu again", [] { return IsUp("Matching Screen/Menu") || !IsOpen(); }, 8);
        note("matching cards");
    }
    if (IsOpen()) {
        player.LeaveCasinoTable("Matching");
        player.SitAtCasinoTable("Card Pick");
        player.PickACard();
        player.driver.Tap("Card Pick Screen/Paid/Window/OK");
        note("the card pick");
        player.driver.WaitUntil(
            "the menu again", [] { return IsUp("Card Pick Screen/Menu") || !IsOpen(); }, 8);
    }
    // The police or the host may have seen the player out; otherwise the player gets up from the last table.
    if (IsOpen()) player.LeaveCasinoTable("Card Pick");
    const auto talk = DialogueSceneInstance::Instance();
    if (player.driver.WaitAtMost(2, [&] { return talk->IsDialogueActive(); })) player.Listen();
    return fmt::format("the casino's {}{} ({:+.0f} Lp)", played, IsOpen() ? "" : ", until it shut", Purse() - lp);
}

bool NightAtTheCasino::Finished() const {
    return Ledger::Day() > kDay;
}

}  // namespace pundo
