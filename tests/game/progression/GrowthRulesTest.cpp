/*
 * Runs the started game against its growth systems: technique levels, business features and rooms,
 * skills, and the panel of rank challenges. Each test first calls StartGame, often with a prepare
 * callback that writes into the save before the managers load it, and then reads the result back
 * through those managers. Purchases go through the upgrade manager, and the tests follow their
 * effects into achievements, scene objects, the inventory and cutscenes. Nothing may ask for a
 * manager before StartGame, since the managers are dereferenced without a null check.
 */
#include "engine/core/EnumNames.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/localisation/Localize.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/progression/Ledger.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/hud/MarkedBusinessChallengeHUD.h"
#include "game/progression/skills/SkillManager.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/progression/upgrades/ProgressActivators.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

using GrowthRules = GameTest;
using Technique = TokoBukuTeknikTypeEnum;

// Looks the manager up on each call instead of keeping a reference, so it must be called only
// while a game is running.
BusinessUpgradeManager& Upgrades() {
    return *BusinessUpgradeManager::Existing();
}

TEST_F(GrowthRules, SavedTechniqueLevelsOutsideTheirListKeepTheDefault) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        // Each pair is a technique's id and its saved level index. One index lies below the list,
        // one beyond it and one inside it; the valid 2 shows that bad neighbours do not spoil a
        // good entry.
        save.Part<ProgressionSaved>().tokoBukuTeknikSaveDataList = {{static_cast<int>(Technique::MasakPundo), -1},
                                                                    {static_cast<int>(Technique::BikinKaldu), 99},
                                                                    {static_cast<int>(Technique::JamKerja), 2}};
    }});
    const auto books = TokoBukuTeknikManager::Existing();
    EXPECT_EQ(books->GetTeknikCurrLevel(Technique::MasakPundo), 0);
    EXPECT_EQ(books->GetTeknikCurrLevel(Technique::BikinKaldu), 0);
    EXPECT_EQ(books->GetTeknikCurrLevel(Technique::JamKerja), 2);
    // The value must come from the level that was kept, so it is compared with the entry at index
    // 0 and not with anything derived from -1.
    EXPECT_EQ(books->GetCurrValue(Technique::MasakPundo), books->GetTeknikLevel(Technique::MasakPundo, 0)->value);
    EXPECT_EQ(books->GetCurrValue(Technique::JamKerja), books->GetTeknikLevel(Technique::JamKerja, 2)->value);
}

TEST_F(GrowthRules, ASavedFeatureTierBeyondItsListIsItsLast) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.Part<ProgressionSaved>().businessFeatureUnlockedList = {
            {static_cast<int>(BusinessFeatureIDEnum::Bag), 99}};
    }});
    const BusinessUpgradeFeatureContainer* bag = Upgrades().GetFeature(BusinessFeatureIDEnum::Bag);
    // A feature's tier is clamped to the end of its list, where a technique level falls back to 0.
    // With four tiers, a saved 99 becomes index 3.
    EXPECT_EQ(bag->currTier, Count(bag->tiers) - 1);
    EXPECT_EQ(Upgrades().GetFeatureCurrTierValue(BusinessFeatureIDEnum::Bag), bag->tiers.back().genericValue);
    // The inventory keeps its own capacity, so this checks that the clamped tier reached it too
    // and not only the upgrade manager.
    EXPECT_EQ(InventoryManager::Instance()->Capacity(InventoryTypeEnum::GlobalBag),
              RoundToInt(bag->tiers.back().genericValue));
}

// A player at the last rank with every room can buy every feature on the blueprint app, and so earn the achievement for
// them all; a feature that no rank offers would keep it out of reach for good.
TEST_F(GrowthRules, EveryFeatureCanBeBoughtByTheLastRankAndTheirAchievementEarned) {
    StartGame({.money = 20'000'000, .rank = 7, .prepare = [](OfflineDataManager& save) {
                   save.businessUpgradeUnlockedList = {"StockStorageRoom", "BalconyRoom"};
               }});
    // Stops the test if the two saved room names no longer cover all rooms; otherwise features
    // that need a room would be reported below as never offered.
    ASSERT_TRUE(Upgrades().IsAllRoomsUnlocked());
    const auto achievements = AchievementManager::Existing();
    // Goes through the ids by number from 0 to Kerupuk, so an id placed after Kerupuk in the enum
    // is not visited. Ids without a feature and features already owned are skipped.
    for (int id = 0; id <= static_cast<int>(BusinessFeatureIDEnum::Kerupuk); ++id) {
        const auto feature = static_cast<BusinessFeatureIDEnum>(id);
        if (!Upgrades().GetFeature(feature) || Upgrades().IsFeatureUnlocked(feature)) continue;
        EXPECT_TRUE(Upgrades().IsFeatureReadyToUnlock(feature)) << EnumName(feature) << " is never offered";
        // The expectation above has already recorded the failure. Going on to the next id lets one
        // run name each feature that is not offered, where the ASSERT on the purchase would end
        // the test at the first.
        if (!Upgrades().IsFeatureReadyToUnlock(feature)) continue;
        // Asked before each purchase, while at least this feature is still missing, so an
        // achievement that comes too early is caught.
        EXPECT_FALSE(achievements->IsAchievementCompleted("ach-features"));
        ASSERT_TRUE(Upgrades().UnlockFeature(feature)) << EnumName(feature);
        StepSeconds(12);
    }
    EXPECT_TRUE(Upgrades().IsAllFeaturesUnlocked());
    EXPECT_TRUE(achievements->IsAchievementCompleted("ach-features"));
}

// A tier that the feature lacks when it is bought is waited for.
TEST_F(GrowthRules, ObjectsOfAFeatureAndOfItsTierFollowItsPurchaseInTheSameGame) {
    StartGame({.money = 2'000'000, .rank = 4});
    // Builds a parent that carries the activator and a child, Sign, that it switches, and returns
    // the child. The activator's own object is therefore not the one being turned off. The doubled
    // braces are fmt's escape for literal ones; the single pair takes the tier.
    const auto withTier = [&](int tier) {
        return Build(fmt::format(R"({{BusinessUpgradeObjectActivator: {{checkFeature: true, featureId: Land,
                                     featureRankToActivate: {}, objects: ./Sign}}, children: [{{name: Sign}}]}})",
                                 tier))
            ->FindChild("Sign");
    };
    // Tiers count from 0, which a feature has as soon as it is bought. The sign for 0 needs only
    // the purchase, and the one for 1 needs the first upgrade as well.
    const Ref<SceneObject> anyTier = withTier(0);
    const Ref<SceneObject> secondTier = withTier(1);
    Step(2);
    EXPECT_FALSE(anyTier->IsActiveSelf());
    EXPECT_FALSE(secondTier->IsActiveSelf());

    ASSERT_TRUE(Upgrades().UnlockFeature(BusinessFeatureIDEnum::Land));
    // No step runs between the purchase and this check, so the activators must react within the
    // UnlockFeature call itself.
    EXPECT_TRUE(anyTier->IsActiveSelf());
    EXPECT_FALSE(secondTier->IsActiveSelf());
    ASSERT_TRUE(Upgrades().UpgradeFeature(BusinessFeatureIDEnum::Land));
    EXPECT_TRUE(secondTier->IsActiveSelf());
}

// Each bag that the hook in the back room gains with the bag's upgrades hangs in sight of the room, behind no
// furniture such as the wardrobe, and the upgrade's showcase looks at it from within the room.
TEST_F(GrowthRules, EveryBagOnTheHookIsInSightOfTheRoomAndOfItsShowcase) {
    // The bag is saved at tier 2 so that the single upgrade below reaches tier 3, after which all
    // four bags, Tier0 to Tier3, must hang on the hook.
    StartGame({.money = 1'000'000, .rank = 4, .prepare = [](OfflineDataManager& save) {
                   save.Part<ProgressionSaved>().businessFeatureUnlockedList = {
                       {static_cast<int>(BusinessFeatureIDEnum::Bag), 2}};
               }});
    Step(2);
    const Ref<SceneObject> hook = Find("Bag Hook");
    // Gives a point 0.3 below the tier's object and 0.1 out along the hook's forward direction, as
    // the spot to look at.
    const auto hanging = [&](int tier) {
        return hook->FindChild(fmt::format("Tier{}", tier))->Position() + Vec3(0, -0.3f, 0) + hook->Forward() * 0.1f;
    };
    // Returns the path of the first object between two points, or an empty string for a clear
    // view, so a failed comparison prints what is in the way. The ray is only as long as the
    // distance, so nothing behind the target counts, and triggers are ignored.
    const auto between = [](Vec3 eye, Vec3 seen) {
        const RayHit hit =
            Physics::Raycast({eye, seen - eye}, Distance(seen, eye), Physics::kDefaultLayers, Triggers::Ignore);
        return hit ? hit.object->Path() : std::string();
    };
    ASSERT_TRUE(Upgrades().UpgradeFeature(BusinessFeatureIDEnum::Bag));
    for (int tier = 0; tier < 4; ++tier) {
        ASSERT_TRUE(hook->FindChild(fmt::format("Tier{}", tier))->IsActive()) << "tier " << tier;
        EXPECT_EQ(between(hanging(tier) + hook->Forward() * 1.5f, hanging(tier)), "")
            << "the bag of tier " << tier << " hangs behind it";
    }
    // The upgrade starts the showcase cutscene, and the main camera shows its view only once that
    // has begun.
    ASSERT_TRUE(WaitUntil([] { return GameInputManager::Instance()->IsInTimelineCutscene(); }, 3));
    // Samples the view every half second, at most eight times, so up to 4 s. The step comes before
    // the look, which is why shot 0 is reported as 0.5 s.
    for (int shot = 0; shot < 8 && GameInputManager::Instance()->IsInTimelineCutscene(); ++shot) {
        StepSeconds(0.5f);
        EXPECT_EQ(between(Camera::Main()->Position(), hanging(3)), "")
            << "the showcase looks at the new bag through it, at " << shot * 0.5f + 0.5f << " s";
    }
}

TEST_F(GrowthRules, LoadingSkillsAgainReplacesTheList) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.unlockedSkillList = {"DiskonBills1", "NoSuchSkill"}; }});
    RestartGame();
    const auto skills = SkillManager::Instance();
    // The unknown name is dropped on loading, and the known one is there once, not once per load.
    EXPECT_EQ(skills->SaveUnlockedSkills(), std::vector<std::string>{"DiskonBills1"});
    skills->LoadUnlockedSkills({"DiskonBills2"});
    EXPECT_EQ(skills->SaveUnlockedSkills(), std::vector<std::string>{"DiskonBills2"});
    // The buff is read as well as the list, because a list that was replaced could still leave the
    // old skill's effect behind. 20 is what DiskonBills2 must give alone.
    EXPECT_EQ(skills->BuffValue(SkillStatBuffTypeEnum::DiskonBills, SkillStatBuffValueType::Percentage), 20);
}

// Its cutscene ends in the signal that the rooms' cutscenes share.
TEST_F(GrowthRules, TheUpperFloorsCellCutsceneEndsAndGivesTheGameBack) {
    StartGame({.money = 2'000'000});
    ASSERT_TRUE(Upgrades().UnlockRoomGrid(RoomGridFloor::Floor2));
    StepSeconds(1);
    const Ref<SceneObject> cutscene = Find("Floor2 Cutscene");
    EXPECT_TRUE(cutscene->IsActiveSelf());
    EXPECT_TRUE(GameInputManager::Instance()->IsInTimelineCutscene());
    // Together with the second before it, this makes nine seconds of game time, by which the
    // cutscene must have switched itself off and released the input.
    StepSeconds(8);
    EXPECT_FALSE(cutscene->IsActiveSelf());
    EXPECT_FALSE(GameInputManager::Instance()->IsInTimelineCutscene());
    EXPECT_FALSE(Find("Floor2 Cell0/Closed/West")->IsActive());
    // The result is the index of the cell, not a count: 0 means that Cell0 is open.
    EXPECT_EQ(Upgrades().RoomGridCurrUnlocked(RoomGridFloor::Floor2), 0);
}

// The next rank's four challenges, on the HUD's four rows and on a panel of three.
TEST_F(GrowthRules, TheChallengePanelFillsTheRowsItHas) {
    StartGame({.rank = 4});
    // The rank's challenges open only when its XP bar is full, so the panels would have nothing to
    // list without this.
    FillRankBar();
    // A panel with three rows, whose grids field gathers them by the pattern Objective*. Four
    // challenges must fit without touching a fourth row.
    const auto small = Build<MarkedBusinessChallengeHUD>(R"(
      Image: {}
      MarkedBusinessChallengeHUD: {title: ./Title, rankIcon: ./Medal, ribbon: ./Ribbon, dailyChallengeTitle: ./Daily,
                                   dailyChallengeTimeRemaining: ./Left, background: ., grids: ./Objective*}
      children:
        - {for: [Title, Daily, Left], name: $it, template: UI/Label}
        - {for: [Medal, Ribbon], name: $it}
        - for: 3
          name: Objective$i
          MarkedBusinessChallengeHudGrid: {objectiveDesc: ./Words, objectiveProg: ./Count, line: ./Line}
          children: [{for: [Words, Count], name: $it, template: UI/Label}, {name: Line}])");
    const auto shown = Find<MarkedBusinessChallengeHUD>("Rank Challenges");
    for (const auto& panel : {small, shown}) panel->SetDisplay(MarkedBusinessChallengeHUD::Mode::Rank);
    const auto row = [](Ref<MarkedBusinessChallengeHUD> panel, int index) {
        return panel->Object()->FindChild(fmt::format("Objective{}", index));
    };
    const auto count = [&](Ref<MarkedBusinessChallengeHUD> panel, int index) {
        return row(panel, index)->FindChild("Count")->Get<Text>()->GetText();
    };

    EXPECT_TRUE(row(small, 2)->IsActiveSelf());
    EXPECT_TRUE(row(small, 1)->FindChild("Line")->IsActiveSelf());
    // The line separates a row from the next, so the last row in use has none: row 2 here, row 3
    // on the HUD.
    EXPECT_FALSE(row(small, 2)->FindChild("Line")->IsActiveSelf());
    EXPECT_EQ(count(small, 0), "0/30");
    EXPECT_EQ(count(small, 2),
              Game().GetFormattedCurrency(MoneyType::Lp, 0) + "/" + Game().GetFormattedCurrency(MoneyType::Lp, 40000));
    EXPECT_EQ(row(small, 2)->FindChild("Words")->Get<Text>()->GetText(),
              Localize("store-rank-challenge-EarnTips", {{"{value}", "Lp40.000"}}));

    EXPECT_FALSE(row(shown, 3)->FindChild("Line")->IsActiveSelf());
    EXPECT_EQ(count(shown, 3), "0/1");
    // The words say 2 while the count runs to 1, so the two cannot be filled from the same number
    // unchanged.
    EXPECT_EQ(row(shown, 3)->FindChild("Words")->Get<Text>()->GetText(),
              Localize("store-rank-challenge-UpgradePotKaldu", {{"{value}", 2}}));
    Ledger::AddChallenges(BusinessTierObjTypeEnum::UpgradePotKaldu, 1);
    // The panel already on screen must follow the ledger at once, without SetDisplay being called
    // again.
    EXPECT_EQ(count(shown, 3), "1/1");
}

}  // namespace
}  // namespace pundo
