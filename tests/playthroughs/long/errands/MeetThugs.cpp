/*
 * Meets the thug of one spawner on two set days, offering to pay on the first and refusing on the
 * second. Run uses the spot without a check, so it counts on Due having just found a living thug
 * there.
 */
#include "playthroughs/long/errands/MeetThugs.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/combat/thugs/EnemyPreman.h"
#include "game/combat/thugs/EnemySpawner.h"
#include "game/framework/GameManager.h"
#include "game/progression/Ledger.h"

namespace pundo {
namespace {

Ref<SpawnerPreman> Spot() {
    const Ref<SceneObject> spot = Scenes::FindObject("Thug Spot West");
    return spot ? spot->Get<SpawnerPreman>() : nullptr;
}

float Money() {
    return GameManager::Instance()->GetCurrency(MoneyType::Lp);
}

}  // namespace

bool MeetThugs::Due() const {
    const int day = Ledger::Day();
    const Ref<SpawnerPreman> spot = Spot();
    const Ref<EnemyPreman> thug = spot ? spot->SpawnedEnemy() : nullptr;
    // One left standing from a day before keeps his spot; a paid one is done for the day.
    return (day == kPayDay || day == kFightDay) && thug && !thug->IsDead() && spot->SpawnState() != 0;
}

std::string MeetThugs::Run(Stallkeeper& player) {
    const Ref<SpawnerPreman> spot = Spot();
    const Ref<EnemyPreman> thug = spot->SpawnedEnemy();
    const bool pay = Ledger::Day() == kPayDay;
    const float before = Money();
    player.TalkToThug(spot, pay);
    // The spot's state after the talk decides, not the day: a thug still alive at a spot whose
    // state is not 0 is fought, even on the pay day.
    if (thug && !thug->IsDead() && spot->SpawnState() != 0) {
        player.driver.WaitUntil("he comes to fight",
                                [&] { return !thug || thug->State() != EnemyBaseClass::EnemyState::Idle; });
        player.BeatThug(thug);
        return fmt::format("beat the thug, {:.0f} Lp", before - Money());
    }
    return fmt::format("paid the thug {:.0f} Lp", before - Money());
}

// Goes by the day alone, so from day 6 on the errand is over even if no thug was met.
bool MeetThugs::Finished() const {
    return Ledger::Day() > kFightDay;
}

}  // namespace pundo
