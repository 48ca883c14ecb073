#include "engine/ui/Text.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/items/world/PickablesScript.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/minigames/market/BallThrow.h"
#include "game/minigames/market/BalloonDarts.h"
#include "game/minigames/market/MarketMenus.h"
#include "game/minigames/market/NightMarket.h"
#include "game/minigames/market/RingToss.h"
#include "game/minigames/market/WheelOfFortune.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/ui/ScreenHolds.h"
#include "support/HeardSounds.h"
#include "support/game/ItemsTest.h"

namespace pundo {
namespace {

using MarketState = PasarMalamMinigameBase::PasarMalamMinigameState;
using Rarity = WheelFortuneData::WheelFortuneRarity;

class NightMarket : public ItemsTest {
protected:
    static PasarMalamManager& Market() { return *PasarMalamManager::Existing(); }
    static PasarMalamHadiahSystem& Prizes() { return *Market().Hadiah(); }
    static LemparGelangMinigame& RingToss() { return *Market().Stalls().at(0)->Get<LemparGelangMinigame>(); }
    static MinigamePanahBalon& Darts() { return *Market().Stalls().at(1)->Get<MinigamePanahBalon>(); }
    static MinigameLemparBola& BallThrow() { return *Market().Stalls().at(2)->Get<MinigameLemparBola>(); }
    MinigameWheelFortune& Wheel() const { return *Find<MinigameWheelFortune>("Wheel Stall"); }
    PasarMalamMainMenu& Menu(std::string_view name) const { return *Find<PasarMalamMainMenu>(name); }

    static char GroupOf(const PasarMalamMinigameBase& stall) {
        return static_cast<char>('A' + static_cast<int>(stall.CurrentPrizeGroup()->prizeGroupName));
    }

    void SetHour(float hour) {
        DayNightManager::Existing()->timeOfDay = hour;
        Step(3);
    }
};

// The gate follows the hour: shut before 18:00, open from then until midnight, raised again each hour.
TEST_F(NightMarket, TheGateOpensAtSixInTheEveningAndShutsAtMidnight) {
    StartGame({.prepare = [](OfflineDataManager& save) { save.currTime = 17.5f; }});
    const auto closed = Find("Night Market/Closed");
    const auto open = Find("Night Market/Open");
    EXPECT_TRUE(closed->IsActiveSelf());
    EXPECT_FALSE(open->IsActiveSelf()) << "no keeper and no counter to play at by day";
    EXPECT_FALSE(Market().IsOpen());

    int opened = 0;
    Market().onPasarMalamOpen.Add(Ref<Entity>(open), [&] { ++opened; });
    Market().CheckHour(17);
    EXPECT_FALSE(Market().IsOpen());
    SetHour(18.05f);
    EXPECT_TRUE(Market().IsOpen());
    EXPECT_FALSE(closed->IsActiveSelf());
    EXPECT_TRUE(open->IsActiveSelf());
    Market().CheckHour(19);
    Market().CheckHour(20);
    EXPECT_GE(opened, 3) << "raised again on every hour of the evening";
    Market().CheckHour(0);
    EXPECT_FALSE(Market().IsOpen());
    EXPECT_TRUE(closed->IsActiveSelf());
}

// The best tier that the score reaches is the prize, its highest cheered louder; below every tier there is none.
TEST_F(NightMarket, AScoreEarnsTheBestTierItReachesOfTheDaysGroup) {
    StartGame();
    auto& stall = RingToss();
    ASSERT_EQ(GroupOf(stall), 'A');
    struct Case {
        float score;
        const char* prize;  // an item id, or the kind
        const char* cheer;
    };
    const Case cases[] = {{99.9f, nullptr, nullptr},
                          {100, "pisang-goreng", "Cheering1"},
                          {599, "ticket", "Cheering1"},
                          {600, "paper-lantern", "Cheering3"},
                          {5000, "paper-lantern", "Cheering3"}};
    for (const Case& each : cases) {
        const HeardSounds heard;
        const RewardData* prize = stall.GetPrize(each.score);
        if (!each.prize) {
            EXPECT_EQ(prize, nullptr) << each.score;
            continue;
        }
        ASSERT_NE(prize, nullptr) << each.score;
        if (std::string_view(each.prize) == "ticket") {
            EXPECT_EQ(prize->RewardType, RewardTypeEnum::FortuneTicket);
        } else {
            EXPECT_EQ(prize->RewardID, each.prize) << each.score;
        }
        EXPECT_EQ(heard.Count(each.cheer), 1) << each.score;
    }
}

// A prize that is a thing lies down on the prize counter; money and tickets are given at once.
TEST_F(NightMarket, PrizesThatAreThingsLieOnTheCounterAndTheRestAreGiven) {
    StartGame();
    ASSERT_TRUE(WaitUntil([] { return PlacedObjectStorage::Existing()->IsFinishLoading(); }, 5));
    auto& stall = RingToss();
    stall.ClaimedReward({.RewardType = RewardTypeEnum::Item, .RewardAmount = 1, .RewardID = "paper-lantern"});
    Step(2);
    const auto lanterns = OnTheGround("paper-lantern");
    ASSERT_EQ(lanterns.size(), 1u);
    EXPECT_LT(Distance(lanterns[0]->Object()->Position(), Find("Prize Counter/Prize Spot")->Position()), 0.6f);

    const float tickets = Money(MoneyType::Ticket);
    const float lp = Money();
    stall.ClaimedReward({.RewardType = RewardTypeEnum::FortuneTicket, .RewardAmount = 3});
    stall.ClaimedReward({.RewardType = RewardTypeEnum::Lp, .RewardAmount = 5000});
    EXPECT_EQ(Money(MoneyType::Ticket), tickets + 3);
    EXPECT_EQ(Money(), lp + 5000) << "money shown as won is given too";
}

// Each stall steps through the groups one a day from its own starting group, and wraps around.
TEST_F(NightMarket, EveryStallTakesTheNextGroupEachDay) {
    StartGame();
    std::string ring;
    std::string darts;
    for (int day = 0; day < 7; ++day) {
        ring += GroupOf(RingToss());
        darts += GroupOf(Darts());
        PassNight();
    }
    EXPECT_EQ(ring, "ABCDEFA");
    EXPECT_EQ(darts, "CDEFABC");
    EXPECT_EQ(GroupOf(BallThrow()), 'F') << "started at E, a week ago";
}

// The group and the price live in the save; an index that is not in the list keeps the stall's starting group.
TEST_F(NightMarket, TheSaveKeepsGroupAndPriceAndAnIndexOutsideTheListIsRefused) {
    StartGame();
    auto& market = Market();
    std::vector<PasarMalamSaveData> records = market.Save();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].prizeGroupName, "A");
    EXPECT_EQ(records[1].prizeGroupName, "C");
    EXPECT_EQ(records[1].currentCost, 2000);

    records[0] = {.prizeGroupIndex = 4, .currentCost = 8000};
    records[1] = {.prizeGroupIndex = 6, .currentCost = 0};
    records[2] = {.prizeGroupIndex = -3, .currentCost = 3000};
    market.Load(records);
    EXPECT_EQ(GroupOf(RingToss()), 'E');
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 8000);
    EXPECT_EQ(GroupOf(Darts()), 'C') << "past the end: the group in force stays";
    EXPECT_EQ(Menu("Balloon Darts Menu").CurrentCost(), 2000) << "no saved price: the base price";
    EXPECT_EQ(GroupOf(BallThrow()), 'E') << "negative: the group in force stays";
    EXPECT_EQ(market.Save()[2].prizeGroupIndex, BallThrow().CurrentPrizeGroupIndex());

    SaveAndRestart();
    EXPECT_EQ(GroupOf(RingToss()), 'E');
    EXPECT_EQ(Menu("Ring Toss Menu").CurrentCost(), 8000);
    EXPECT_EQ(Menu("Ball Throw Menu").CurrentCost(), 3000);

    // A save written by hand with a bad index: the stall starts at its own group.
    Save().Part<MinigamesSaved>().pasarMalamDataList = {{.prizeGroupIndex = 17}, {.prizeGroupIndex = -1}};
    ASSERT_TRUE(Save().SaveData(false));
    RestartGame();
    EXPECT_EQ(GroupOf(RingToss()), 'A');
    EXPECT_EQ(GroupOf(Darts()), 'C');
}

// The first start of each game is noted once, and saved at once; all four earn the achievement.
TEST_F(NightMarket, PlayingEveryGameOnceIsNotedAndEarnsTheAchievement) {
    StartGame();
    const auto played = [] {
        const auto& list = OfflineDataManager::Instance()->genericSavedStringList;
        return std::ranges::count_if(list, [](const std::string& id) { return id.starts_with("market-"); });
    };
    auto& market = Market();
    market.SetHasPlayedMinigame("market-ring-toss");
    market.SetHasPlayedMinigame("market-ring-toss");
    EXPECT_EQ(played(), 1);
    for (const char* id : {"market-balloon-darts", "market-ball-throw"}) market.SetHasPlayedMinigame(id);
    const auto progress = [] { return AchievementManager::Instance()->GetCurrAchievementProgress("ach-night-market"); };
    EXPECT_EQ(progress(), 0);
    market.SetHasPlayedMinigame("market-wheel");
    EXPECT_EQ(progress(), 1);
    EXPECT_TRUE(AchievementManager::Instance()->IsAchievementCompleted("ach-night-market"));
    RestartGame();
    EXPECT_EQ(played(), 4) << "written without a gathering save";
}

// The wheel finds the angle of the drawn rarity, turns forward to it and cheers by the tier.
TEST_F(NightMarket, TheWheelTurnsForwardToASegmentOfTheDrawnRarity) {
    StartGame();
    auto& wheel = Wheel();
    const std::pair<Rarity, std::vector<float>> angles[] = {
        {Rarity::Mythic, {0}}, {Rarity::Legendary, {180}}, {Rarity::Epic, {60}}, {Rarity::Common, {330, 210, 90}}};
    for (const auto& [rarity, allowed] : angles) {
        for (int i = 0; i < 6; ++i) EXPECT_TRUE(Contains(allowed, wheel.GetAngleForRarity(rarity)));
    }
    float sum = 0;
    for (const auto& each : Prizes().itemProbabilities.ListProbabilityItem()) {
        sum += each.TrueProbability();
        EXPECT_FALSE(each.prizeItems.empty());
    }
    EXPECT_EQ(sum, 100);

    wheel.Spinner()->SetLocalEuler({0, 0, 350});
    float turned = 0;
    float last = 350;
    int steps = 0;
    const HeardSounds heard;
    wheel.StartSpinning(Rarity::Epic, {});
    while (wheel.IsSpinning() && steps++ < 600) {
        Step();
        const float now = wheel.Spinner()->LocalEuler().z;
        turned += Repeat(now - last, 360);
        last = now;
    }
    EXPECT_NEAR(wheel.Spinner()->LocalEuler().z, 60, 0.01f);
    EXPECT_NEAR(turned, 5 * 360 + 70, 1) << "five turns, then forward from 350 to 60";
    EXPECT_EQ(heard.Count("Wheel Spin"), 1);
    EXPECT_EQ(WheelFortuneRewardList::RewardUIContainer::FormatRarityName(Rarity::SuperRare), "Super Rare");
}

// A draw that yields nothing gives the fee back, brings the menu back and lets the menu key work again.
TEST_F(NightMarket, AnEmptyDrawOfTheWheelGivesTheTicketBack) {
    StartGame({.prepare = [](OfflineDataManager& save) {
        save.currTime = 19;
        save.moneyTicket = 2;
    }});
    auto& menu = Menu("Wheel Menu");
    menu.OpenMainMenu();
    Step(2);
    Prizes().itemProbabilities.ListProbabilityItem().clear();
    menu.PayWithLP();
    Step(2);
    EXPECT_EQ(Money(MoneyType::Ticket), 2) << "the ticket came back";
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_TRUE(menu.IsMenuShown());
    EXPECT_FALSE(ScreenHolds::IsEscapeHeld());
}

// A stall's fee doubles with each play of the day, paid or by advert, and is back at its price the next day. One
// advert buys three plays; too little money shows the panel and charges nothing.
TEST_F(NightMarket, TheFeeDoublesWithEachPlayAndAnAdvertBuysThreePlays) {
    StartGame({.money = 5000, .prepare = [](OfflineDataManager& save) { save.currTime = 19; }});
    auto& menu = Menu("Ring Toss Menu");
    auto& stall = RingToss();
    const auto finish = [&] {
        // An advert stays for three real seconds before the countdown.
        ASSERT_TRUE(WaitUntil([&] { return stall.State() == MarketState::GAME; }, 10));
        stall.EndMinigame();
        Find<MinigamePasarMalamRewardUI>("Market Result/Panel")->ClaimedPrize();
        Step(2);
    };
    menu.OpenMainMenu();
    Step(2);
    EXPECT_EQ(menu.CurrentCost(), 1000);
    menu.PayWithLP();
    EXPECT_EQ(Money(), 4000);
    EXPECT_EQ(menu.CurrentCost(), 2000);
    finish();
    menu.PayWithLP();
    EXPECT_EQ(Money(), 2000);
    EXPECT_EQ(menu.CurrentCost(), 4000);
    finish();

    menu.PayWithLP();
    EXPECT_EQ(Money(), 2000) << "too little: nothing is charged";
    EXPECT_TRUE(Find("Ring Toss Menu/No Money")->IsActiveSelf());
    EXPECT_NE(stall.State(), MarketState::START);
    menu.CloseNotEnoughMoneyPanel();
    EXPECT_FALSE(Find("Ring Toss Menu/No Money")->IsActiveSelf());

    int starts = 0;
    stall.onMinigameStart.Add(Ref<Entity>(stall.Object()), [&] { ++starts; });
    for (int play = 0; play < 3; ++play) {
        menu.PlayAds();
        Step(2);
        finish();
    }
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(menu.CurrentPlayCount(), 2) << "the advert's three plays are spent";
    EXPECT_EQ(menu.CurrentCost(), 32000) << "plays by advert double the fee too";
    PassNight();
    EXPECT_EQ(menu.CurrentCost(), 1000);
    EXPECT_EQ(menu.CurrentPlayCount(), 2);
}

// The timer reads the whole seconds with a colon before the last two digits, which is not minutes and seconds.
TEST_F(NightMarket, TheTimerShowsTheSecondsWithAColonBeforeTheLastTwo) {
    StartGame();
    auto& hud = *Find<MinigamePasarMalamUI>("Throw HUD/Scores");
    const auto label = Find<Text>("Throw HUD/Scores/Row/Time");
    const std::pair<float, const char*> cases[] = {{300, "03:00"}, {125, "01:25"}, {59.6f, "00:60"}, {0.4f, "00:00"}};
    for (const auto& [seconds, shown] : cases) {
        hud.SetTimeSlider(0.5f, seconds);
        EXPECT_EQ(label->GetText(), shown) << seconds;
    }
}

// The balloon darts' own start takes its entry fee, or refuses with too little money.
TEST_F(NightMarket, TheBalloonDartsCanBeStartedForTheirEntryFee) {
    StartGame({.money = 1500, .prepare = [](OfflineDataManager& save) { save.currTime = 19; }});
    auto& darts = Darts();
    darts.StartMinigameWithFee();
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(darts.State(), MarketState::START);
    ASSERT_TRUE(WaitUntil([&] { return darts.State() == MarketState::GAME; }, 6));
    EXPECT_EQ(Count(darts.ActiveBalloons()), 5) << "the first wave";
    darts.EndMinigame();
    Find<MinigamePasarMalamRewardUI>("Market Result/Panel")->ClaimedPrize();
    EXPECT_TRUE(darts.ActiveBalloons().empty()) << "the board is cleared";
    darts.StartMinigameWithFee();
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(notices.back(), "popup-no-money");
    EXPECT_NE(darts.State(), MarketState::START);
}

// The combo that floats up from the third goal in a row, and a stall's score, read in the player's language.
TEST_F(NightMarket, TheBallThrowsComboAndTheScoresAreWordedInThePlayersLanguage) {
    StartGame();
    auto& combo = *Find<PasarMalamComboListener>("Ball Throw Stall/Combo");
    const auto floats = [&](std::string_view label) {
        return std::ranges::any_of(combo.Floating(),
                                   [&](const Ref<Text>& text) { return text && text->GetText() == label; });
    };
    Save().SetLanguageUsed(Language::Indonesia);
    for (int goal = 0; goal < 3; ++goal) combo.OnThrowSucces();
    EXPECT_TRUE(floats("kombo: 3"));
    const auto result = Find<MinigamePasarMalamRewardUI>("Market Result/Panel");
    result->ShowFailedPanel(120);
    EXPECT_EQ(Find<Text>("Market Result/Panel/Failed/Score")->GetText(), "120 poin");
    Save().SetLanguageUsed(Language::English);
    combo.OnThrowSucces();
    EXPECT_TRUE(floats("combo: 4"));
    result->ShowFailedPanel(120);
    EXPECT_EQ(Find<Text>("Market Result/Panel/Failed/Score")->GetText(), "120 Pt");
}

// The prize list and a prize won are named by their text ids, so that they read as the language picked meanwhile.
TEST_F(NightMarket, ThePrizesFollowAChangeOfLanguageWhileTheyShow) {
    StartGame();
    const auto list = Find<MinigamePasarMalamRewardListUI>("Ring Toss Menu/Prizes");
    list->ShowRewardList(RingToss().CurrentPrizeGroup());
    Step(2);
    const auto names = [&] {
        std::vector<std::string> shown;
        for (const auto& name : list->Object()->GetAllInChildren<LanguageText>()) {
            if (name->Object()->Name() == "Name") shown.push_back(name->GetText());
        }
        return shown;
    };
    const RewardData* item = nullptr;
    for (const PrizeContainer& each : RingToss().CurrentPrizeGroup()->prizeContainers) {
        if (!each.prizeItem.nameID().empty()) item = &each.prizeItem;
    }
    ASSERT_TRUE(item) << "a prize with a name of its own";
    const auto named = [&](Language language) {
        return testing::Contains(LanguageLibraryManager::GetText(item->nameID(), language));
    };
    EXPECT_THAT(names(), named(Language::English));
    Save().SetLanguageUsed(Language::Indonesia);
    EXPECT_THAT(names(), named(Language::Indonesia));

    const auto result = Find<MinigamePasarMalamRewardUI>("Market Result/Panel");
    result->ShowResultPanel(*item, 600);
    Save().SetLanguageUsed(Language::Melayu);
    EXPECT_EQ(Find<LanguageText>("Market Result/Panel/Card/Name")->GetText(),
              LanguageLibraryManager::GetText(item->nameID(), Language::Melayu));
    Save().SetLanguageUsed(Language::English);
}

}  // namespace
}  // namespace pundo
