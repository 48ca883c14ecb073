/*
 * Plays a night at the casino and checks its opening hours, its limits and the money of its three
 * card tables. Casino sets the clock, sits the player down and deals chosen blackjack hands;
 * CardTables adds the card pick and the matching cards. The tables share one manager, which counts
 * the night's plays and wins and shuts the place by a raid or at the limit, so a test has to bring
 * on the night before it sits down. Bet panels and the card grid are tested apart, some on objects
 * built from text.
 */
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/services/AdvertService.h"
#include "engine/services/Services.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/TextField.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/utility/ProductItemGrid.h"
#include "game/items/doors/DoorScript.h"
#include "game/minigames/casino/BlackJack.h"
#include "game/minigames/casino/CasinoManager.h"
#include "game/minigames/casino/Casiyes.h"
#include "game/minigames/casino/MatchingCards.h"
#include "game/minigames/playroom/OnTriggerInteractMiniGame.h"
#include "game/minigames/playroom/PlayroomMinigameBetUI.h"
#include "game/minigames/playroom/ScoreCounterMiniGame.h"
#include "game/quests/dialogue/QuestDialogScript.h"
#include "support/HeardSounds.h"
#include "support/game/GameTest.h"

namespace pundo {
namespace {

// The lookups run at each call and keep nothing, so they also serve after a restart. A failed
// ASSERT in one of the waiting helpers returns from the helper, and the test itself goes on.
struct Casino : GameTest {
    static Ref<CasinoManager> Manager() { return CasinoManager::Existing(); }
    Ref<DoorScript> Door() { return Find("Casino Door")->Get<DoorScript>(); }
    Ref<BlackJackMiniGame> Blackjack() { return Find<BlackJackMiniGame>("Blackjack Screen"); }
    Ref<OnTriggerInteractCasinoMiniGame> Seat(std::string_view table) {
        return Find(std::string(table) + "/Seat")->Get<OnTriggerInteractCasinoMiniGame>();
    }
    // The clock counts in hours, so 19.05 is three minutes past seven in the evening. The two
    // steps let the manager, the door and the tables react before a test looks at them.
    void Nightfall() {
        DayNightManager::Instance()->timeOfDay = 19.05f;
        Step(2);
    }
    void Morning() {
        DayNightManager::Instance()->timeOfDay = 7.05f;
        Step(2);
    }
    // Sits down at blackjack and waits for the deal panel.
    void SitAtBlackjack() {
        Seat("Blackjack Table")->Execute();
        ASSERT_TRUE(WaitUntil([&] { return Blackjack()->Deal()->Object()->IsActive(); }, 5));
    }
    // Deals the given cards in turn, player, player, banker, banker, and waits for the first check: a verdict, or the
    // player's turn.
    void DealHand(std::vector<int> ids) {
        // The cards have to be stacked before the start button deals them. Ids run in suits of
        // thirteen: 23 is 13 + 10, a ten of the second suit. So 10, 8, 23, 7 gives the player 18
        // and the banker 17.
        Blackjack()->StackDeck(std::move(ids));
        Blackjack()->Deal()->OnStartButtonClick();
        // Either end has to be accepted. An ace and king win at the deal and bring no player's
        // turn, so waiting for the buttons alone would run out of time.
        ASSERT_TRUE(WaitUntil(
            [&] { return HasVerdict() || (Blackjack()->ButtonPanel()->IsActive() && !Blackjack()->Busy()); }, 6))
            << "the hand is not dealt";
    }
    bool HasVerdict() {
        return Blackjack()->Panels()->winPanel->IsActive() || Blackjack()->Panels()->losePanel->IsActive() ||
               Blackjack()->Panels()->tiePanel->IsActive();
    }
    void WaitForVerdict() {
        ASSERT_TRUE(WaitUntil([&] { return HasVerdict(); }, 8));
    }
};

TEST_F(Casino, OpensAtNightfallAfterTheStallClosesAndShutsAgainAtDaybreakWithItsCountersCleared) {
    StartGame({.money = 50000});
    EXPECT_TRUE(Manager()->IsClosed());
    EXPECT_TRUE(Door()->IsDisabled()) << "shut by day";
    BusinessManager::Instance()->SetIsBusinessOpen(true);
    Nightfall();
    EXPECT_FALSE(Manager()->IsClosed()) << "the stall is shut by the time the casino looks";
    EXPECT_FALSE(Door()->IsDisabled());
    EXPECT_TRUE(Seat("Blackjack Table")->Object()->IsActiveSelf());

    Manager()->AddCounter(3);
    // A roll also counts the win, and a matching game weighs two; that is where the 2 wins after
    // the restart come from, beside the 3 points added by hand.
    Manager()->RollPolice(MiniGameType::MatchCard);
    SaveAndRestart();
    EXPECT_EQ(Manager()->CounterPlay(), 3);
    EXPECT_EQ(Manager()->CounterWin(), 2);
    EXPECT_FALSE(Manager()->IsClosed()) << "saved open at night, it opens again";
    EXPECT_FALSE(Door()->IsDisabled());

    Morning();
    EXPECT_EQ(Manager()->CounterPlay(), 0);
    EXPECT_EQ(Manager()->CounterWin(), 0);
    EXPECT_TRUE(Manager()->IsClosed());
    EXPECT_TRUE(Door()->IsDisabled());
    // Emptied first, so that the exact comparison below sees the refusal's notice and nothing from
    // the night before.
    notices.clear();
    Seat("Blackjack Table")->Execute();
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-casino-close"}));
    EXPECT_FALSE(Seat("Blackjack Table")->Object()->IsActiveSelf()) << "the refused table hides until the night";
    Nightfall();
    EXPECT_TRUE(Seat("Blackjack Table")->Object()->IsActiveSelf());
}

TEST_F(Casino, AShutCasinoStaysShutAfterARestartAtNight) {
    StartGame({.money = 50000});
    Nightfall();
    Manager()->AddCounter(5);
    Manager()->CallNPCCasino(MiniGameType::Casiyes);
    EXPECT_TRUE(Manager()->IsClosed());
    EXPECT_TRUE(Door()->IsDisabled());
    RestartGame();
    // It is still night, when the casino would otherwise open, so what was kept of the closing has
    // to hold it shut.
    EXPECT_TRUE(Manager()->IsClosed());
    EXPECT_EQ(Manager()->CounterPlay(), 5);
    EXPECT_TRUE(Door()->IsDisabled());
    Morning();
    EXPECT_EQ(Manager()->CounterPlay(), 0);
}

// A roll first adds the type's weight to the wins, then reads the row of that number, counted from
// one; a number past the end reads the last row. With no wins or no rows there is no raid.
TEST_F(Casino, ThePoliceRollReadsTheWinsSoFarAndThePastTheEndRowHolds) {
    StartGame({.money = 50000});
    Nightfall();
    const auto casino = Manager();
    struct Case {
        const char* what;
        std::vector<ChancePolice> table;
        std::vector<MiniGameType> rolls;
        bool raided;
    };
    // In the last case one blackjack win weighs three and reads the third row, 100, past the two
    // rows of 0.
    const Case cases[] = {
        {"the ninth win reads the ninth row", std::vector<ChancePolice>(8, {0}), {MiniGameType::BlackJack}, false},
        {"past the end the last row holds", {{0}, {100}}, {MiniGameType::Casiyes}, true},
        {"an empty table raids nothing", {}, {MiniGameType::Casiyes, MiniGameType::Casiyes}, false},
        {"a type without weight and no win raids nothing", {{100}}, {MiniGameType::Gym}, false},
        {"a chance of 100 always raids", {{0}, {0}, {100}}, {MiniGameType::BlackJack}, true},
    };
    for (const Case& each : cases) {
        // A raid in one case leaves the casino shut and its counters filled, so each case starts
        // by clearing them and opening it again.
        casino->ResetState();
        casino->SetOpenPlayroom(true);
        casino->chancePolice = each.table;
        // Made inside the loop, so that it counts the sounds of this case alone.
        const HeardSounds heard;
        for (const MiniGameType roll : each.rolls) casino->RollPolice(roll);
        EXPECT_EQ(casino->IsClosed(), each.raided) << each.what;
        EXPECT_EQ(heard.Count("Drama"), each.raided ? 1 : 0) << each.what;
    }

    casino->ResetState();
    casino->SetOpenPlayroom(true);
    std::vector<ChancePolice> table(9, {100});
    // Leaves 100 in the ninth row only. Three blackjack wins make 3, 6 and 9, so the first two
    // rolls read rows of 0 and the third has to raid.
    for (int i = 0; i < 8; ++i) table[i].chance = 0;
    casino->chancePolice = table;
    casino->RollPolice(MiniGameType::BlackJack);
    casino->RollPolice(MiniGameType::BlackJack);
    EXPECT_FALSE(casino->IsClosed());
    casino->RollPolice(MiniGameType::BlackJack);
    EXPECT_EQ(casino->CounterWin(), 9);
    EXPECT_TRUE(casino->IsClosed()) << "the third blackjack win reads the ninth row";
    // A raid also fills the play counter up to the night's limit, whatever was played before.
    EXPECT_EQ(casino->CounterPlay(), casino->limitToPlay);

    // The police roll on a stream of their own: the deck and the town draw the same with or without them.
    casino->ResetState();
    casino->SetOpenPlayroom(true);
    casino->chancePolice = {{-1}};
    // The same seed is set twice, and the first draw after it is compared. A raid roll on this
    // stream would use up that draw, and the wide range makes an equal number by chance very
    // unlikely.
    Random::Seed(7);
    const int alone = Random::Int(0, 1 << 30);
    Random::Seed(7);
    for (int i = 0; i < 3; ++i) casino->RollPolice(MiniGameType::BlackJack);
    EXPECT_FALSE(casino->IsClosed());
    EXPECT_EQ(Random::Int(0, 1 << 30), alone) << "a raid roll took a draw from the game's own random";
}

// A raid after a hand lets the player go from the table, and the police see them out of the door; the door is left as
// it was, and every table refuses until the next night.
TEST_F(Casino, ARaidPutsThePlayerOutsideAndTheTablesRefuse) {
    StartGame({.money = 50000});
    Nightfall();
    // A single row of 100 covers any number of wins, so the one hand won below is sure to bring
    // the police.
    Manager()->chancePolice = {{100}};
    SitAtBlackjack();
    const HeardSounds heard;
    DealHand({10, 8, 23, 7});  // 18 against 17
    Blackjack()->Stand();
    WaitForVerdict();
    // The raid follows the player's OK, not the verdict, so the win can still be read before the
    // player is led out.
    Blackjack()->OnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return Manager()->IsClosed(); }, 3));
    EXPECT_EQ(heard.Count("Drama"), 1);
    EXPECT_THAT(notices, testing::Contains("casino-police-raid"));
    ASSERT_TRUE(
        WaitUntil([&] { return FlatDistance(FindPlayerBody()->Position(), Find("Raid Exit")->Position()) < 0.5f; }, 3))
        << "behind the fade the player stands outside";
    EXPECT_TRUE(WaitUntil([&] { return !Blackjack()->Object()->IsActive(); }, 1.5f)) << "the table deals no more";
    EXPECT_FALSE(Door()->IsDisabled()) << "a raid leaves the door";
    EXPECT_GT(Distance(FindPlayerBody()->Position(), Find("Casino Door")->Position()), 2);
    notices.clear();
    // The three refusals fall before a single step and are expected to leave one notice, not
    // three.
    for (const char* table : {"Blackjack Table", "Card Pick Table", "Matching Table"}) {
        EXPECT_FALSE(Seat(table)->Object()->IsActiveSelf()) << table << " hides once the casino is shut";
        Seat(table)->Execute();
    }
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-casino-close"}));
}

// The hand is worth 5000 and no stake is taken. From 50000 the first win pays 10000, the loss
// changes nothing, the second win pays 10000 and the tie 5000, which ends at 75000.
TEST_F(Casino, BlackjackPaysAWinTwiceAndATieOnceAndTakesNothingToPlay) {
    StartGame({.money = 50000});
    Nightfall();
    SitAtBlackjack();
    const auto table = Blackjack();
    EXPECT_EQ(Money(), 50000) << "a hand takes no stake";

    DealHand({1, 13, 5, 6});  // the ace and king of spades win at once
    WaitForVerdict();
    EXPECT_TRUE(table->Panels()->winPanel->IsActive());
    EXPECT_EQ(table->Panels()->winText->GetText(), TextFormat::CurrencyMoney(10000));
    EXPECT_EQ(Money(), 60000);
    EXPECT_EQ(table->PlayerSlot()->Cards().size(), 2u);

    table->OnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return table->Deal()->Object()->IsActive(); }, 5)) << "the table deals again";
    DealHand({14, 19, 23, 26});  // A 6 against 10 K
    // An ace counts 1 or 11, so ace and 6 show both sums. After the 10 the higher one would be 27,
    // past 21, and 17 stands alone.
    EXPECT_EQ(table->Score()->PlayerText(), "7/17");
    // Stacked again after the deal, so that the next card drawn is known.
    table->StackDeck({10});
    table->Hit();
    EXPECT_TRUE(WaitUntil([&] { return table->Score()->PlayerText() == "17"; }, 1.5f)) << table->Score()->PlayerText();
    table->Stand();
    WaitForVerdict();
    EXPECT_TRUE(table->Panels()->losePanel->IsActive()) << "17 against 20";
    EXPECT_EQ(Money(), 60000);

    table->OnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return table->Deal()->Object()->IsActive(); }, 5));
    DealHand({10, 8, 23, 7});  // 18 against 17: the banker stands
    table->Stand();
    WaitForVerdict();
    EXPECT_TRUE(table->Panels()->winPanel->IsActive());
    EXPECT_EQ(table->BankerSlot()->Cards().size(), 2u);

    table->OnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return table->Deal()->Object()->IsActive(); }, 5));
    DealHand({10, 20, 23, 33});  // 17 against 17
    table->Stand();
    WaitForVerdict();
    EXPECT_TRUE(table->Panels()->tiePanel->IsActive());
    EXPECT_EQ(Money(), 75000) << "a tie pays the hand's worth although nothing was taken";
}

TEST_F(Casino, TheBankerDrawsToSixteenUnlessAheadAndAnAceKingShowsAfterAHit) {
    StartGame({.money = 50000});
    Nightfall();
    SitAtBlackjack();
    const auto table = Blackjack();
    DealHand({10, 6, 23, 19});  // 16 against 16
    // The 2 takes the banker from 16 to 18, which neither goes over 21 nor calls for another card,
    // so the count of three is exact.
    table->StackDeck({2});
    table->Stand();
    WaitForVerdict();
    EXPECT_EQ(table->BankerSlot()->Cards().size(), 3u) << "the banker draws on 16";

    table->OnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return table->Deal()->Object()->IsActive(); }, 5));
    // The same 16 as before, but now above the player's 15: being ahead comes before the rule to
    // draw.
    DealHand({10, 5, 23, 19});  // 15 against 16
    table->Stand();
    WaitForVerdict();
    EXPECT_EQ(table->BankerSlot()->Cards().size(), 2u) << "ahead, the banker stands";
    EXPECT_TRUE(table->Panels()->losePanel->IsActive());

    table->OnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return table->Deal()->Object()->IsActive(); }, 5));
    // The banker's ace and king do not end the hand at the deal. The player gets a turn, and the
    // hit to 9 brings the loss without a stand, with the banker's second card turned up.
    DealHand({2, 3, 27, 39});  // 5 against the ace and king of diamonds
    table->StackDeck({4});
    table->Hit();
    WaitForVerdict();
    EXPECT_TRUE(table->Panels()->losePanel->IsActive());
    EXPECT_TRUE(table->BankerSlot()->Cards()[1]->IsFaceUp());
}

TEST_F(Casino, EveryCardOfTheDeckIsDealtOnce) {
    StartGame();
    BlackJackDealer dealer(Resources::Load<BlackJackSetting>("Minigames/Casino/Blackjack"));
    const auto card = Find<BlackJackCardObject>("Card (1)");
    std::set<int> dealt;
    for (int i = 0; i < 52; ++i) {
        dealer.Deal(*card);
        dealt.insert(card->ID());
    }
    // A card dealt twice would make the set smaller. 52 different ids with 1 as the least and 52
    // as the greatest leave no gap.
    EXPECT_EQ(dealt.size(), 52u);
    EXPECT_EQ(*dealt.begin(), 1);
    EXPECT_EQ(*dealt.rbegin(), 52);
    card->SetID(13);
    EXPECT_EQ(card->Point(), 10);
    // 40 is 3 x 13 + 1, the first card of the fourth suit; suits count from 0, and an ace alone is
    // worth 11.
    card->SetID(40);
    EXPECT_EQ(card->Number(), 1);
    EXPECT_EQ(card->Point(), 11);
    EXPECT_EQ(card->Suit(), 3);
}

TEST_F(Casino, TheBetPanelKeepsTheBetWithinItsStepsAndTheMoney) {
    StartGame({.money = 30});
    const auto bet = Find<PlayroomMinigameBetUI>("Blackjack Bet");
    bet->minBet = 50;
    bet->maxBet = 1000;
    bet->stepBet = 50;
    bet->Open();
    // The money, 30, is below the least bet of 50, so the bet drops to what the player has and
    // there is no step to take either way.
    EXPECT_EQ(bet->CurrentBet(), 30);
    EXPECT_FALSE(Find<Button>("Blackjack Bet/Window/Steps/More")->IsInteractable());
    EXPECT_FALSE(Find<Button>("Blackjack Bet/Window/Steps/Less")->IsInteractable());
    // A typed entry is held to the panel's own range and not to the money: text that is no number
    // gives the least bet, 5000 gives the most. The money is checked at the confirmation, which
    // leaves the window open.
    bet->OnEndEdit("abc");
    EXPECT_EQ(bet->CurrentBet(), 50);
    bet->OnEndEdit("5000");
    EXPECT_EQ(bet->CurrentBet(), 1000);
    EXPECT_EQ(Find<TextField>("Blackjack Bet/Window/Steps/Amount")->GetText(), TextFormat::CurrencyMoney(1000))
        << "the field shows the bet that was typed, not the player's balance";
    bet->OnEndEdit("  ");
    EXPECT_EQ(bet->CurrentBet(), 1000) << "a blank entry is ignored";
    bet->OnConfirmBet();
    EXPECT_TRUE(Find("Blackjack Bet/Window")->IsActiveSelf()) << "more than the money is refused";
}

// The table in data has no slider; one built on the panel snaps to the steps, halves to even.
TEST_F(Casino, TheBetSliderSnapsToTheNearestStepWithHalvesToEven) {
    StartGame({.money = 5000});
    const auto bet = Build<PlayroomMinigameBetUI>(R"(
- name: Slider Bet
  Rect: {}
  PlayroomMinigameBetUI: {betPopup: ./Window, betSlider: ./Window/Slider, sliderValueText: ./Window/Value}
  children:
    - name: Window
      Rect: {}
      children: [{name: Slider, Rect: {size: [300, 40]}, Slider: {}}, {name: Value, Rect: {size: [200, 40]}, Text: {}}]
)");
    bet->Open();
    const auto slider = Find<Slider>("Slider Bet/Window/Slider");
    EXPECT_EQ(slider->Max(), 1000) << "up to the panel's most, below the money";
    // In steps of 50, 125 is 2.5 steps and goes to 2, 175 is 3.5 and goes to 4, and 260 is 5.2 and
    // goes to 5. Rounding halves up would turn 125 into 150.
    for (const auto& [moved, snapped] : {std::pair(125.0f, 100.0f), {175.0f, 200.0f}, {260.0f, 250.0f}}) {
        // Moved silently, so that the handler runs once, by the call below, and its writing back
        // of the snapped value can be seen.
        slider->SetValueSilently(moved);
        bet->OnSliderChanged(moved);
        EXPECT_EQ(bet->CurrentBet(), snapped) << moved;
        EXPECT_EQ(slider->Value(), snapped) << moved;
        EXPECT_EQ(Find<Text>("Slider Bet/Window/Value")->GetText(), TextFormat::CurrencyMoney(snapped)) << moved;
    }
}

// The deal panel shows a bet from its own slider as it shows one handed to it: as money.
TEST_F(Casino, TheDealPanelsSliderSnapsToItsStepAndShowsTheBetAsMoney) {
    StartGame();
    const auto deal = Build<BlackJackDeal>(R"(
- name: Slider Deal
  Rect: {}
  BlackJackDeal: {startButton: ./Start, StepSize: 500, amountSlider: ./Slider, amountText: ./Amount}
  children:
    - {name: Start, Rect: {size: [100, 40]}, Button: {}}
    - {name: Slider, Rect: {size: [300, 40]}, Slider: {max: 10000}}
    - {name: Amount, Rect: {size: [200, 40]}, Text: {}}
)");
    const auto slider = Find<Slider>("Slider Deal/Slider");
    const auto amount = Find<Text>("Slider Deal/Amount");
    slider->SetValueSilently(1740);
    // 1740 is 3.48 steps of 500 and goes to 3, which is 1500; both the slider and the text have to
    // follow.
    deal->ClampSliderValue(1740);
    EXPECT_EQ(slider->Value(), 1500);
    EXPECT_EQ(amount->GetText(), TextFormat::CurrencyMoney(1500));
    deal->SetBetValue(2000);
    EXPECT_EQ(amount->GetText(), TextFormat::CurrencyMoney(2000));
}

struct CardTables : Casino {
    Ref<CasiyesMiniGame> Pick() { return Find<CasiyesMiniGame>("Card Pick Screen"); }
    Ref<MatchingCardMiniGame> Matching() { return Find<MatchingCardMiniGame>("Matching Screen"); }
    void SitAt(std::string_view table, const std::function<bool()>& ready) {
        Seat(table)->Execute();
        ASSERT_TRUE(WaitUntil(ready, 5)) << table;
    }
    // Starts a pick by its button and sits through the advert.
    void StartPick() {
        // An advert has to be ready before the click, since the cards are laid only once it has
        // paid out; hence the long wait after it as well.
        ASSERT_TRUE(WaitUntil([] { return Services::Adverts().CanShow(AdvertKind::Rewarded); }, 10));
        Pick()->Menu()->OnClickStart();
        ASSERT_TRUE(WaitUntil([&] { return Pick()->CanClick(); }, 45)) << "the advert pays out and the cards are laid";
    }
    // An easy game of matching cards, dealt, with 50.000 to begin with.
    Ref<MatchingCardMiniGame> StartMatching() {
        StartGame({.money = 50000});
        Nightfall();
        SitAt("Matching Table", [&] { return Find("Matching Screen/Menu")->IsActive(); });
        Matching()->OnStartClick();
        return Matching();
    }
    // A card turned half round its length, on its table, face up or down as its faces are made.
    static bool LiesTurnedOver(const Component& card) {
        // The card's own up has to point down to within about three degrees, and no tween may
        // still run on it, so a card passing through that position does not count.
        return (card.Object()->LocalRotation() * kUp).y < -0.999f && !Tween::AnyOn(card.Object());
    }
    // Gives an empty reference when no card has exactly this multiple, so callers have to name one
    // that the table deals.
    Ref<CasiyesCardObject> PickCard(float multiplier) {
        for (const Ref<CasiyesCardObject>& card : Pick()->Cards()) {
            if (card->Multiplier() == multiplier) return card;
        }
        return {};
    }
};

TEST_F(CardTables, TheCardPickStartsOnlyWhenTheStakeIsAffordableAndPaysItsMultiple) {
    StartGame({.money = 5000});
    Nightfall();
    SitAt("Card Pick Table", [&] { return Pick()->Menu()->Object()->IsActive(); });
    EXPECT_FALSE(Pick()->Menu()->StartButton()->IsInteractable()) << "5.000 does not cover a stake of 10.000";
    notices.clear();
    // Called directly, past the disabled button, so the menu and the screen each have to refuse by
    // themselves.
    Pick()->Menu()->OnClickStart();
    Pick()->OnStartClick();
    Step();
    EXPECT_EQ(Manager()->CounterPlay(), 0) << "a refused start costs no points";
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(Pick()->Cards()[0]->Object()->IsActiveSelf(), false) << "a failed charge lays no cards";
    EXPECT_FALSE(Pick()->CanClick());

    Game().AddCurrency(MoneyType::Lp, 45000);
    Step();
    EXPECT_TRUE(Pick()->Menu()->StartButton()->IsInteractable());
    // With 45000 more the player has 50000. The stake of 10000 leaves 40000, and the card of 1.5
    // pays 15000, which makes 55000.
    StartPick();
    EXPECT_EQ(Manager()->CounterPlay(), 2);
    EXPECT_EQ(Money(), 40000);
    // Compares x and z and leaves out the height, so two cards lying on top of each other count as
    // one slot.
    std::set<Vec3, decltype([](Vec3 a, Vec3 b) { return std::tie(a.x, a.z) < std::tie(b.x, b.z); })> slots;
    for (const Ref<CasiyesCardObject>& card : Pick()->Cards()) {
        EXPECT_TRUE(card->Object()->IsActiveSelf());
        slots.insert(card->Object()->LocalPosition());
    }
    EXPECT_EQ(slots.size(), Pick()->Cards().size()) << "every card lies in a slot of its own";

    const Ref<SceneObject> hint = Find("Card Pick Screen/Hint");
    EXPECT_TRUE(hint->IsActive()) << "the laid cards ask for a pick";
    EXPECT_FALSE(LiesTurnedOver(*PickCard(1.5f))) << "laid as it is made, its back up";
    PickCard(1.5f)->Press();
    // Pressed straight after the first, while that one is still turning; had it counted, it would
    // have paid another 30000.
    PickCard(3)->Press();
    EXPECT_TRUE(WaitUntil([&] { return Pick()->Score()->Shown() == TextFormat::CurrencyMoney(15000); }, 2))
        << Pick()->Score()->Shown();
    EXPECT_TRUE(LiesTurnedOver(*PickCard(1.5f))) << "the picked card turns right over";
    EXPECT_FALSE(hint->IsActive()) << "the hint leaves with the pick, and does not stand under the payout";
    EXPECT_EQ(Money(), 55000) << "a second card pays nothing";
    EXPECT_FALSE(PickCard(3)->IsFaceUp());
}

// An advert that fails lays no cards and takes no stake, but the points of the night that it cost stay spent.
TEST_F(CardTables, AFailedAdvertStartsNoPickAndKeepsItsPoints) {
    StartGame({.money = 50000});
    Nightfall();
    SitAt("Card Pick Table", [&] { return Pick()->Menu()->Object()->IsActive(); });
    // Switched after the player has sat down, so that it is the pick's own advert that fails. The
    // points go at the click, the stake not before the advert has paid out.
    Services::Adverts().SetMode(ServiceMode::Failing);
    Pick()->Menu()->OnClickStart();
    EXPECT_TRUE(WaitUntil([&] { return Contains(notices, "ad-fail"); }, 3)) << "the advert does not fail";
    EXPECT_EQ(Manager()->CounterPlay(), 2);
    EXPECT_EQ(Money(), 50000);
    EXPECT_FALSE(Pick()->CanClick());
    EXPECT_FALSE(Pick()->Cards()[0]->Object()->IsActiveSelf());
    EXPECT_TRUE(Pick()->Menu()->Object()->IsActive()) << "the menu waits for another try";
}

// A multiple that leaves a fraction of the stake shows the whole amount and pays the exact one.
TEST_F(CardTables, AFractionOfTheStakeShowsRoundedDownAndIsPaidExactly) {
    StartGame({.money = 50});
    // Changes the loaded settings themselves, before the table is used, so the stake is 10. A
    // quarter of it is 2.5: the score shows 2, and 40 becomes 42.5.
    Resources::Load<CasiyesSettings>("Minigames/Casino/CardPick")->valueAds = 10;
    Nightfall();
    SitAt("Card Pick Table", [&] { return Pick()->Menu()->Object()->IsActive(); });
    StartPick();
    EXPECT_EQ(Money(), 40);
    PickCard(0.25f)->Press();
    EXPECT_TRUE(WaitUntil([&] { return Pick()->Score()->Shown() == TextFormat::CurrencyMoney(2); }, 2))
        << Pick()->Score()->Shown();
    EXPECT_FLOAT_EQ(Money(), 42.5f);
}

TEST_F(CardTables, TheNightsLimitShutsTheCasinoAfterTheThirdPick) {
    StartGame({.money = 100000});
    Nightfall();
    SitAt("Card Pick Table", [&] { return Pick()->Menu()->Object()->IsActive(); });
    for (int game = 1; game <= 3; ++game) {
        StartPick();
        // The card of 1 pays the stake back, so the money is the same before each pick and cannot
        // be what stops the games. At 2 points a pick the counter goes 2, 4, 6, and the third
        // passes the limit.
        PickCard(1)->Press();
        ASSERT_TRUE(WaitUntil([&] { return Pick()->Score()->Shown() == TextFormat::CurrencyMoney(10000); }, 2))
            << "game " << game << " shows no payout";
        Pick()->OnClickOK();
        // After the third game the casino shuts, so the menu is not waited for again.
        if (game < 3) {
            ASSERT_TRUE(WaitUntil([&] { return Pick()->Menu()->Object()->IsActive(); }, 5)) << "game " << game;
        }
    }
    EXPECT_TRUE(WaitUntil([&] { return Manager()->IsClosed(); }, 1)) << "the third pick does not shut the casino";
    EXPECT_TRUE(Find<QuestDialogScript>("Casino Host")->IsRunning()) << "the host's closing scene";
    EXPECT_TRUE(Door()->IsDisabled());
    EXPECT_FALSE(Pick()->Object()->IsActiveSelf()) << "the player is back in the hall";
    notices.clear();
    Seat("Blackjack Table")->Execute();
    Step();
    EXPECT_EQ(notices, (std::vector<std::string>{"popup-casino-close"}));
}

TEST_F(CardTables, MatchingCardsAreWonByEveryPairAndLostOnTime) {
    const auto game = StartMatching();
    ASSERT_EQ(game->ShownCards(), 8);
    EXPECT_EQ(Money(), 48000);
    EXPECT_EQ(Manager()->CounterPlay(), 1);
    StepSeconds(0.3f);
    // Every pair in turn, with a wrong guess first.
    const auto cards = game->Cards();
    const auto partnerOf = [&](int i) {
        for (int j = 0; j < 8; ++j) {
            if (j != i && cards[j]->Index() == cards[i]->Index()) return j;
        }
        return -1;
    };
    // An index lies on two cards only. If the second card is the first one's partner, the third
    // cannot be, and makes a sure wrong guess.
    const int wrong = cards[1]->Index() == cards[0]->Index() ? 2 : 1;
    EXPECT_TRUE(std::ranges::all_of(cards, [](const auto& card) { return LiesTurnedOver(*card); }))
        << "dealt turned over";
    cards[0]->Press();
    StepSeconds(0.2f);
    EXPECT_TRUE(LiesTurnedOver(*cards[0])) << "a turn lays the card back as it was dealt";
    cards[0]->Press();
    EXPECT_EQ(game->Counter()->CurrentMove(), 1) << "the same card again is no move";
    cards[wrong]->Press();
    // Time for the two wrong cards to turn back; until then they would take no new press.
    StepSeconds(0.6f);
    EXPECT_FALSE(cards[0]->IsMatched());
    for (int i = 0; i < 8; ++i) {
        // The partner is pressed along with its card, so later rounds find it matched and pass
        // over it.
        if (cards[i]->IsMatched()) continue;
        cards[i]->Press();
        StepSeconds(0.2f);
        cards[partnerOf(i)]->Press();
        StepSeconds(0.3f);
    }
    EXPECT_TRUE(WaitUntil([&] { return game->WinPanel()->IsActive(); }, 1)) << "the last pair wins nothing";
    // The easy game takes 2000 from 50000 and pays 5000, which makes 53000. The hard one then
    // takes 10000 and, lost, leaves 43000.
    EXPECT_EQ(Money(), 53000);
    EXPECT_EQ(game->Counter()->GetCurrent(), 400);

    game->OnOKClick();
    ASSERT_TRUE(WaitUntil([&] { return Find("Matching Screen/Menu")->IsActive(); }, 5));
    game->SelectDifficulty(2);
    game->OnStartClick();
    EXPECT_EQ(game->Board()->Row(), 4);
    EXPECT_EQ(game->Board()->Column(), 4);
    EXPECT_EQ(game->ShownCards(), 16);
    StepSeconds(61);
    EXPECT_FALSE(game->WinPanel()->IsActive());
    EXPECT_EQ(Money(), 43000) << "lost on time: no prize";
    EXPECT_TRUE(Find("Matching Screen/Menu")->IsActive()) << "back at the difficulty menu";
}

// A turn that stalls is put right after three seconds: a card stuck turning face up counts as turned, and one stuck
// turning face down can be turned again.
TEST_F(CardTables, TheWatchOverTurningCardsMendsAStalledTurnEitherWay) {
    const auto game = StartMatching();
    StepSeconds(0.3f);
    const Ref<MatchCardObject> card = game->Cards()[0];

    card->Press();
    // Cancelling the tweens stops the turn before its end, so the card is left waiting for a
    // finish that does not come.
    Tween::CancelAll(card->Object());
    // Two waits, on either side of the three seconds: after 2.5 the card must still be watched,
    // after 3.5 it must be put right.
    StepSeconds(2.5f);
    EXPECT_TRUE(card->handleFallError) << "watched while it has not turned";
    StepSeconds(1);
    EXPECT_FALSE(card->handleFallError);
    EXPECT_EQ(card->state, MatchCardObject::CardState::Front);
    EXPECT_TRUE(card->Object()->FindChild("Front")->IsActiveSelf());
    EXPECT_TRUE(card->IsClicked()) << "face up, it takes no more clicks";
    EXPECT_EQ(game->Counter()->CurrentMove(), 1) << "it became the turn's first card";

    // Its turn back, cut short.
    card->state = MatchCardObject::CardState::Back;
    game->Watch(card);
    card->BackFlip();
    Tween::CancelAll(card->Object());
    StepSeconds(3.5f);
    EXPECT_FALSE(card->handleFallError);
    EXPECT_FALSE(card->IsClicked()) << "a card mended on its way down takes clicks again";
    EXPECT_FALSE(card->Object()->FindChild("Front")->IsActiveSelf()) << "and shows its back, not the face it hides";
    card->Press();
    EXPECT_EQ(card->state, MatchCardObject::CardState::Front) << "and turns up once more";
}

}  // namespace
}  // namespace pundo

namespace pundo {
namespace {

using PickLayout = AppTest;

// Card4 is the fifth card, in row 1 and column 1 counted from 0. Across, it starts at 60 for a
// cell and a spacing, plus 20 of padding, less one spacing of 10: 70. Down, it is 46 + 30 - 6,
// also 70.
TEST_F(PickLayout, PlacesCardsRowByRowFromTheTopLeftAndFallsBackToFourByFive) {
    Build(R"(
- name: Screen
  Canvas: {}
  children:
    - name: Board
      Rect: {anchor: TopLeft, size: [400, 300]}
      CasiyesGridLayout: {rows: 2, columns: 3, cellSize: [50, 40], spacing: [10, 6], preferredPadding: [20, 30, 0, 0]}
      children: [{for: 5, name: Card$i, Rect: {}}]
)");
    Step(2);
    const Area board = Find<Rect>("Board")->ScreenArea();
    const Area fifth = Find<Rect>("Card4")->ScreenArea();
    EXPECT_NEAR(fifth.min.x - board.min.x, 50 + 20 + 0, 0.01f) << "the second column";
    EXPECT_NEAR(board.max.y - fifth.max.y, 40 + 30 + 0, 0.01f) << "the second row";
    EXPECT_NEAR(fifth.Size().x, 50, 0.01f);
    const Area first = Find<Rect>("Card0")->ScreenArea();
    EXPECT_NEAR(first.min.x - board.min.x, 20 - 10, 0.01f) << "a spacing before the padding";

    const auto layout = Find<CasiyesGridLayout>("Board");
    // One count of zero replaces both, so the 3 columns become 5 as well. The new numbers are
    // written back into the fields once the layout has run again.
    layout->rows = 0;
    Find<Rect>("Board")->Relayout();
    Step(2);
    EXPECT_EQ(layout->rows, 4);
    EXPECT_EQ(layout->columns, 5);
}

}  // namespace
}  // namespace pundo
