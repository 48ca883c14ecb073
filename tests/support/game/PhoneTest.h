#pragma once

#include <string>

#include "engine/ui/UiQueries.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/player/PlayerScript.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {

// The town, with the steps that the phone's tests share.
class PhoneTest : public GameTest {
protected:
    static SmartphoneSystem& Phone() { return *SmartphoneSystem::OfPlayer(); }
    static SmartphoneUIScript& Home() { return *SmartphoneUIScript::OfPlayer(); }
    static Ref<SceneObject> Part(std::string_view name) { return Home().Object()->FindDescendant(name); }
    static bool Shows(std::string_view name) { return Part(name)->IsActive(); }

    static void TakeOut(Driver& player) {
        player.WaitUntil("the hands are free", [] { return PlayerScript::Instance()->CanHandsAct(); });
        player.Press("Tablet");
        player.WaitUntil("the phone is up", [] { return Shows("Put Away"); });
    }

    // Taps each in turn, and lets the animations end.
    static void Tap(Driver& player, std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            player.Tap(Part(name));
            player.Wait(0.45f);
        }
    }

    // Sits through an advert that covers it.
    static void AwaitButton(Driver& player, std::string_view name) {
        player.WaitUntil(
            name, [&] { return Shows(name) && Ui::PressPoint(*Part(name)); }, 40);
    }

    static void Redeem(Driver& player, const std::string& code) {
        Tap(player, {"Code Field"});
        player.Type(code);
        Tap(player, {"Redeem"});
    }

    static void EarnNextRank() {
        BusinessTierSystem::Instance()->AddXP(100000);
        BusinessTierSystem::Instance()->AddAllChallengesProgress(1000);
    }
};

}  // namespace pundo
