/*
 * Plays the phone in a running game the way a player does: a Stallkeeper takes it out and taps its
 * parts by name, and its Driver presses controls and waits for what should follow. Around those
 * taps the tests set up or read the quest, money, weather and chat state directly, so that a
 * result on the screen can be compared with what the game holds. Waits stand where an answer takes
 * time, and a plain check stands where it must be there at once. Purse and crystal readings are
 * taken before a reward where the total at the start is not assumed.
 */
#include "support/game/PhoneTest.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/widgets/TextField.h"
#include "game/app/Launch.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/devices/phone/apps/SmartphoneChatScreen.h"
#include "game/devices/phone/calls/SmartphonePhoneScreen.h"
#include "game/devices/phone/redeem/RedeemCodeScript.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/menu/MainMenuManager.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/quests/Quests.h"
#include "game/quests/core/QuestManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/notices/ObtainNotifier.h"
#include "support/game/play/ByHand.h"

namespace pundo {
namespace {

// Runs its tests once for each scheme listed below, and GetParam() hands that scheme to the
// Stallkeeper.
class PhoneSchemeTest : public PhoneTest, public testing::WithParamInterface<Scheme> {};
// The empty first argument leaves the test names without a prefix. The printed form of a scheme
// ends the test's name, so it must stay made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, PhoneSchemeTest, testing::Values(Scheme::KeyboardAndMouse, Scheme::Touch, Scheme::Gamepad),
                         testing::PrintToStringParamName());

TEST_P(PhoneSchemeTest, ARankIsClaimedInTheChallengeApp) {
    StartGame();
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    EarnNextRank();
    player.TakeOutPhone();
    // Time runs on at its normal rate while the phone is out, so the game is not paused behind it.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Part("Challenge Tile")->FindDescendant("Badge")->IsActive());

    player.TapOnPhone({"Challenge Tile"});
    // At this start the app offers no daily challenges. The advert test further down adds 9 to the
    // current day before it taps that choice.
    EXPECT_FALSE(Shows("Daily Choice"));
    player.TapOnPhone({"Rank Choice"});
    driver.TapText(Localize("questlog-claim"));
    EXPECT_EQ(Ledger::Rank(), 2);
    player.TapOnPhone({"Phone Back", "Rank Up OK"});
    EXPECT_TRUE(Part("Rank Page")->FindDescendant("Divider")->IsActive());

    // Two taps lead from the rank page back to the home screen with the phone still open; only the
    // third puts it away and takes the cursor with it.
    player.TapOnPhone({"Phone Back", "Phone Back"});
    EXPECT_TRUE(Phone().IsSmartphoneOpen());
    player.TapOnPhone({"Phone Back"});
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    EXPECT_FALSE(PlayerScript::Instance()->IsCursorEnabled());
}

TEST_F(PhoneTest, TheTutorialKeepsThePhoneInThePocket) {
    StartGame();
    QuestManager::Instance()->isInTutorial = true;
    // The tutorial is set up by two pieces of state, the flag and this unclaimed step, since the
    // game as started here may have the step claimed.
    QuestManager::Instance()->GetQuestData("Story0-20")->isClaimed = false;
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // Waiting until the hands are free makes sure that the press is refused because of the
    // tutorial and not because the player is still busy.
    driver.WaitUntil("the player is free", HasTheHandsBack);
    driver.Press("Tablet");
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    EXPECT_TRUE(Contains(notices, "finish-tutorial-first"));
}

TEST_F(PhoneTest, ACodeGivesItsRewardsOnceAndADrawnOneSurvivesARestart) {
    StartGame();
    const std::string drawn = Part("Code App")->Get<RedeemCodeScript>()->GetRandomizedRedeemCode("lucky-poster");
    // The five letters of the prefix and four drawn characters make nine.
    EXPECT_TRUE(drawn.starts_with("MUJUR") && drawn.size() == 9) << drawn;
    // Tries a code that must be refused, then goes back and empties the field, so that the next
    // code is not written behind the refused one.
    const auto expectRefusal = [](Stallkeeper& player, const std::string& code, const char* reason) {
        player.Redeem(code);
        EXPECT_TRUE(player.driver.SeesText(Localize(reason))) << code;
        player.TapOnPhone({"Phone Back"});
        Part("Code Field")->Get<TextField>()->SetText("");
    };
    {
        // The braces end this player before the restart; another one is made for the game that
        // comes up after it.
        Stallkeeper player(*this);
        player.TakeOutPhone();
        player.TapOnPhone({"Code Tile"});
        player.Redeem("BAKSOENAK");
        // The code gives more than one reward, so the first card offers the next one and the
        // closing button is not there yet.
        EXPECT_FALSE(Shows("Reward OK"));
        // The back tap comes while the cards are open and must not throw them away: the next
        // reward can still be tapped after it.
        player.TapOnPhone({"Phone Back", "Next Reward", "Reward OK"});
        // Codes are compared with their case, and the key from which a code was drawn is no code
        // itself. Both get reason 1, for an unknown code, where a spent one gets reason 2 below.
        expectRefusal(player, "baksoenak", "redeem_fail_reason_1");
        expectRefusal(player, "lucky-poster", "redeem_fail_reason_1");
    }
    RestartGame();

    Stallkeeper player(*this);
    // Read after the restart, so the 10 crystals checked at the end are those of the drawn code
    // alone, while the Lp total at the end covers both codes.
    const float crystals = Money(MoneyType::Crystal);
    // The poster in the town must still show the code drawn before the restart, or a player who
    // had read it could no longer use it.
    EXPECT_EQ(Target("Lucky Poster/Sheet/Code").Object()->Get<Text>()->GetText(), drawn);
    player.TakeOutPhone();
    player.TapOnPhone({"Code Tile"});
    // The spent code is refused after the restart too, so its use is part of what was saved.
    expectRefusal(player, "BAKSOENAK", "redeem_fail_reason_2");
    player.Redeem(drawn);
    player.TapOnPhone({"Next Reward", "Reward OK"});
    expectRefusal(player, drawn, "redeem_fail_reason_2");
    EXPECT_EQ(Money(), 25000);
    EXPECT_EQ(Money(MoneyType::Crystal), crystals + 10);
}

// The cook-off's prize waits in the phone after the chapter's last step, whose steps before gave theirs when they
// were done: the claim shows the prize alone, gives it once, and the notices rise for what came.
TEST_F(PhoneTest, AChainsClaimShowsAndGivesOnlyWhatWasStillToCome) {
    // All 26 steps are claimed but only 25 are entered as redeemed, so step 26 is the one whose
    // rewards are still to come. With step 26 in that list as well, nothing would be left to
    // claim.
    std::vector<std::string> steps;
    for (int step = 1; step <= 26; ++step) steps.push_back(fmt::format("Story3-{}", step));
    StartGame({.rank = 6, .claimed = steps, .prepare = [](OfflineDataManager& save) {
                   // Every step but the last gives its rewards as it is done.
                   for (int step = 1; step <= 25; ++step)
                       save.redeemedQuestRewardsList.push_back(fmt::format("Story3-{}", step));
               }});
    const auto quests = QuestManager::Instance();
    ASSERT_TRUE(quests->IsRewardAvailableToClaim(*quests->GetQuestNPCHolder("Story3Pt2")));
    const float money = Money();
    const float crystals = Money(MoneyType::Crystal);

    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.TakeOutPhone();
    player.TapOnPhone({"Quest Tile", "Story Choice"});
    driver.TapText(Localize("questlog-claim"));
    driver.Wait(0.2f);
    // Entries that are not in use may lie in the scene as well, so only the active ones are
    // counted.
    const auto rising = std::ranges::count_if(Scenes::FindAll<ObtainNotifyEntry>(), &ObtainNotifyEntry::isActive);
    EXPECT_EQ(rising, 2) << "a notice for the money and one for the gems";
    std::vector<std::string> shown;
    // Each name is read before the tap that turns to the next card, and the card without a next
    // one ends the loop. The bound of 10 keeps a button that never goes away from holding the test
    // forever; the comparison of the names then fails.
    for (int card = 0; card < 10; ++card) {
        driver.WaitUntil("the card is revealed", [] { return Shows("Next Reward") || Shows("Reward OK"); });
        shown.push_back(Part("Reward Reveal")->FindDescendant("Card")->FindDescendant("Name")->Get<Text>()->GetText());
        if (!Shows("Next Reward")) break;
        player.TapOnPhone({"Next Reward"});
    }
    EXPECT_EQ(shown, (std::vector<std::string>{TextFormat::CurrencyMoney(1000000, MoneyType::Lp),
                                               TextFormat::CurrencyMoney(20, MoneyType::Crystal)}));
    player.TapOnPhone({"Reward OK"});
    EXPECT_EQ(Money(), money + 1000000);
    EXPECT_EQ(Money(MoneyType::Crystal), crystals + 20);
    EXPECT_FALSE(quests->IsRewardAvailableToClaim(*quests->GetQuestNPCHolder("Story3Pt2")));
}

// The pad spells a code on the phone, and its press that ends the spelling redeems it.
TEST_F(PhoneTest, ThePadSpellsACode) {
    StartGame();
    Stallkeeper player(*this, Scheme::Gamepad);
    ByHand hand(player.driver, Scheme::Gamepad);
    player.TakeOutPhone();
    player.TapOnPhone({"Code Tile"});
    const float money = Money();
    hand.Press(Part("Code Field"));
    EXPECT_TRUE(player.driver.WaitAtMost(1, [this] { return Find("Spelling Hint/Line")->IsActive(); }))
        << "the pad is told how to spell";
    // The hint's right edge must lie left of the left edge of the phone's case.
    const Area hint = Find<Rect>("Spelling Hint")->ScreenArea();
    EXPECT_LT(hint.max.x, Find<Rect>("Phone Case")->ScreenArea().min.x) << "beside the phone, not across its frame";
    // Looks at all the texts on the screen while the hint is up, so a hint too long for its box,
    // or one that cuts off another text, fails here.
    EXPECT_FALSE(std::ranges::any_of(Ui::VisibleTexts(), [](const VisibleText& text) { return text.cutOff; }));
    hand.Write("BAKSOENAK");
    const auto field = Part("Code Field")->Get<TextField>();
    EXPECT_TRUE(player.driver.WaitAtMost(1, [&] { return field->GetText() == "BAKSOENAK"; })) << field->GetText();
    hand.Shoot("phone-code");
    player.driver.PressControl(GamepadButton::South);
    player.TapOnPhone({"Next Reward", "Reward OK"});
    EXPECT_GT(Money(), money) << "the spelled code is redeemed by the press that ends the spelling";
}

// As the real program goes: through the menu into the town, where the pad is told how to spell on the code screen.
TEST_F(PhoneTest, ThePadIsToldHowToSpellACodeInAGameBegunAtTheMenu) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.genericSavedStringList = {"HasSetLanguageFirstTime"}; }});
    // The restart reads the game from its save, so the save is written first; the assertion stops
    // the test if that fails, as the menu would then start from something else.
    ASSERT_TRUE(Save().SaveAllData());
    Restart();
    LaunchToMenu();
    Stallkeeper player(*this, Scheme::Gamepad);
    player.driver.Tap("Play Button");
    player.driver.TapText("OK");
    FinishLoading();
    ASSERT_EQ(Scenes::ActiveName(), "Town");
    player.TakeOutPhone();
    player.TapOnPhone({"Code Tile"});
    // Opening the code screen alone brings no hint; it is the press on the field below that
    // focuses it and brings the hint up.
    EXPECT_FALSE(Find("Spelling Hint/Line")->IsActive()) << "no field is focused yet";
    ByHand(player.driver, Scheme::Gamepad).Press(Part("Code Field"));
    EXPECT_TRUE(player.driver.WaitAtMost(1, [this] { return Find("Spelling Hint/Line")->IsActive(); }))
        << "the pad is told how to spell the code";
}

TEST_F(PhoneTest, NoticesReachTheChatAndTheWarningsPanelBringsThePhoneBack) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // The count is also the index of the first new entry. The same notice twice must add one
    // bubble, so with 3 entries before, the bubble is at index 3 and the day divider at index 4.
    const int before = Part("Bubbles")->FindChild("Content")->ChildCount();
    Notify("popup-incoming-call");
    Notify("popup-incoming-call");
    BusinessManager::Instance()->FadeOutDoneDay2();
    EXPECT_EQ(Part("Bubbles")->FindChild("Content")->Child(before + 1)->Name(), "Day");

    // The change of weather is raised by hand, so the badge does not depend on the day's forecast.
    // A visit to the weather app clears it.
    WeatherSystem::Instance()->onWeatherChange.Raise(WeatherType::Raining);
    player.TakeOutPhone();
    EXPECT_TRUE(Home().weatherAppRedNotif->IsActive());
    player.TapOnPhone({"Weather Tile", "Phone Back"});
    EXPECT_FALSE(Home().weatherAppRedNotif->IsActive());

    // The warnings open as a panel outside the phone, which closes for them; closing the panel
    // must bring the phone back by itself.
    player.TapOnPhone({"Warnings Tile"});
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    driver.Press("CloseMenu");
    driver.WaitUntil("the phone is back", [] { return Shows("Put Away"); });

    player.TapOnPhone({"Chat Tile", "General Chat"});
    // Taken before the press, so that it can tell this closing from an earlier state.
    const auto closed = ScreenClosed();
    driver.Press("CloseMenu");
    driver.WaitUntil("the phone has closed", closed);
    EXPECT_FALSE(Phone().IsSmartphoneOpen());
    EXPECT_FALSE(GameUIScreensManager::Instance()->IsScreenOpen());
    // The phone was closed from within a conversation and opens there again, not on its home
    // screen.
    player.TakeOutPhone();
    EXPECT_TRUE(Shows("Conversation"));
}

TEST_F(PhoneTest, TheChatKeepsItsIntroductionAndOnlyItsLatestEntries) {
    StartGame();
    const Ref<SceneObject> list = Part("Bubbles")->FindChild("Content");
    const Ref<SmartphoneChatScreen> chat = Scenes::Find<SmartphoneChatScreen>(Search::WithInactive);
    constexpr int kKept = SmartphoneChatScreen::KEPT_CHAT_ENTRIES;
    // These days and the call after them make kKept + 6 entries, of which the last kKept stay. The
    // first six days go, so Day 7 stands right after the introduction, Day kKept + 5 at index
    // kKept - 1 and the bubble at index kKept.
    for (int day = 1; day <= kKept + 5; ++day) chat->CreateDayDivider(day);
    Notify("popup-incoming-call");
    Step();
    std::vector<Ref<SceneObject>> shown = list->Children();
    // Entries that were let go stay in the list, switched off, to be used again; only those shown
    // count for the order checked below.
    std::erase_if(shown, [](const Ref<SceneObject>& entry) { return !entry->IsActiveSelf(); });
    ASSERT_EQ(Count(shown), 1 + kKept);
    // The introduction, the kept entries and at most two spare ones: the list must not grow with
    // the days played.
    EXPECT_LE(list->ChildCount(), 3 + kKept) << "a forgotten bubble or day waits to be used again";
    EXPECT_EQ(shown[0]->Name(), "Intro");
    const auto dayOf = [&](int index) { return shown[index]->FindDescendant("Label")->Get<Text>()->GetText(); };
    EXPECT_EQ(dayOf(1), "Day 7");
    EXPECT_EQ(dayOf(kKept - 1), fmt::format("Day {}", kKept + 5));
    EXPECT_EQ(shown[kKept]->Name(), "Bubble");
}

TEST_F(PhoneTest, CallsReachContactsAndEndInTheirOwnWays) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    const auto calls = Home().phonePanel;
    const auto lineIsFree = [&] { return calls->IsIncomingCallAvailable(); };
    player.TakeOutPhone();
    player.TapOnPhone({"Call Tile", "Key 7"});
    // With the tapped 7 this makes 21 digits, of which the first 16 are kept and the rest are
    // dropped.
    for (int i = 0; i < 20; ++i) calls->OnClickNumberBtn("1");
    EXPECT_EQ(Part("Typed Number")->Get<Text>()->GetText(), "7111111111111111");
    // Going back while the call is out does not end it: it is still declined, and the line is free
    // again soon after.
    player.TapOnPhone({"Dial", "Phone Back"});
    driver.WaitUntil("nobody answers", [] { return Shows("Declined"); });
    driver.WaitUntil("it hangs up", lineIsFree, 2.1f);

    // A dialogue that claims a quest retires its own contact.
    CallNumberEffectsContainer& aunt = calls->numberEffectsList.at(0);
    aunt.unavailableWhenThisQuestComplete = "tutorial-daily-challenge-1";
    aunt.completeAboveQuestWhenDialogueEnds = true;
    player.TapOnPhone({"Contact 0", "Dial"});
    player.Listen();
    driver.WaitUntil("the line is free", lineIsFree, 3);
    EXPECT_TRUE(Quests::Claimed("tutorial-daily-challenge-1"));
    EXPECT_FALSE(aunt.IsAvailable());

    calls->IncomingCall("smartphone-contact-radio");
    EXPECT_TRUE(Shows("Ring Tone"));
    player.TapOnPhone({"Pickup"});
    EXPECT_FALSE(Shows("Ring Tone"));
    // The clock of the call runs once it is picked up.
    driver.WaitForText("00:01");
    // Putting the phone away hangs up at once, so the line is checked without a wait.
    player.TapOnPhone({"Put Away"});
    EXPECT_TRUE(lineIsFree());
}

TEST_F(PhoneTest, ADailyChallengeIsPaidOnlyAfterItsAdvert) {
    StartGame();
    Ledger::AddStat(BusinessStatTypeEnum::CurrentDay, 9);
    const auto dailies = DailyChallengeManager::Instance();
    dailies->ResetChallenges(false);
    // Far more progress than a challenge asks for, so that whichever ones were drawn can be
    // claimed.
    dailies->AddAllChallengeProgress(10000000);
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.TakeOutPhone();
    player.TapOnPhone({"Challenge Tile", "Daily Choice"});
    EXPECT_TRUE(Quests::Claimed("tutorial-daily-challenge-2"));

    const float before = Money();
    driver.TapText(Localize("questlog-claim"));
    // The tap on the claim pays nothing yet; the money is there once the advert is over and the
    // reward is shown.
    EXPECT_EQ(Money(), before);
    player.AwaitOnPhone("Reward OK");
    // Which challenge was claimed depends on the draw, so its reward is read from the one now
    // marked as claimed.
    const auto* claimed = FindBy(dailies->ActiveChallenges(), &DailyChallengeInProgressClass::isClaimed, true);
    ASSERT_TRUE(claimed);
    EXPECT_EQ(Money(), before + claimed->reward);
}

TEST_F(PhoneTest, TheQuestAppHandsOverAChainsRewardsOnce) {
    StartGame();
    const auto quests = QuestManager::Instance();
    const auto chain = quests->GetQuestNPCHolder("Story0");
    // The chain's own rewards are taken out and 700 Lp put on its first step, so the sum to expect
    // does not hang on the quest data.
    for (QuestNPC& step : chain->questNPCs) step.rewardsMobile.clear();
    chain->questNPCs.at(0).rewardsMobile = {{RewardTypeEnum::Lp, 700}};
    // The first step counts as redeemed in the game as started; taken off that list, its reward
    // can be claimed again.
    RemoveFirst(Save().redeemedQuestRewardsList, chain->First().QuestID);
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    player.TakeOutPhone();
    // The app sorts chains by the type of their quests, so the choice to tap follows the type of
    // the first one.
    player.TapOnPhone(
        {"Quest Tile", chain->First().questType == QuestType::Tutorial ? "Tutorial Choice" : "Story Choice"});
    driver.TapText(Localize("questlog-claim"));
    player.TapOnPhone({"Reward OK"});
    EXPECT_EQ(Money(), 700);
    EXPECT_FALSE(driver.SeesText(Localize("questlog-claim")));
}

}  // namespace
}  // namespace pundo
