/*
 * Runs a table of refusals, from the bare call to triggers and a purchase, and checks which
 * notices each raises and how often the fail sound plays. The notices are cleared and a new sound
 * counter is made for each row, so the rows do not add up. The panel, the money and the rest of
 * the sound carry over from row to row, and are checked after the table.
 */
#include <functional>

#include "game/framework/ItemPrice.h"
#include "game/items/interaction/kinds/OnTriggerGiveItem.h"
#include "game/items/interaction/kinds/OnTriggerPayMoney.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/progression/Purchases.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/notices/Notices.h"
#include "support/HeardSounds.h"
#include "support/game/ItemsTest.h"

namespace pundo {
namespace {

using Refusals = ItemsTest;

TEST_F(Refusals, ARefusalIsOneCallWithItsNoticeAndOneSoundUnlessItsRuleKeepsItQuiet) {
    StartGame({.money = 100, .scene = "Bare Yard"});
    // The scene's start-up gives the hands their objects; a player built afterwards takes them up here.
    Build<PlayerScript>("{template: Player/Player, at: [0, 0.9, 0]}")->pickupScript->LoadObjectsInHand();
    const auto panel = Build<OpenClosePopUp>("{name: No Money, active: false, OpenClosePopUp: {}}");
    // The toll and the price below both ask 500 of a player who starts with 100, so neither can be
    // paid.
    const auto toll = Build<OnTriggerPayMoney>("{name: Toll, OnTriggerPayMoney: {payNeeded: 500}}");
    const auto altar = Build<OnTriggerGiveItem>("{name: Altar, OnTriggerGiveItem: {requiredItems: [sample-key]}}");
    ItemPrice dearPrice;
    dearPrice.buyPriceProtected = 500;
    // Both calls in a row, and those after the table, get the address of this one object, so they
    // share its rest of one second.
    SoundRest rest{.seconds = 1};
    const auto refuseResting = [&] { Refuse("popup-level-not-enough", {.rest = &rest}); };

    struct Case {
        const char* what;
        std::function<void()> refuse;
        std::vector<std::string> shown;
        int sounds;
    };
    const Case cases[] = {
        {"a refusal", [] { Refuse("popup-error"); }, {"popup-error"}, 1},
        {"a quiet refusal", [] { Refuse("cant-sleep-here", {.silent = true}); }, {"cant-sleep-here"}, 0},
        {"the sound alone", [] { Refuse(); }, {}, 1},
        {"a refusal with its panel", [&] { RefuseWith(*panel); }, {}, 1},
        {"too little to pay at a trigger", [&] { toll->Execute(); }, {"pay-interaction-not-enough-money"}, 1},
        {"the wrong thing handed over", [&] { altar->Execute(); }, {"not-the-required-item"}, 1},
        // The price refuses, and the purchase of growth sounds it once more.
        {"a purchase too dear", [&] { EXPECT_FALSE(Purchases::Pay(dearPrice)); }, {"popup-no-money"}, 2},
        // A held button asks again at once: the notice stays up, and the sound rests.
        {"a resting sound asked again at once",
         [&] { refuseResting(), refuseResting(); },
         {"popup-level-not-enough"},
         1},
    };
    // The altar wants sample-key, so the hand must hold something else for it to refuse the wrong
    // item.
    Hold("sample-snack");
    for (const Case& each : cases) {
        notices.clear();
        const HeardSounds heard;
        each.refuse();
        Step();
        EXPECT_EQ(notices, each.shown) << each.what;
        EXPECT_EQ(heard.Count("Duck Fail"), each.sounds) << each.what;
    }
    // The panel was built inactive, so a refusal has opened it.
    EXPECT_TRUE(panel->Object()->IsActiveSelf());
    const HeardSounds heard;
    // The last row sounded a frame ago, well within the second of rest; the 1.1 seconds stepped
    // below outlast it.
    refuseResting();
    EXPECT_EQ(heard.Count("Duck Fail"), 0) << "still resting";
    StepSeconds(1.1f);
    refuseResting();
    EXPECT_EQ(heard.Count("Duck Fail"), 1) << "rested";
    // Neither the toll nor the purchase took anything as it refused.
    EXPECT_EQ(Money(), 100);
}

}  // namespace
}  // namespace pundo
