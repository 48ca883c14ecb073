/*
 * Goes after the creature that the anomaly manager holds at the moment, as long as it is not dead.
 */
#include "playthroughs/long/errands/NightCreature.h"

#include "engine/scene/Scenes.h"
#include "game/events/anomaly/PundoAnomalyManager.h"
#include "game/events/anomaly/PundoAnomalyNpc.h"

namespace pundo {

bool NightCreature::Due() const {
    const auto manager = Scenes::Find<PundoAnomalyManager>();
    const Ref<PundoAnomalyNpc> creature = manager ? manager->CurrentNpc() : nullptr;
    return creature && creature->CurrentState() != PundoAnomalyNpc::PundoAnomalyState::Dead;
}

std::string NightCreature::Run(Stallkeeper& player) {
    // A creature that was not knocked down gives an empty text, not an error.
    return player.KnockDownAnomaly() ? "brought down the night's creature" : "";
}

}  // namespace pundo
