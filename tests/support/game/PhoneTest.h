/*
 * Gives phone tests short ways to the player's smartphone, to the named parts of its home screen
 * and to the next business rank.
 */
#pragma once

#include <string>

#include "engine/ui/UiQueries.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/player/PlayerScript.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {

// The town, with the parts of the phone that its tests look at.
class PhoneTest : public GameTest {
protected:
    static SmartphoneSystem& Phone() { return *SmartphoneSystem::OfPlayer(); }
    static SmartphoneUIScript& Home() { return *SmartphoneUIScript::OfPlayer(); }
    static Ref<SceneObject> Part(std::string_view name) { return Home().Object()->FindDescendant(name); }
    // The name must belong to a part of the home screen, since the part is used at once.
    static bool Shows(std::string_view name) { return Part(name)->IsActive(); }

    // Gives XP and progress on the challenges together, so that a test need not play for either.
    static void EarnNextRank() {
        BusinessTierSystem::Instance()->AddXP(100000);
        BusinessTierSystem::Instance()->AddAllChallengesProgress(1000);
    }
};

}  // namespace pundo
