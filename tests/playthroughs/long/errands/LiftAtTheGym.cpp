/*
 * Takes one paid lesson at the gym and reads from the player's saved maximum health whether it has
 * been taken. Finished serves both ways: it keeps a lesson already taken from coming due again,
 * and after Play it proves that the lesson worked.
 */
#include "playthroughs/long/errands/LiftAtTheGym.h"

#include <fmt/format.h>

#include "game/player/PlayerScript.h"
#include "game/player/health/PlayerHealthSystem.h"
#include "game/progression/Ledger.h"
#include "game/quests/dialogue/DialogueSceneInstance.h"

namespace pundo {
namespace {

constexpr float kFirstMaximum = 100;  // health, before any lesson

}  // namespace

bool LiftAtTheGym::Due() const {
    return Ledger::Day() >= 3 && !Finished() && Purse() >= kReserve;
}

std::string LiftAtTheGym::Play(Stallkeeper& player) {
    const float lp = Purse();
    player.TalkToTheTrainer();
    player.driver.WaitUntil("the trainer's offer",
                            [] { return DialogueSceneInstance::Instance()->IsDialogueActive(); });
    player.Listen(0);
    player.LiftToTheLimit();
    // Without this throw, a lesson without effect would simply come due again on the next morning.
    if (!Finished()) throw DriverError("the lesson raised no health");
    return fmt::format("lifted at the gym ({:+.0f} Lp)", Purse() - lp);
}

bool LiftAtTheGym::Finished() const {
    const auto player = PlayerScript::Existing();
    return player && player->playerHealth->SaveMaxHealth() > kFirstMaximum;
}

}  // namespace pundo
