/*
 * Plays quest chains through their steps, claims and restarts, and checks the money, buffs and
 * tutorial answers that come of it. The fixture only writes the chains; the tests start the game
 * themselves, since one wants the tutorial and another a prepared save. The manager is asked for
 * afresh on every use, because the game is restarted midway.
 */
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

class QuestSteps : public GameTest {
protected:
    void SetUp() override {
        Define("Quests/Errands", R"(
          assets: QuestNPCHolder
          errand:
            questNPCs:
              - {QuestID: errand-1, markableType: NotMarkable, MaxProgress: 3, autoClaimReward: true, rewardsMobile: [[Lp, 1000]], statBuffOnComplete: [[MaxHP, Point, 5]]}
              - {QuestID: errand-2, markableType: NotMarkable, rewardsMobile: [[Crystal, 7]], questProgressedBySleeping: true}
              - {QuestID: errand-3, markableType: NotMarkable, statBuffOnComplete: [[MaxHP, Point, 10]]}
          favour:
            questNPCs:
              - {QuestID: favour-1, markableType: NotMarkable, showOnQuestLogWhenTheseQuestsDone: errand-1, statBuffOnComplete: [[MaxHP, Point, 20]]})");
    }

    static QuestManager& Manager() { return *QuestManager::Instance(); }
    static float HealthBuff() { return Manager().GetStatBuff(QuestStatBuffTypeEnum::MaxHP).at(0).value; }
};

TEST_F(QuestSteps, AdvanceInOrderAndGiveEachRewardOnceAcrossARestart) {
    StartGame();
    std::string heard;
    Manager().OnQuestFinish.Add(Unowned([&] { heard += "finish "; }));
    Manager().OnAddProgress.Add(Unowned([&] { heard += "progress "; }));
    // Progress counts only while a step is under way. The 1 given before the start is lost, the 5
    // goes past the maximum of 3 without being cut down, and the 1 after completion is dropped, so
    // one finish is heard, ahead of its progress, and 5 remains.
    Manager().AddQuestProgress("errand-1", 1);
    Manager().StartQuest("errand-1");
    Manager().AddQuestProgress("errand-1", 5);
    Manager().AddQuestProgress("errand-1", 1);
    EXPECT_EQ(heard, "finish progress ");
    EXPECT_EQ(Manager().GetQuestData("errand-1")->CurrentProgress, 5);
    EXPECT_FALSE(Manager().GetQuestChain("favour-1")->IsFirstQuestAvailable());

    Manager().ClaimCompletedQuest("errand-1");
    EXPECT_EQ(Money(), 1000);
    EXPECT_TRUE(Quests::Between("errand-1", "errand-2"));
    EXPECT_TRUE(Manager().GetQuestChain("favour-1")->IsFirstQuestAvailable());
    // The first sleep completes errand-2, which is marked for it; the second must leave errand-3
    // alone. The chain moves on although errand-2's reward is still unclaimed.
    Manager().CompleteCurrentSleepQuests();
    Manager().CompleteCurrentSleepQuests();
    EXPECT_EQ(Manager().GetQuestDataOngoingProgress("errand-1")->QuestID, "errand-3");

    RestartGame();
    Manager().ClaimCompletedQuest("errand-1");
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(Money(MoneyType::Crystal), 0);
    EXPECT_TRUE(Manager().IsRewardAvailableToClaim(*Manager().GetQuestNPCHolder("errand")));
    Manager().ClaimAllAvailableQuestRewards(*Manager().GetQuestNPCHolder("errand"));

    // Claimed on both sides of a restart, the 7 crystals come to 7 and not 14.
    RestartGame();
    Manager().ClaimAllAvailableQuestRewards(*Manager().GetQuestNPCHolder("errand"));
    EXPECT_EQ(Money(MoneyType::Crystal), 7);

    EXPECT_EQ(HealthBuff(), 5);
    Manager().ClaimCompletedQuest("errand-3");
    Manager().ClaimCompletedQuest("favour-1");
    // Within a chain errand-3's 10 stands in place of errand-1's 5, while separate chains add up:
    // 10 + 20 = 30, not 35.
    EXPECT_EQ(HealthBuff(), 30);
    EXPECT_FALSE(Manager().GetQuestDataOngoingProgress("errand-1"));
}

TEST_F(QuestSteps, TheTutorialGatesAndRefusesSavesUntilItIsSkipped) {
    StartGame({.tutorial = true});
    Manager().isInTutorial = true;
    EXPECT_TRUE(Quests::InTutorialBefore("Story0-22"));
    EXPECT_FALSE(Quests::InTutorialBetween("Story0-21", "Story0-22"));
    EXPECT_FALSE(Save().SaveAllData());

    Manager().SkipTutorial();
    SaveAndRestart();
    EXPECT_TRUE(Quests::Claimed("Story0-22"));
    EXPECT_FALSE(Quests::InTutorial());
}

TEST_F(QuestSteps, AnOverpaidTutorialIsTakenBackOnce) {
    Define("Quests/Old", "{asset: QuestNPCHolder, questNPCs: [{QuestID: Story0-22}, {QuestID: tutor-tools-2}]}");
    Define("Managers/QuestManager", "QuestManager: {chainsPath: Quests/Old}");
    StartGame({.money = 700'000, .claimed = {"tutor-tools-2"}, .prepare = [](OfflineDataManager& save) {
                   save.moneyMaterial = 12;
                   save.redeemedQuestRewardsList = {"tutor-tools-2"};
               }});
    // The correction takes 10 of the 12 materials and 500,000 of the 700,000 money.
    EXPECT_EQ(Money(MoneyType::BuildingMaterial), 2);
    EXPECT_EQ(Money(), 200'000);

    // What stands in the town only for a game from which a reward was taken back.
    const char* kNotice = "{name: Notice, ActivatorHandleRewardTutorialDrasp: {}}";
    const Ref<SceneObject> notice = Build(kNotice);
    Step(2);
    EXPECT_TRUE(notice->IsActiveSelf()) << "this game was corrected";

    // This lifts the money to 600,000, enough for a second correction to show: it would leave
    // 100,000.
    Game().AddCurrency(MoneyType::Lp, 400'000);
    SaveAndRestart();
    EXPECT_EQ(Money(), 600'000);

    // The notice depends on a saved mark ending in "-3", so erasing it must keep a newly built
    // notice hidden.
    std::erase_if(Save().genericSavedStringList, [](const std::string& mark) { return mark.ends_with("-3"); });
    const Ref<SceneObject> unmarked = Build(kNotice);
    Step(2);
    EXPECT_FALSE(unmarked->IsActiveSelf()) << "without a mark of what was taken back";
}

}  // namespace
}  // namespace pundo
