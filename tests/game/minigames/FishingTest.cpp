/*
 * Checks fishing at two levels: the reel bar alone, built from a small scene description, and the
 * whole minigame at the jetty in a started game. The full-game tests walk through the system's
 * states in order: a cast leads to FISHING, a bite to FISHON, a pull then to PULLINGFISH, and the
 * end of the attempt back to IDLE. The helpers wait for a state up to a limit instead of counting
 * frames. Outcomes are read from the bag's stock, the list of notices and the state, so a new cast
 * should start only once the previous attempt is idle again.
 */
#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Layers.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "game/framework/CooldownManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/fishing/Fishing.h"
#include "game/minigames/fishing/FishingBar.h"
#include "game/minigames/studio/Minigame.h"
#include "game/player/PlayerScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/tips/OneTimePopUpTypeEnum.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using ReelBar = AppTest;

// The bar is 400 wide with its children anchored at the centre, so pointer positions run from -200
// to 200. Points are hundredths of the meter: 20 for the green adds 0.2, 10 for the yellow adds
// 0.1, and -10 takes 0.1 away. Only rarity 0 has a setting, which the test of the nearest rarity
// depends on.
constexpr const char* kBar = R"(
- name: Reel
  Canvas: {}
  FishingBar:
    pointer: ./Bar/Pointer
    bar: ./Bar
    yellowZone: ./Bar/Yellow
    greenZone: ./Bar/Green
    fishBarFill: ./Meter
    difficulty: [{fishRarity: 0, greenZoneArea: 10, yellowZoneArea: 30, deadZoneMargin: 20, pointerSpeedMult: 1, goodPoint: 10, perfectPoint: 20, badPoint: -10}]
  children:
    - {name: Meter, Rect: {size: [400, 20]}, Slider: {}}
    - name: Bar
      Rect: {size: [400, 40]}
      children:
        - {name: Yellow, Rect: {anchor: Center, size: [10, 40]}}
        - {name: Green, Rect: {anchor: Center, size: [10, 40]}}
        - {name: Pointer, Rect: {anchor: Center, size: [20, 50]}}
)";

TEST_F(ReelBar, StartsAtFortyBouncesAtOnceAndScoresByTheZoneItStopsIn) {
    const auto bar = Build<FishingBar>(kBar);
    Step();
    bar->InitializeBar(0);
    EXPECT_NEAR(bar->Meter(), 0.4f, 1e-5f);
    EXPECT_EQ(bar->PointerX(), -200) << "it starts at the bar's left end, beyond its travel";
    Step();
    EXPECT_NEAR(bar->Meter(), 0.39f, 1e-5f) << "its first move is a bounce";

    // Zones are laid out anew by ResetPointer, so 200 rounds sample many placements. With a dead
    // zone of 20 at each end, the yellow must lie between -180 and 180; the 1e-3 absorbs rounding.
    for (int layout = 0; layout < 200; ++layout) {
        bar->ResetPointer();
        const ZoneBounds yellow = bar->Yellow();
        EXPECT_GE(yellow.center - yellow.extent, -200 + 20 - 1e-3f);
        EXPECT_LE(yellow.center + yellow.extent, 200 - 20 + 1e-3f);
    }
    bar->SetPointerX(0);
    struct Case {
        const char* what;
        // A function of the zones rather than a fixed position, because a press may move the zones
        // before the next case runs.
        float (*at)(ZoneBounds green, ZoneBounds yellow);
        float change;
    };
    // The edges themselves count as inside, while one unit past the yellow is already a miss. The
    // meter goes from 0.39 to 0.59, 0.69 and back to 0.59, far enough from both ends that the
    // differences are not cut short.
    const Case cases[] = {
        {"on the green's edge", [](ZoneBounds green, ZoneBounds) { return green.center + green.extent; }, 0.2f},
        {"on the yellow's edge", [](ZoneBounds, ZoneBounds yellow) { return yellow.center - yellow.extent; }, 0.1f},
        {"outside both", [](ZoneBounds, ZoneBounds yellow) { return yellow.center + yellow.extent + 1; }, -0.1f},
    };
    for (const Case& each : cases) {
        bar->SetPointerX(each.at(bar->Green(), bar->Yellow()));
        const float before = bar->Meter();
        bar->StopPointer();
        EXPECT_NEAR(bar->Meter() - before, each.change, 1e-5f) << each.what;
        EXPECT_EQ(bar->PointerX(), -200) << "a press starts the pointer over";
        EXPECT_TRUE(bar->IsPointerMoving());
    }
}

TEST_F(ReelBar, AnIdleBarIsLostAndARarityWithoutItsSettingTakesTheNearest) {
    const auto bar = Build<FishingBar>(kBar);
    Step();
    bar->InitializeBar(3);  // only rarity 0 is set
    EXPECT_TRUE(bar->IsPointerMoving());
    float seconds = 0;
    // The limit of 120 seconds makes a bar that stops draining fail the checks below instead of
    // looping forever.
    while (bar->Meter() > 0 && seconds < 120) {
        Step();
        seconds += frameSeconds;
    }
    // The comparison is exact, so the meter must stop at zero and not slip below it through
    // rounding.
    EXPECT_EQ(bar->Meter(), 0) << "every bounce costs a hundredth";
    // Draining 0.4 takes about 40 bounces, so more than 20 seconds means over half a second for
    // each on average.
    EXPECT_GT(seconds, 20);
}

}  // namespace
}  // namespace pundo

namespace pundo {
namespace {

struct Fishing : GameTest {
    Ref<FishingSystem> System() { return Find<FishingSystem>("Fishing System"); }
    Ref<FishingSpot> Spot() { return Find<FishingSpot>("Jetty Fishing"); }
    // Starts an attempt and returns once the line is out. A failed ASSERT leaves only this helper,
    // not the test that called it.
    void Cast() {
        Find<OnTriggerFishing>("Jetty Fishing")->Execute();
        ASSERT_TRUE(WaitUntil([&] { return System()->State() == FishingSystem::fishingState::FISHING; }, 8)) << "cast";
    }
    void WaitForBite() {
        ASSERT_TRUE(WaitUntil([&] { return System()->State() == FishingSystem::fishingState::FISHON; }, 10)) << "bite";
    }
    // Both conditions are needed: the system must have let go of its spot as well as returned to
    // IDLE.
    bool Idle() { return System()->State() == FishingSystem::fishingState::IDLE && !System()->CurrentSpot(); }
    // Stops the pointer in the green until the fish is landed.
    void Reel() {
        const auto bar = System()->Bar();
        // Ten presses at most, so a fish that never lands shows up as a failed wait in the caller
        // and not as a hang.
        for (int press = 0; press < 10 && System()->State() == FishingSystem::fishingState::PULLINGFISH; ++press) {
            // The green is read again for each press, and no step lies between placing the pointer
            // and pressing, so it cannot drift out of the zone.
            bar->SetPointerX(bar->Green().center);
            System()->FishingInteract();
            Step();
        }
    }
    int Fish(std::string_view id) {
        return InventoryManager::Instance()->GetItemStock(id, InventoryTypeEnum::GlobalBag);
    }
    int AllFish() {
        int count = 0;
        // Only these six ids are counted; a fish added to the jetty's tables must be added here
        // too, or a catch of it goes unseen.
        for (const char* id : {"ikan-mujair", "ikan-sepat", "ikan-nila", "ikan-lele", "ikan-gurame", "ikan-arwana"})
            count += Fish(id);
        return count;
    }
};

TEST_F(Fishing, PullingBeforeABiteCatchesNothing) {
    StartGame();
    EXPECT_EQ(studio::MinigameManager::Existing()->GetMinigame<FishingSystem>(), System()) << "it joined the registry";
    Cast();
    EXPECT_TRUE(PlayerScript::Existing()->fishingRod->IsLineActive());
    // Held across the attempt, so that the same camera is checked during fishing and after it.
    const auto view = PlayerScript::Existing()->dialogueCameraComponent;
    EXPECT_TRUE(view->Sees(Layers::Index("PlayerModel")))
        << "the fishing camera shows the player, the rod and the line";
    // The same call that hooks a fish during FISHON ends the attempt when it comes while still
    // FISHING.
    System()->FishingInteract();
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 8));
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"minigame-fishing-catch-nothing"}));
    EXPECT_EQ(AllFish(), 0);
    EXPECT_FALSE(PlayerScript::Existing()->fishingRod->Object()->IsActiveSelf());
    EXPECT_FALSE(view->Sees(Layers::Index("PlayerModel"))) << "and a talk afterwards starts from the usual view";
}

TEST_F(Fishing, AMissedBiteComesAgainWithTheSameFishAndAFullMeterLandsIt) {
    StartGame();
    Cast();
    // Taken before any bite, to be compared with the fish hooked at the second bite.
    const Ref<BuildItem> drawn = Spot()->Fish();
    ASSERT_TRUE(drawn);
    WaitForBite();
    EXPECT_EQ(Find<LanguageText>("Fishing Screen/Hint/Words")->StringID(), "minigame-fishing-pull-rod");
    ASSERT_TRUE(WaitUntil([&] { return System()->State() == FishingSystem::fishingState::FISHING; }, 3))
        << "the bite passes";
    WaitForBite();
    EXPECT_EQ(System()->HookedFish(), drawn) << "the fish was drawn when the attempt began";
    System()->FishingInteract();
    EXPECT_EQ(System()->State(), FishingSystem::fishingState::PULLINGFISH);
    Reel();
    ASSERT_TRUE(WaitUntil([&] { return Find("Fishing Screen/Catch")->IsActive(); }, 5));
    EXPECT_EQ(Find<LanguageText>("Fishing Screen/Catch/Words")->StringID(), "mini-game-fishing-got-reward");
    EXPECT_EQ(Fish(drawn->itemID), 1);
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 8));
}

TEST_F(Fishing, ALostFishSaysSoAndThenThatNothingWasCaught) {
    StartGame();
    Cast();
    WaitForBite();
    System()->FishingInteract();
    const auto bar = System()->Bar();
    while (System()->State() == FishingSystem::fishingState::PULLINGFISH) {
        // Five units past the yellow's right edge, so each press is a miss and the meter falls
        // until the fish is lost.
        bar->SetPointerX(bar->Yellow().center + bar->Yellow().extent + 5);
        System()->FishingInteract();
        Step();
    }
    ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 8));
    Step();
    // The exact list fixes the order as well as the number of notices.
    EXPECT_EQ(notices, (std::vector<std::string>{"minigame-fishing-fish-loose", "minigame-fishing-catch-nothing"}));
    EXPECT_EQ(AllFish(), 0);
}

TEST_F(Fishing, AFullBagStartsNothing) {
    StartGame();
    const auto bag = InventoryManager::Instance();
    const Ref<BuildItem> fish = Resources::Load<BuildItem>("Items/Fish/ikan-mujair");
    while (!bag->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag)) bag->AddItem(fish);
    const HeardSounds heard;
    // Executed directly, since Cast would wait for a FISHING state that must not come.
    Find<OnTriggerFishing>("Jetty Fishing")->Execute();
    StepSeconds(0.5f);
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-inventory-full"}));
    EXPECT_EQ(heard.Count("Duck Fail"), 1);
    EXPECT_EQ(System()->State(), FishingSystem::fishingState::IDLE);
}

TEST_F(Fishing, EveryFifthCatchShowsAnInterstitialAdvert) {
    StartGame();
    std::string shown;
    for (int catchNumber = 1; catchNumber <= 10; ++catchNumber) {
        // Waiting until an advert could be shown leaves the number of catches as the only thing
        // that decides whether one appears.
        ASSERT_TRUE(WaitUntil([] { return Services::Adverts().CanShow(AdvertKind::Interstitial); }, 10));
        Cast();
        WaitForBite();
        System()->FishingInteract();
        Reel();
        ASSERT_TRUE(WaitUntil([&] { return AllFish() == catchNumber; }, 5)) << "catch " << catchNumber;
        // One character for each catch, so the final string shows at which catches adverts came:
        // the fifth and the tenth.
        shown += Services::Adverts().IsShowing() ? 'A' : '.';
        if (Services::Adverts().IsShowing()) Services::Adverts().Skip();
        ASSERT_TRUE(WaitUntil([&] { return Idle(); }, 10)) << "back from catch " << catchNumber;
    }
    EXPECT_EQ(shown, "....A....A");
    EXPECT_EQ(AllFish(), 10);
}

// The first step onto the jetty explains the rod and the reel, once for each saved game, also after a restart.
TEST_F(Fishing, TheJettyExplainsFishingOnceForEachSavedGame) {
    StartGame();
    ExpectTipOncePerSave(
        OneTimePopUpTypeEnum::FishingMinigame,
        [&](Driver& driver) {
            // Stops 2.5 short of the tip and turns to the fishing spot, so that the walk forward
            // carries the player into it.
            driver.WalkTo(Find("Jetty Tip")->Position() - Vec3(0, 0, 2.5f), 0.5f);
            driver.LookAt("Jetty Fishing");
            driver.Walk({0, 1}, 1.5f);
        },
        2);
}

TEST_F(Fishing, TheDrawComparesTheWholeWeightAndTheSpecialTableWaitsForItsCooldown) {
    StartGame();
    const auto spot = Spot();
    std::map<int, int> rarities;
    for (int i = 0; i < 400; ++i) {
        spot->DrawFish(false);
        ASSERT_TRUE(spot->Fish());
        ++rarities[spot->BarDifficulty()];
    }
    // The draw is random, so only the order of the commonest and a rare grade is compared. A
    // rarity that was never drawn reads as zero from the map.
    EXPECT_GT(rarities[0], rarities[4]);
    const auto cooldowns = CooldownManager::Instance();
    cooldowns->StartCooldown("fishing");
    // At a chance of 100 only the running cooldown can keep the special table out; tables are told
    // apart by address.
    spot->specialDrop.chances = 100;
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(spot->GetItemDropCollection(false) == &spot->specialDrop);
}

}  // namespace
}  // namespace pundo
