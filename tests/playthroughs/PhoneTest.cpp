#include "support/game/PhoneTest.h"

#include "engine/ui/Text.h"
#include "engine/ui/widgets/TextField.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/devices/phone/apps/SmartphoneChatScreen.h"
#include "game/devices/phone/calls/SmartphonePhoneScreen.h"
#include "game/devices/phone/redeem/RedeemCodeScript.h"
#include "game/framework/localisation/Localize.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

class PhoneSchemeTest : public PhoneTest, public testing::WithParamInterface<Scheme> {};
INSTANTIATE_TEST_SUITE_P(, PhoneSchemeTest, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

TEST_P(PhoneSchemeTest, ARankIsClaimedInTheChallengeApp) {
    StartGame();
    Driver player(*this, GetParam());
    EarnNextRank();
    TakeOut(player);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Part("Challenge Tile")->FindDescendant("Badge")->IsActive());

    Tap(player, {"Challenge Tile"});
    EXPECT_FALSE(Shows("Daily Choice"));
    Tap(player, {"Rank Choice"});
    player.TapText(Localize("questlog-claim"));
    EXPECT_EQ(Ledger::Rank(), 2);
    Tap(player, {"Phone Back", "Rank Up OK"});
    EXPECT_TRUE(Part("Rank Page")->FindDescendant("Divider")->IsActive());

    Tap(player, {"Phone Back", "Phone Back"});
    EXPECT_TRUE(Phone().IsSmartphoneOpen());
    Tap(player, {"Phone Back"});
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    EXPECT_FALSE(PlayerScript::Instance()->IsCursorEnabled());
}

TEST_F(PhoneTest, TheTutorialKeepsThePhoneInThePocket) {
    StartGame();
    QuestManager::Instance()->isInTutorial = true;
    QuestManager::Instance()->GetQuestData("Story0-20")->isClaimed = false;
    Driver player(*this);
    player.Wait(1);
    player.Press("Tablet");
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    EXPECT_TRUE(Contains(notices, "finish-tutorial-first"));
}

TEST_F(PhoneTest, ACodeGivesItsRewardsOnceAndADrawnOneSurvivesARestart) {
    StartGame();
    const std::string drawn = Part("Code App")->Get<RedeemCodeScript>()->GetRandomizedRedeemCode("lucky-poster");
    EXPECT_TRUE(drawn.starts_with("MUJUR") && drawn.size() == 9) << drawn;
    const auto expectRefusal = [](Driver& player, const std::string& code, const char* reason) {
        Redeem(player, code);
        EXPECT_TRUE(player.SeesText(Localize(reason))) << code;
        Tap(player, {"Phone Back"});
        Part("Code Field")->Get<TextField>()->SetText("");
    };
    {
        Driver player(*this);
        TakeOut(player);
        Tap(player, {"Code Tile"});
        Redeem(player, "BAKSOENAK");
        EXPECT_FALSE(Shows("Reward OK"));
        Tap(player, {"Phone Back", "Next Reward", "Reward OK"});
        expectRefusal(player, "baksoenak", "redeem_fail_reason_1");
        expectRefusal(player, "lucky-poster", "redeem_fail_reason_1");
    }
    RestartGame();

    Driver player(*this);
    const float crystals = Money(MoneyType::Crystal);
    EXPECT_EQ(Target("Lucky Poster/Sheet/Code").Object()->Get<Text>()->GetText(), drawn);
    TakeOut(player);
    Tap(player, {"Code Tile"});
    expectRefusal(player, "BAKSOENAK", "redeem_fail_reason_2");
    Redeem(player, drawn);
    Tap(player, {"Next Reward", "Reward OK"});
    expectRefusal(player, drawn, "redeem_fail_reason_2");
    EXPECT_EQ(Money(), 25000);
    EXPECT_EQ(Money(MoneyType::Crystal), crystals + 10);
}

TEST_F(PhoneTest, NoticesReachTheChatAndTheWarningsPanelBringsThePhoneBack) {
    StartGame();
    Driver player(*this);
    const int before = Part("Bubbles")->FindChild("Content")->ChildCount();
    Notify("popup-incoming-call");
    Notify("popup-incoming-call");
    BusinessManager::Instance()->FadeOutDoneDay2();
    EXPECT_EQ(Part("Bubbles")->FindChild("Content")->Child(before + 1)->Name(), "Day");

    WeatherSystem::Instance()->onWeatherChange.Raise(WeatherType::Raining);
    TakeOut(player);
    EXPECT_TRUE(Home().weatherAppRedNotif->IsActive());
    Tap(player, {"Weather Tile", "Phone Back"});
    EXPECT_FALSE(Home().weatherAppRedNotif->IsActive());

    Tap(player, {"Warnings Tile"});
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    player.Press("CloseMenu");
    player.WaitUntil("the phone is back", [] { return Shows("Put Away"); });

    Tap(player, {"Chat Tile", "General Chat"});
    player.Press("CloseMenu");
    player.Wait(0.5f);
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());
    TakeOut(player);
    EXPECT_TRUE(Shows("Conversation"));
}

TEST_F(PhoneTest, TheChatKeepsItsIntroductionAndOnlyItsLatestEntries) {
    StartGame();
    const Ref<SceneObject> list = Part("Bubbles")->FindChild("Content");
    const Ref<SmartphoneChatScreen> chat = Scenes::Find<SmartphoneChatScreen>(Search::WithInactive);
    constexpr int kKept = SmartphoneChatScreen::KEPT_CHAT_ENTRIES;
    for (int day = 1; day <= kKept + 5; ++day) chat->CreateDayDivider(day);
    Notify("popup-incoming-call");
    Step();
    ASSERT_EQ(list->ChildCount(), 1 + kKept);
    EXPECT_EQ(list->Child(0)->Name(), "Intro");
    const auto dayOf = [&](int index) { return list->Child(index)->FindDescendant("Label")->Get<Text>()->GetText(); };
    EXPECT_EQ(dayOf(1), "Day 7");
    EXPECT_EQ(dayOf(kKept - 1), fmt::format("Day {}", kKept + 5));
    EXPECT_EQ(list->Child(kKept)->Name(), "Bubble");
}

TEST_F(PhoneTest, CallsReachContactsAndEndInTheirOwnWays) {
    StartGame();
    Driver player(*this);
    const auto calls = Home().phonePanel;
    const auto lineIsFree = [&] { return calls->IsIncomingCallAvailable(); };
    TakeOut(player);
    Tap(player, {"Call Tile", "Key 7"});
    for (int i = 0; i < 20; ++i) calls->OnClickNumberBtn("1");
    EXPECT_EQ(Part("Typed Number")->Get<Text>()->GetText(), "7111111111111111");
    Tap(player, {"Dial", "Phone Back"});
    player.WaitUntil("nobody answers", [] { return Shows("Declined"); });
    player.WaitUntil("it hangs up", lineIsFree, 2.1f);

    // A dialogue that claims a quest retires its own contact.
    CallNumberEffectsContainer& aunt = calls->numberEffectsList.at(0);
    aunt.unavailableWhenThisQuestComplete = "tutorial-daily-challenge-1";
    aunt.completeAboveQuestWhenDialogueEnds = true;
    Tap(player, {"Contact 0", "Dial"});
    for (int presses = 0; presses < 30 && !lineIsFree(); ++presses) {
        player.Wait(0.7f);
        player.Press("Interact");
    }
    EXPECT_TRUE(Quests::Claimed("tutorial-daily-challenge-1"));
    EXPECT_FALSE(aunt.IsAvailable());

    calls->IncomingCall("smartphone-contact-radio");
    EXPECT_TRUE(Shows("Ring Tone"));
    Tap(player, {"Pickup"});
    EXPECT_FALSE(Shows("Ring Tone"));
    player.WaitForText("00:01");
    Tap(player, {"Put Away"});
    EXPECT_TRUE(lineIsFree());
}

TEST_F(PhoneTest, ADailyChallengeIsPaidOnlyAfterItsAdvert) {
    StartGame();
    Ledger::AddStat(BusinessStatTypeEnum::CurrentDay, 9);
    const auto dailies = DailyChallengeManager::Instance();
    dailies->ResetChallenges(false);
    dailies->AddAllChallengeProgress(10000000);
    Driver player(*this);
    TakeOut(player);
    Tap(player, {"Challenge Tile", "Daily Choice"});
    EXPECT_TRUE(Quests::Claimed("tutorial-daily-challenge-2"));

    const float before = Money();
    player.TapText(Localize("questlog-claim"));
    EXPECT_EQ(Money(), before);
    AwaitButton(player, "Reward OK");
    const auto* claimed = FindBy(dailies->ActiveChallenges(), &DailyChallengeInProgressClass::isClaimed, true);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(Money(), before + claimed->reward);
}

TEST_F(PhoneTest, TheQuestAppHandsOverAChainsRewardsOnce) {
    StartGame();
    const auto quests = QuestManager::Instance();
    const auto chain = quests->GetQuestNPCHolder("Story0");
    for (QuestNPC& step : chain->questNPCs) step.rewardsMobile.clear();
    chain->questNPCs.at(0).rewardsMobile = {{RewardTypeEnum::Lp, 700}};
    RemoveFirst(Save().redeemedQuestRewardsList, chain->First().QuestID);
    Driver player(*this);
    TakeOut(player);
    Tap(player, {"Quest Tile", chain->First().questType == QuestType::Tutorial ? "Tutorial Choice" : "Story Choice"});
    player.TapText(Localize("questlog-claim"));
    Tap(player, {"Reward OK"});
    EXPECT_EQ(Money(), 700);
    EXPECT_FALSE(player.SeesText(Localize("questlog-claim")));
}

}  // namespace
}  // namespace pundo
