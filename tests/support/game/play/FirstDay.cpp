/*
 * Plays the tutorial as a loop over numbered steps: PlayThrough passes over those already claimed,
 * has Play do the player's part of each other one, and waits until its quest is claimed. A number
 * without a case in Play needs nothing from the player. Skip leaves the tutorial by the pause
 * panel instead.
 */
#include "support/game/play/FirstDay.h"

#include "game/customers/dine_in/CustomerPundo.h"
#include "game/framework/GameInputManager.h"
#include "game/kitchen/menu/PundoMenuEntry.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/ui/GameUIScreensManager.h"

namespace pundo {
namespace {

constexpr float kLongestWait = 90;    // seconds, for what a customer does
constexpr float kLongestShift = 600;  // seconds

// The quest's id is built from the number, so step 7 is "Story0-7", the same id that OrderStock
// follows.
bool IsClaimed(int step) {
    return Quests::Claimed(fmt::format("Story0-{}", step));
}

}  // namespace

void FirstDay::PlayThrough(int lastStep) {
    for (int step = 1; step <= lastStep; ++step) {
        if (IsClaimed(step)) continue;
        onStep(step);
        Play(step);
        // The wait is long because some steps are claimed only after a customer has done
        // something.
        driver.WaitUntil(
            fmt::format("step {} is claimed", step), [&] { return IsClaimed(step); }, kLongestWait);
        player.ReadTips();
    }
}

void FirstDay::Play(int step) {
    switch (step) {
        case 1: return driver.WalkTo(Vec3(-3.5f, 0, 13.4f), 0.5f);
        case 2: driver.Use("Bibi/Talk"); return player.Listen();
        case 3: return player.PickUp("Spare Stool");
        case 4: return player.PutDown(Scenes::FindObject("Stool Ring")->Position());
        case 5: return player.PickUp("First Cylinder");
        case 6: return driver.Use("Gas Stand");
        case 7: return OrderStock();
        case 8: return driver.WalkTo(Vec3(-9.4f, 0, 8), 1.5f);
        case 9: player.Unpack("stock-pundo"); return driver.Use("Cart Front");
        case 10: return driver.Use("Menu Board");
        case 11: return SetPrice();
        case 12: return driver.Use("Open Sign");
        case 14:
            // The guest is remembered here for step 15, so both steps have to be played on the
            // same FirstDay.
            firstDiner = PundoSystem::Instance()->SelectedOrder->Guest();
            return player.Assemble(PundoSystem::Instance()->SelectedOrder->order);
        case 15: return player.BringBowl(firstDiner);
        case 17: return player.EnterCashier();
        case 19: return player.TakePayment();
        case 20:
            driver.Use("Bibi/Talk");
            player.Listen();
            return player.ClaimRewards();
        case 21: return ServeUntilClosing();
        case 22: return player.EndTheDay();
        default: return;  // the customer's turn
    }
}

void FirstDay::OrderStock() {
    driver.Use("PC Desk/PC");
    player.FollowTheMask("Story0-7");
    player.LeavePc();
}

void FirstDay::SetPrice() {
    // Every row of the menu is tapped, so no dish keeps its old price.
    for (const auto& row : Scenes::FindAll<PundoMenuEntry>()) driver.Tap(row->Object()->FindDescendant("Match Market"));
    driver.WaitForStillTexts();
    player.onSight("price");
    driver.Tap("Price List/Window/Header/Close");
}

// Ends when step 21 is claimed or after 600 seconds. Running out of time is no error here:
// PlayThrough then waits for the claim once more and fails there.
void FirstDay::ServeUntilClosing() {
    const float deadline = Time::Now() + kLongestShift;
    while (!IsClaimed(21) && Time::Now() < deadline) {
        if (!player.DoNextChore()) driver.Wait(1);  // the shift goes on until there is something to do
        player.ReadTips();
    }
}

void FirstDay::Skip() {
    const auto screens = GameUIScreensManager::Instance();
    driver.Press("Menu");
    driver.WaitUntil("the pause panel is open", [&] { return screens->IsCurrent("pausePanel"); });
    driver.Tap("Pause Panel/Window/Header/Icon");
    // The button has to be on the screen before its text can be tapped.
    driver.WaitForText("OK");
    driver.TapText("OK");
    driver.WaitUntil(
        "the tutorial is skipped and the player free",
        [&] {
            // Looked up anew at each check and allowed to be missing, so the wait simply goes on
            // while there is no player.
            const auto player = PlayerScript::Existing();
            return !Quests::InTutorial() && player && player->CanHandsAct() && !screens->IsScreenOpen() &&
                   !GameInputManager::Instance()->IsInCutscene();
        },
        10);
}

}  // namespace pundo
