#pragma once

#include "game/player/buffs/PlayerBuffs.h"

namespace pundo {

// Leads to the player's buffs, one of each kind, and runs their time down.
class PlayerBuffManager : public Component {
public:
    static void Describe(Type<PlayerBuffManager>& type);

    // A kind that the player has no buff of is ignored.
    void ActivateBuff(PlayerBuffTypeEnum type, float duration = PlayerBuffBaseClass::kDefaultDuration);

private:
    void OnFrame() override;

    std::vector<Ref<PlayerBuffBaseClass>> buffsList;
};

}  // namespace pundo
