/*
 * Plays the bird poles from purchase to payout, partly by direct calls and partly through a driver
 * that presses, taps and spells. Birds holds the shared steps: starting with a pole, aiming at a
 * part of it, interacting, buying and naming a bird, feeding it. BirdsByHand runs its tests once
 * with keys and mouse and once with the pad. The cycle under test is that a feeding rolls an
 * amount, a night brings it to the nest, and claiming the nest turns it into money. Several tests
 * restart the game in between to see what the save keeps.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "game/framework/GameInputManager.h"
#include "game/minigames/MinigameSaveData.h"
#include "game/minigames/birds/Bird.h"
#include "game/minigames/birds/BirdInfoUI.h"
#include "game/minigames/birds/BirdPole.h"
#include "game/minigames/birds/BirdPoleManager.h"
#include "game/progression/ProgressionSaveData.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "support/driver/Driver.h"
#include "support/game/PlayerTest.h"
#include "support/game/play/ByHand.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

// BuyFirstBirdAndName and Feed go through LookAtPole and Interact, so a test need not place the
// player first. A failed ASSERT inside a helper ends that helper alone, not the test, which is why
// the tests check the outcome again, such as the pole's current bird after a purchase.
class Birds : public PlayerTest {
protected:
    // With the poles bought at their first tier, which gives one pole, and the lessons before the birds' done.
    void StartBirds(GameStart start = {}) {
        // Kept aside because the wrapper below takes its place in start; without this copy the
        // test's own preparation would be lost.
        auto prepare = start.prepare;
        // Lower limits, not fixed values: a start with rank 3 gets 5, one with rank 7 keeps 7.
        start.rank = std::max(start.rank, 5);
        start.money = std::max(start.money, 1000000.0f);
        start.prepare = [prepare](OfflineDataManager& save) {
            save.Part<ProgressionSaved>().businessFeatureUnlockedList.push_back(
                {static_cast<int>(BusinessFeatureIDEnum::Pole), 0});
            // Runs after the pole is entered, so a test's preparation finds it in the save and can
            // still change it.
            if (prepare) prepare(save);
        };
        StartGame(std::move(start));
    }

    // Looked up at each call, so that after a restart it gives the running game's pole; at()
    // throws for an index past the end.
    static Ref<BirdPole> Pole(int i = 0) { return BirdPoleManager::Existing()->Poles().at(i); }
    Ref<BirdInfoUI> Window() const { return Find<BirdInfoUI>("Bird Window 0"); }

    // In front of the pole, looking at a part of it.
    void LookAtPole(Driver& driver, std::string_view part = "Look") {
        Stand(Pole()->Object()->Position() + Vec3(0.2f, 0, -1.7f), 0, 15);
        driver.LookAt(Pole()->Object()->FindChild(part));
        Step(2);
    }

    void Interact(Driver& driver) {
        StepSeconds(0.6f);  // past the interaction's rest
        driver.Press("Interact");
        WaitForHands();
        Step(3);
    }

    void BuyFirstBirdAndName(Driver& driver, std::string_view name, Scheme scheme = Scheme::KeyboardAndMouse) {
        LookAtPole(driver);
        Interact(driver);
        ASSERT_TRUE(Window()->IsOpen());
        ASSERT_FALSE(Window()->Catalogue().empty());
        driver.Tap(Window()->Catalogue().front()->Object()->FindChild("Buy")->FindChild("Button"));
        const auto field = Find("Bird Window 0/Naming/Window/Body/Name");
        // The field must have stopped moving, or the press could land beside it.
        driver.WaitUntil(
            "the naming follows the purchase", [&] { return IsAtRest(field); }, 2);
        ByHand hand(driver, scheme);
        if (!name.empty()) {
            hand.Press(field);
            hand.Write(name);
            EXPECT_EQ(Find("Spelling Hint/Line")->IsActive(), hand.Pad()) << "the pad alone is told how to spell";
            if (hand.Pad()) {
                hand.ShootInEveryLanguage("birds-naming");
                driver.PressControl(GamepadButton::South);  // done spelling
            }
        }
        hand.Press(Find("Bird Window 0/Naming/Window/Body/Confirm"));
        AwaitWindowClosed(driver);
    }

    // A closed window is not enough: until the hands are back too, the player's next press could
    // go unheard.
    void AwaitWindowClosed(Driver& driver) {
        driver.WaitUntil(
            "the bird's window has closed", [&] { return !Window()->IsOpen() && HasTheHandsBack(); }, 2);
    }
    void AwaitPanel(Driver& driver, std::string_view panel) {
        const Ref<SceneObject> shown = Find(fmt::format("Bird Window 0/{}", panel));
        driver.WaitUntil(
            fmt::format("the bird's {} panel is at rest", panel), [&] { return IsSettled(shown); }, 2);
    }

    // Works the Feeder part of the pole, not the Look part that opens the bird's window. The food
    // has to be given before the press; with a bird at home, this starts a flight.
    void Feed(Driver& driver) {
        Give("pakan-burung");
        LookAtPole(driver, "Feeder");
        Interact(driver);
    }
};

// The poles played through one kind of device: the keys and the mouse, or the pad alone.
class BirdsByHand : public Birds, public testing::WithParamInterface<Scheme> {
protected:
    bool ByPad() const { return GetParam() == Scheme::Gamepad; }
    // The scheme is part of the picture's name, so the two runs of a test do not write over each
    // other.
    void Picture(const Driver& driver, std::string_view step) const {
        driver.Screenshot(fmt::format("birds-{}-{}", step, testing::PrintToString(GetParam())));
    }
};

TEST_F(Birds, PolesWorkOnlyOnceBoughtAndOneMoreForEachTier) {
    StartGame({.money = 2000000, .rank = 5});
    const auto active = [] {
        return std::ranges::count_if(BirdPoleManager::Existing()->Poles(),
                                     [](const auto& pole) { return pole->Object()->IsActive(); });
    };
    EXPECT_EQ(active(), 0) << "an unbought feature reads as tier 0, and gives no pole";
    ASSERT_TRUE(BusinessUpgradeManager::Existing()->UnlockFeature(BusinessFeatureIDEnum::Pole));
    EXPECT_EQ(active(), 1) << "in the same game";
    ASSERT_TRUE(WaitUntil(HasTheHandsBack, 10)) << "what the purchase shows never let the player go";
    ASSERT_TRUE(BusinessUpgradeManager::Existing()->UpgradeFeature(BusinessFeatureIDEnum::Pole));
    EXPECT_EQ(active(), 2);
}

// Opens the same window twice, because entries left from the first opening would double the count:
// with six templates, the second pass would find twelve.
TEST_F(Birds, TheStoreListsEachBirdOfItsPoleEveryTimeItOpens) {
    StartGame({.money = 2000000, .rank = 5});
    ASSERT_TRUE(BusinessUpgradeManager::Existing()->UnlockFeature(BusinessFeatureIDEnum::Pole));
    const Ref<BirdPole> pole = BirdPoleManager::Existing()->Poles().front();
    const int birds = Count(pole->BirdTemplates());
    ASSERT_GT(birds, 0);
    Window()->Initialized(pole);
    for (int opening = 1; opening <= 2; ++opening) {
        Window()->ShowUI(nullptr);
        Step();
        ASSERT_EQ(Count(Window()->Catalogue()), birds) << "opening " << opening;
        for (const Ref<BirdCatalogue>& entry : Window()->Catalogue()) {
            EXPECT_TRUE(entry->Object()->IsActive()) << "opening " << opening;
        }
        // A tag reads "Lp." and the price ungrouped, unlike the game's other amounts: the perkutut's 150.000 so.
        std::vector<std::string> tags;
        for (const Ref<BirdCatalogue>& entry : Window()->Catalogue())
            tags.push_back(entry->Object()->FindDescendant("Price")->Get<Text>()->GetText());
        EXPECT_THAT(tags, testing::Contains("Lp.150000")) << "opening " << opening;
        Window()->CloseWindow();
        Step();
        // Closing empties the list, which the count of the next pass relies on.
        EXPECT_TRUE(Window()->Catalogue().empty());
    }
}

// Buy the poles on the PC, then a bird; name it, feed it and restart: the next morning the nest holds what the flight
// brought. The pad spells the name with its d-pad.
TEST_P(BirdsByHand, APoleBoughtOnThePcTakesABirdThatComesHomeAfterARestartWithWhatItsFlightBrought) {
    StartGame({.money = 2000000,
               .rank = 5,
               .lessons = {"tutor-beli-kursi", "tutor-skill", "tutor-ach", "tutor-tools", "tutorial-bills"}});
    {
        // The stallkeeper brings a driver of its own. The block ends it before the test makes the
        // driver for the rest, so that two do not work the same game at once.
        Stallkeeper player(*this, GetParam());
        player.BuyFeature("Pole");
        EXPECT_TRUE(Pole()->Object()->IsActive()) << "the first pole works as soon as it is bought";
        WatchWhatThePurchaseShows(player, fmt::format("birds-pole-shown-{}", testing::PrintToString(GetParam())));
    }
    Driver driver(*this, GetParam());
    const float before = Money();
    const std::string name = "Kiki";
    BuyFirstBirdAndName(driver, name, GetParam());
    ASSERT_TRUE(Pole()->CurrentBird());
    EXPECT_EQ(Pole()->BirdName(), name);
    EXPECT_FALSE(Window()->IsOpen());
    EXPECT_EQ(Money(), before - Pole()->CurrentBird()->itemPrice.BuyPrice());

    Feed(driver);
    ASSERT_TRUE(Pole()->IsBirdFlying());
    // Pictured on its way, once it is clear of the pole.
    const Ref<SceneObject> bird = Pole()->CurrentBird()->Object();
    const Vec3 perch = bird->Position();
    // Half a unit from where it sat when the wait began; without this the picture could show the
    // bird still on its pole.
    driver.WaitUntil("the bird is on its way", [&] { return Distance(bird->Position(), perch) > 0.5f; });
    driver.LookAt(bird);
    Picture(driver, "flying");
    // The amount is settled at the feeding, within the bird's range, and not at the return.
    // Holding it here lets the checks after the restart tell the saved roll from a new one.
    const float rolled = Pole()->CurrentBird()->GetMateralAmount;
    const Vec2 range = Pole()->CurrentBird()->materialValue;
    EXPECT_GE(rolled, range.x);
    EXPECT_LE(rolled, range.y);

    SaveAndRestart();
    ASSERT_TRUE(Pole()->IsBirdFlying());
    EXPECT_EQ(Pole()->BirdName(), name) << "a typed name is kept as it stands";
    EXPECT_FALSE(Pole()->CurrentBird()->birdAnimator->Object()->IsActiveSelf()) << "it is away";
    // The first night ends the flight and puts the roll in the nest; the second, with no food
    // between, must leave that amount alone.
    PassNight();
    EXPECT_FALSE(Pole()->IsBirdFlying());
    EXPECT_EQ(Pole()->MaterialAmount(), rolled) << "what the flight brings survives the restart";
    EXPECT_TRUE(Pole()->Object()->FindChild("Nest")->IsActiveSelf());
    EXPECT_TRUE(Pole()->CurrentBird()->birdAnimator->Object()->IsActiveSelf()) << "home again";
    PassNight();
    EXPECT_EQ(Pole()->MaterialAmount(), rolled) << "a day without feeding brings nothing";

    // Read afresh after the nights, so that the difference below comes from the claim alone.
    const float unclaimed = Money();
    LookAtPole(driver, "Nest");
    Picture(driver, "nest");
    Interact(driver);
    EXPECT_EQ(Money(), unclaimed + rolled);
    EXPECT_FALSE(Pole()->Object()->FindChild("Nest")->IsActiveSelf());
}

// Releasing a bird that is away leaves the next bird at home, and the nest's money stays claimable over a restart.
TEST_P(BirdsByHand, ReleasingKeepsTheNestAndForgetsTheFlight) {
    // The save has a bird away and 30000 already in the nest, so the release has to drop the one
    // and keep the other.
    StartBirds({.prepare = [](OfflineDataManager& save) {
        save.Part<MinigamesSaved>().birdPoleData = {{.poleID = "bird-pole-0",
                                                     .birdID = "perkutut",
                                                     .birdName = "Budi",
                                                     .birdFlying = true,
                                                     .currentMaterialAmount = 30000,
                                                     .flyingMaterialAmount = 0}};
    }});
    Driver driver(*this, GetParam());
    ASSERT_TRUE(Pole()->CurrentBird());
    EXPECT_TRUE(Pole()->IsBirdFlying());
    LookAtPole(driver);
    Interact(driver);
    ASSERT_TRUE(Window()->IsOpen());
    AwaitPanel(driver, "Info");
    Picture(driver, "info");
    driver.Tap(Find("Bird Window 0/Info/Window/Body/Buttons/Release"));
    AwaitPanel(driver, "Release");
    Picture(driver, "release");
    driver.Tap(Find("Bird Window 0/Release/Window/Body/Buttons/Confirm"));
    AwaitWindowClosed(driver);
    EXPECT_FALSE(Pole()->CurrentBird());
    EXPECT_FALSE(Pole()->IsBirdFlying()) << "the next bird starts at home";
    EXPECT_FALSE(Window()->IsOpen());
    EXPECT_EQ(Pole()->BirdName(), "");

    SaveAndRestart();
    EXPECT_EQ(Pole()->MaterialAmount(), 30000) << "the nest is the pole's, with or without a bird";
    EXPECT_TRUE(Pole()->Object()->FindChild("Nest")->IsActiveSelf());
    // Placed without a feeding, so the night has no flight to pay out and the nest stays at its
    // 30000.
    Pole()->AddBird(Pole()->BirdTemplates().front());
    PassNight();
    EXPECT_EQ(Pole()->MaterialAmount(), 30000) << "a new bird that was never fed brings nothing";
}

TEST_F(Birds, FeedingRulesAndUnknownSavedBirds) {
    StartBirds({.prepare = [](OfflineDataManager& save) {
        // The saved bird is looked for among those the pole offers; with no match the pole starts
        // empty and the log names both.
        save.Part<MinigamesSaved>().birdPoleData = {{.poleID = "bird-pole-0", .birdID = "eagle"}};
    }});
    auto& pole = *Pole();
    EXPECT_FALSE(pole.CurrentBird()) << "an unknown bird is left out";
    EXPECT_TRUE(std::ranges::any_of(Logged(), [](const std::string& line) {
        return line.find("No bird eagle for the pole bird-pole-0") != std::string::npos;
    }));
    const auto food = Item("pakan-burung");
    pole.SetFlying(food);
    EXPECT_FALSE(pole.IsBirdFlying()) << "no bird, no flight";
    pole.TestAddBird();
    pole.SetFlying(Item("pupuk"));
    EXPECT_FALSE(pole.IsBirdFlying()) << "what is no bird food does nothing";
    pole.SetFlying(food);
    // The second feeding's roll replaces the first and is not added to it: after rolls of 10000
    // and 20000 the nest would hold 20000, not 30000.
    pole.SetFlying(Item("pakan-burung-super"));
    const float second = pole.CurrentBird()->GetMateralAmount;
    PassNight();
    EXPECT_EQ(pole.MaterialAmount(), second) << "only the last feeding's roll comes home";
    pole.ClaimedReward();
    const float money = Money();
    // The first claim has emptied the nest, and the money was read between the two, so a second
    // payment would show.
    pole.ClaimedReward();
    EXPECT_EQ(Money(), money) << "an empty nest gives nothing";
}

// The lesson's steps at the poles come in turn; the bird that the lesson has bought is placed, and its feeding flies.
TEST_P(BirdsByHand, TheLessonPlaysInTurnAndItsPurchaseAndFeedingWork) {
    StartBirds({.lessons = {"tutor-feature-kerupuk"}});
    Stallkeeper player(*this, GetParam());
    Driver& driver = player.driver;
    const auto claimed = [](int step) {
        return QuestManager::Instance()->IsCompletedQuestClaimed(fmt::format("tutor-feature-bird-feeding-{}", step));
    };
    LookAtPole(driver);
    Interact(driver);
    EXPECT_TRUE(claimed(1));
    EXPECT_FALSE(Window()->IsOpen()) << "the first step explains and opens nothing";
    driver.Wait(0.6f);
    Picture(driver, "lesson-first");
    // The first press went into the explanation, so its tips have to be read and the pole used
    // again before the window opens.
    player.ReadTips();

    const float before = Money();
    LookAtPole(driver);
    Interact(driver);
    ASSERT_TRUE(Window()->IsOpen());
    driver.Tap(Window()->Catalogue().front()->Object()->FindChild("Buy")->FindChild("Button"));
    AwaitPanel(driver, "Naming");
    EXPECT_TRUE(claimed(2));
    Picture(driver, "lesson-bought");
    ASSERT_TRUE(Pole()->CurrentBird()) << "the bird that the lesson charged for is placed";
    EXPECT_EQ(Money(), before - Pole()->CurrentBird()->itemPrice.BuyPrice());
    driver.Tap(Find("Bird Window 0/Naming/Window/Body/Confirm"));
    AwaitWindowClosed(driver);
    EXPECT_EQ(Pole()->BirdName(), "") << "confirmed empty, the bird stays unnamed";

    Stand({-2, 0, 18.5f});
    EXPECT_TRUE(WaitUntil([&] { return claimed(3); }, 1)) << "at the PC";
    // The deed is reported directly instead of placing an order at the PC; the report is enough to
    // claim the fourth step.
    Tutorials::Report(Deed::HobbyGoodsOrdered);
    EXPECT_TRUE(claimed(4));
    Stand({-9.4f, 0, 8.6f});
    EXPECT_TRUE(WaitUntil([&] { return claimed(5); }, 1)) << "at the delivery spot";
    player.ReadTips();

    Feed(driver);
    EXPECT_TRUE(claimed(6));
    EXPECT_TRUE(Pole()->IsBirdFlying()) << "the lesson's feeding sends the bird off as any other";
}

INSTANTIATE_TEST_SUITE_P(, BirdsByHand, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace pundo
