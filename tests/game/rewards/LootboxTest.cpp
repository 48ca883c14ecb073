/*
 * Follows the crate shop from the weights of a case to the rewards that the stage presents. A
 * purchase goes through the controller, which takes the money and picks the rewards; the stage
 * then plays a crate for each, and the shop comes back. Tests open the shop with OpenAt or at its
 * counter, and call Finish before they read the shop or buy again, since the crates play on over
 * many frames. Some hand rewards straight to the stage instead, to choose their type and rarity
 * without a draw.
 */
#include <map>
#include <string>

#include "engine/core/Time.h"
#include "engine/data/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/services/Services.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/DataManager.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/rewards/lootbox/CaseConfig.h"
#include "game/rewards/lootbox/CaseItemBase.h"
#include "game/rewards/lootbox/CaseOpeningVisualController.h"
#include "game/rewards/lootbox/LootboxController.h"
#include "game/rewards/lootbox/TimelineLootboxScript.h"
#include "game/rewards/offers/AdvertOffers.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/ScreenHolds.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

class Lootbox : public GameTest {
protected:
    static Ref<CaseConfig> Case(std::string_view name) {
        return Resources::Load<CaseConfig>(fmt::format("Shops/Lootboxes/{}", name));
    }

    static Ref<GenericShopLootboxScript> Shop() {
        return GameUIScreensManager::Instance()->Screen<GenericShopLootboxScript>("lootboxScreen");
    }

    // Inactive objects are searched too, so the stage is found whether or not it is switched on at
    // the time.
    static Ref<TimelineLootboxScript> Crates() {
        return Scenes::FindObject("/Places/Crate Stage", Search::WithInactive)->Get<TimelineLootboxScript>();
    }

    // The shop open at a category and a case of the phone shop's store.
    Ref<LootboxController> OpenAt(int category, int option) {
        // The screen gets three steps to open before anything is selected. The category goes
        // first, since the case's number counts within it.
        GenericShopLootboxScript::Open();
        Step(3);
        Shop()->SelectCategory(category);
        Shop()->SelectCase(option, true);
        return Shop()->Controller();
    }

    // Until the crates have played out and the shop is back.
    void Finish() {
        // This wait passes at once if nothing plays, so the crates must already have started when
        // Finish is called.
        EXPECT_TRUE(WaitUntil([] { return !Crates()->IsPlaying(); }, 40));
        EXPECT_TRUE(WaitUntil(
            [] {
                // The crates stop playing before the shop can be used: the screen must be current
                // and settled, the fade over and the input released from the cutscene, all in the
                // same step.
                return GameUIScreensManager::Instance()->IsCurrent("lootboxScreen") && IsScreenSettled() &&
                       IsFadeOver() && !GameInputManager::Instance()->IsInTimelineCutscene();
            },
            3))
            << "the crate shop is not back";
    }
};

TEST_F(Lootbox, ChancesComeFromTheWeightsWhenACaseLoads) {
    StartGame();
    const auto snacks = Case("snack-crate");
    std::vector<float> chances;
    for (const ProbabilityGroup& group : snacks->probabilityGroups) chances.push_back(group.trueProbability);
    EXPECT_EQ(chances, (std::vector<float>{70, 22, 5, 2, 1}));
    EXPECT_EQ(snacks->_totalProbability, "100% [FULL]");
    // Five groups hold six rewards, so one group has two. Each reward carries its group's whole
    // chance, here 70, and not its share of it.
    EXPECT_EQ(snacks->ItemList.size(), 6u);
    EXPECT_EQ(snacks->ItemList.front().ProbabilityInheritedFromGroup, 70);

    CaseConfig relative;
    // Weights need not add up to 100: with 1 and 3 the second group gets 3 / 4 = 75%, and the
    // total of 4 is marked as relative.
    relative.probabilityGroups = {{.probability = 1}, {.probability = 3}};
    relative.OnLoaded();
    EXPECT_EQ(relative.probabilityGroups[1].trueProbability, 75);
    EXPECT_EQ(relative._totalProbability, "4% [RELATIVE]");
    // The draw runs along the weights laid end to end: 0.5 falls within the first group's 1, 3.9
    // between 1 and 4. A draw must therefore stay below the total, or no group is picked.
    EXPECT_EQ(PickWeighted({1, 3}, 0.5f), 0);
    EXPECT_EQ(PickWeighted({1, 3}, 3.9f), 1);
    EXPECT_EQ(PickWeighted({1, 3}, 4), -1) << "a draw of the whole total passes every group";

    CaseConfig edited;
    edited.probabilityGroups = {{.probability = 60}, {.probability = 30}};
    // The limits are imposed once before the third group comes, so that the next call meets it as
    // new and sets its 50 to 0, although 60 + 30 would leave room for 10.
    edited.ImposeLimits();
    edited.probabilityGroups.push_back({.probability = 50});
    edited.ImposeLimits();
    EXPECT_EQ(edited.probabilityGroups[2].probability, 0) << "a new group starts at nothing";
    edited.probabilityGroups[0].probability = 90;
    edited.ImposeLimits();
    // The other groups hold 30 + 0, which leaves 100 - 30 = 70 of the 90 asked for. The edited
    // group gives way and the others keep their values.
    EXPECT_EQ(edited.probabilityGroups[0].probability, 70) << "an edit keeps the total within 100";

    int code = 0;
    // An opening costs 1000, so 999 falls one short and 10000 pays for exactly ten.
    const float poor[] = {999}, rich[] = {10000};
    EXPECT_FALSE(snacks->CheckPurchase(code, poor));
    EXPECT_EQ(code, CaseConfig::kNotEnoughMoney);
    EXPECT_TRUE(snacks->CheckPurchase(code, 10, rich));
    EXPECT_FALSE(snacks->CheckPurchase(code, {}));
    EXPECT_EQ(code, CaseConfig::kNoParameters);
}

// A card's figure is the chance that an opening gives that reward, the same on the list of chances and on the cards of
// what was won: a group's chance is shared by its rewards.
TEST_F(Lootbox, TheListOfChancesAndTheCardsOfWhatWasWonShowOneChanceForAReward) {
    StartGame({.money = 20000});
    const auto controller = OpenAt(0, 0);
    // Maps each reward's name to the figure on its card. Cards that are switched off or lack
    // either text are passed over, and a reward won several times leaves one entry.
    const auto chancesOn = [](std::string_view cards) {
        std::map<std::string, std::string> chances;
        for (const Ref<CaseItemBase>& card :
             Scenes::FindObject(cards, Search::WithInactive)->GetAllInChildren<CaseItemBase>()) {
            if (card->Object()->IsActiveSelf() && card->itemNameText && card->percentageText)
                chances[card->itemNameText->GetText()] = card->percentageText->GetText();
        }
        return chances;
    };
    controller->CreateInfoList();
    const auto listed = chancesOn("Chances/Window/Body/Cards");
    ASSERT_EQ(listed.size(), 6u);
    EXPECT_EQ(listed.at(Localize("item-pisang-goreng")), "35%") << "half of the group of 70%, which it shares";
    float total = 0;
    // stof reads the leading number and stops at the percent sign; the tolerance below allows for
    // figures rounded for display.
    for (const auto& [name, chance] : listed) total += std::stof(chance);
    EXPECT_NEAR(total, 100, 0.1f);

    controller->TryBuy(10);
    Finish();
    const auto won = chancesOn("Gained Ten/Window/Body/Cards");
    // Ten draws may repeat rewards, so the number of different names is open and only an empty
    // list is wrong.
    ASSERT_FALSE(won.empty());
    for (const auto& [name, chance] : won) EXPECT_EQ(chance, listed.at(name)) << name;
}

TEST_F(Lootbox, TheStripStopsOnThePickedRewardAmidFillers) {
    StartGame();
    const auto controller = OpenAt(0, 0);
    const auto strip = controller->caseOpeningVisualController;
    controller->SetUpCase();
    // Three fillers... no: five, before and after a window that takes in so many cards.
    const int section = strip->CardCount() - (5 + 6);
    // The strip holds 5 fillers, then half of the section, the 6 rewards and the other half. With
    // 15 cards the section is 15 - 11 = 4, the rewards start at 5 + 2 = 7 and 2 cards follow them,
    // so an odd section could not be split.
    EXPECT_EQ(section % 2, 0);
    EXPECT_GE(section / 2, 2);
    EXPECT_EQ(strip->FillersBefore(), 5 + section / 2);
    for (int index = 0; index < 6; ++index) {
        // The rewards lie shuffled among themselves: ShuffledPosition turns an index of the case's
        // list into a place among the six, and the fillers before them are added to get the card.
        const RewardData* shown = strip->CardReward(strip->FillersBefore() + strip->ShuffledPosition(index));
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->RewardID, Case("snack-crate")->ItemList[index].RewardID) << index;
    }
    int completed = 0;
    strip->OnAnimationComplete.Add(strip, [&] { ++completed; });
    // Naming the base class calls its own OpenCase directly, past any override in the controller.
    controller->CaseController::OpenCase(true);
    StepSeconds(2);
    EXPECT_EQ(completed, 1);
    // The strip may stop anywhere within the picked card, so its offset is held against a range,
    // with x as the lower end and y as the upper.
    const Vec2 range = strip->GetRangeWithinItem(
        strip->CalculateLandingPointForSelectedItem(strip->ShuffledPosition(controller->SelectedItemIndex())));
    const float x = Scenes::FindObject("/Game UI/Screens/Lootbox Screen", Search::WithInactive)
                        ->FindDescendant("Strip")
                        ->FindChild("Cards")
                        ->Get<Rect>()
                        ->Offset()
                        .x;
    EXPECT_GE(x, range.x);
    EXPECT_LE(x, range.y);
}

TEST_F(Lootbox, TenOpeningsNeedTenFreeSlotsAndASkipInTheFadeEndsThemOnce) {
    StartGame({.money = 20000});
    const auto controller = OpenAt(0, 0);
    const auto bag = InventoryManager::Instance();
    // Bottles go in until ten more items no longer fit. Taking a single one out below is then just
    // enough to let the same purchase through.
    while (!bag->CheckInventoryIsFull(InventoryTypeEnum::GlobalBag, 10)) {
        bag->AddItem(DataManager::Instance()->GetBuildItemData("empty-bottle"), InventoryTypeEnum::GlobalBag);
    }
    controller->TryBuy(10);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "popup-inventory-full");
    EXPECT_EQ(Money(), 20000);
    InventoryManager::Instance()->DestroyItem("empty-bottle", InventoryTypeEnum::GlobalBag, 1);

    int ends = 0;
    controller->onCaseRewardReceived.Add(controller, [&](Ref<CaseConfig>) {});
    controller->TryBuy(10);
    // Added after the purchase has begun and never removed, so this handler also counts the end of
    // the second run below.
    Crates()->onTimelineDone.Add(Crates(), [&] { ++ends; });
    EXPECT_EQ(Money(), 10000);
    EXPECT_EQ(controller->SelectedItems().size(), 10u);
    // Through the presentations to the fade, then a skip in the middle of it.
    EXPECT_TRUE(
        WaitUntil([] { return !GameInputManager::Instance()->IsInTimelineCutscene() || Crates()->Index() >= 10; }, 60));
    StepSeconds(0.05f);
    Crates()->SkipTimeline();
    Finish();
    EXPECT_EQ(ends, 1) << "one end, one pop-up of what was won";
    EXPECT_FALSE(ScreenHolds::IsEscapeHeld());
    EXPECT_EQ(Time::Scale(), 0) << "back in the paused shop";

    // A skip between the next crate's start and its reward's showing.
    Crates()->SetTimelineReal({{RewardTypeEnum::Item, 1, "pisang-goreng"}, {RewardTypeEnum::Item, 1, "nasi-bungkus"}});
    Step(2);
    Crates()->PlayTimeline2();
    Step();
    Crates()->SkipTimeline();
    // The extra steps give anything still under way the time to put its object on the stage before
    // the children are counted.
    Step(5);
    EXPECT_EQ(Scenes::FindObject("/Places/Crate Stage/Won", Search::WithInactive)->ChildCount(), 0)
        << "no object is left on the stage";
    EXPECT_EQ(ends, 2);
}

TEST_F(Lootbox, ACrateOfMoneyOpensEmptyAndACeilingItemHangsTheRightWayUp) {
    StartGame();
    // Only the open shop is wanted here, as Finish waits for its screen to be current again.
    OpenAt(0, 0);
    const auto crates = Crates();
    const auto stage = Scenes::FindObject("/Places/Crate Stage", Search::WithInactive);
    crates->SetTimelineReal({{RewardTypeEnum::Lp, 5000, "", RarityEnum::Legendary},
                             {RewardTypeEnum::Item, 1, "paper-lantern", RarityEnum::Rare}});
    EXPECT_TRUE(stage->FindChild("Rig/Legendary")->IsActiveSelf());
    EXPECT_FALSE(crates->SpawnedItem()) << "money has no object: its crate opens empty";
    // The money crate never spawns anything, so the first object to appear belongs to the second
    // reward, and the rare crate must be the one showing.
    EXPECT_TRUE(WaitUntil([&] { return static_cast<bool>(crates->SpawnedItem()); }, 10));
    EXPECT_TRUE(stage->FindChild("Rig/Rare")->IsActiveSelf());
    EXPECT_NEAR(crates->SpawnedItem()->LocalEuler().z, 180, 0.1f);
    Finish();
    EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
}

// As a crate's reward goes, an opened crate of its rarity stands in its place and is pushed off the stage while the
// next crate drops; the next purchase begins with none of them left.
TEST_F(Lootbox, TheOpenedCrateStandsInAndIsPushedAsideAsTheNextDrops) {
    StartGame();
    OpenAt(0, 0);
    const auto crates = Crates();
    const auto stage = Scenes::FindObject("/Places/Crate Stage", Search::WithInactive);
    const auto shown = [&] {
        std::vector<std::string> names;
        for (const Ref<SceneObject>& crate : stage->FindChild("Duplicates")->Children()) {
            if (crate->IsActiveSelf()) names.push_back(crate->Name());
        }
        return names;
    };
    crates->SetTimelineReal({{RewardTypeEnum::Item, 1, "pisang-goreng", RarityEnum::Legendary},
                             {RewardTypeEnum::Item, 1, "nasi-bungkus", RarityEnum::Rare}});
    Step();
    EXPECT_TRUE(shown().empty());
    ASSERT_TRUE(WaitUntil([&] { return !shown().empty(); }, 10));
    EXPECT_EQ(shown(), std::vector<std::string>{"Legendary"});
    EXPECT_EQ(crates->Index(), 0) << "while the first reward is still out";
    EXPECT_TRUE(WaitUntil([&] { return crates->Index() == 1; }, 1));
    const Vec3 from = stage->FindChild("Duplicates/Legendary")->Position();
    StepSeconds(0.5f);
    EXPECT_EQ(shown(), std::vector<std::string>{"Legendary"}) << "the first crate, as the second drops";
    EXPECT_TRUE(stage->FindChild("Rig/Rare")->IsActive());
    const Vec3 aside = stage->FindChild("Duplicates/Legendary")->Position();
    EXPECT_GT(Distance(from, aside), 1) << "pushed aside";
    EXPECT_TRUE(WaitUntil([&] { return shown().empty(); }, 1)) << "and gone once off the stage";
    EXPECT_TRUE(WaitUntil([&] { return shown() == std::vector<std::string>{"Rare"}; }, 5)) << "the last one too";
    Finish();

    crates->SetTimelineReal({{RewardTypeEnum::Item, 1, "pisang-goreng", RarityEnum::Common}});
    Step(2);
    EXPECT_TRUE(shown().empty()) << "nothing is left from before";
    Finish();
}

TEST_F(Lootbox, AUniqueCaseNeverRepeatsAndSaysWhenAllIsWon) {
    // Six openings at 20000 take 120000 and leave 80000, so the refusal of the seventh cannot come
    // from a lack of money.
    StartGame({.money = 200000});
    const auto controller = OpenAt(1, 0);
    EXPECT_FALSE(Find("Spin Ten")->IsActiveSelf()) << "a unique case sells single openings";
    std::set<std::string> won;
    for (int opening = 0; opening < 6; ++opening) {
        ASSERT_TRUE(Find("Spin One")->IsActiveSelf()) << opening;
        controller->TryBuy(1);
        Finish();
        ASSERT_EQ(controller->SelectedItems().size(), 1u);
        EXPECT_TRUE(won.insert(controller->SelectedItems().front().RewardID).second) << "no repeat";
    }
    EXPECT_EQ(won.size(), 6u);
    EXPECT_FALSE(Find("Spin One")->IsActiveSelf());
    EXPECT_TRUE(Find("Got All")->IsActiveSelf());
    EXPECT_EQ(Find("Got All")->Get<LanguageText>()->StringID(), "lootbox-got-all-reward");
    // The button is hidden by now, so the purchase is asked of the controller directly: it must
    // refuse by itself and take nothing.
    controller->TryBuy(1);
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.back(), "lootbox-got-all-reward");
    EXPECT_EQ(Money(), 200000 - 6 * 20000);
}

class LootboxBy : public Lootbox, public testing::WithParamInterface<Scheme> {};

// By keys and by pad, from the counter of the crate shop.
TEST_P(LootboxBy, TheAdvertsOpeningIsFreeWhateverThePlayerHas) {
    StartGame({.money = 50000});
    Driver driver(*this, GetParam());
    // The scheme goes into the screenshots' names, so that the two runs do not write over each
    // other's pictures.
    const std::string scheme = testing::PrintToString(GetParam());
    driver.Use("Crate Counter");
    driver.WaitUntil("the crate shop is open and at rest",
                     [] { return GameUIScreensManager::Instance()->IsCurrent("lootboxScreen") && IsScreenSettled(); });
    EXPECT_TRUE(Find("Lootbox Price/Label")->IsActive());
    driver.Tap(Find("Lootbox Cases/Content")->Child(1));
    EXPECT_TRUE(driver.WaitAtMost(1, [&] { return !Find("Lootbox Price/Label")->IsActive() && IsScreenSettled(); }))
        << "no price stands beside a free case";
    driver.Screenshot("lootbox-advert-case-" + scheme);
    EXPECT_FALSE(Find("Spin One")->IsActiveSelf());
    EXPECT_TRUE(Find("Spin Advert")->IsActiveSelf());
    // The advert loads in its own time, and the button is tapped only once one can be shown.
    driver.WaitUntil("an advert is loaded", [] { return Services::Adverts().CanShow(AdvertKind::Rewarded); });
    driver.Tap("Spin Advert");
    driver.WaitUntil(
        "the advert is watched", [] { return Crates()->IsPlaying(); }, 40);
    Finish();
    driver.Screenshot("lootbox-advert-won-" + scheme);
    EXPECT_EQ(Shop()->Controller()->SelectedItems().size(), 1u);
    // The opening costs nothing, but its reward may itself be money: the player then ends with
    // 50000 + 2000 = 52000, and otherwise with the 50000 of the start.
    EXPECT_EQ(Money(),
              50000 + (Shop()->Controller()->SelectedItems().front().RewardType == RewardTypeEnum::Lp ? 2000 : 0))
        << "no money is taken";
}

// Each test takes the printed name of its scheme as a suffix, so a failure tells which way of
// playing it came from.
INSTANTIATE_TEST_SUITE_P(, LootboxBy, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
