/*
 * Checks the quest journal, the tutorial collection and the phone's quest and rank cards in a
 * started game. The first two are worked through a Driver, with quest state changed through Book()
 * and the outcome read from the texts on screen and from Save(). The card tests leave the phone
 * aside: they build groups from the card prefabs, fill them by hand and give them an app that
 * writes down what the buttons ask for. StartGame() has to come before all of this, as the tests
 * reach managers and screens through Instance().
 */
#include "engine/data/Resources.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/Localize.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/quests/journal/QuestCardGroup.h"
#include "game/quests/journal/QuestJournal.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"
#include "support/driver/Driver.h"
#include "support/game/ErrandsTest.h"

namespace pundo {
namespace {

using Texts = std::vector<std::string>;

// What can be read on an object and below it, in order.
Texts TextsOn(Ref<SceneObject> root) {
    Texts texts;
    for (const auto& label : root->GetAllInChildren<Text>()) {
        // Labels without text are left out, so the exact lists compared below do not depend on how
        // many blank labels a prefab has.
        if (!label->PlainText().empty()) texts.push_back(label->PlainText());
    }
    return texts;
}

class Journal : public ErrandsTest, public testing::WithParamInterface<Scheme> {
protected:
    // Runs before the test body, so the definition is in place by the time the body calls
    // StartGame().
    void SetUp() override {
        Define("Managers/QuestManager", "QuestManager: {sceneSelection: [Main Menu], chainsPath: Quests/Errands}");
    }

    static GameUIScreensManager& Screens() { return *GameUIScreensManager::Instance(); }
};

// Claims made from code while the journal is open have to show in it without its being opened
// again. The test runs once for each control scheme.
TEST_P(Journal, ListsChainsAndStepsByHowFarTheyHaveCome) {
    StartGame();
    Driver driver(*this, GetParam());
    Book().isInTutorial = true;
    driver.Press("Quest Journal");
    EXPECT_TRUE(Contains(notices, "finish-tutorial-first"));
    EXPECT_FALSE(Screens().IsScreenOpen());
    // The flag is lowered by hand; left up, the second press would bring the notice again and no
    // screen.
    Book().isInTutorial = false;

    Book().ClaimCompletedQuest("errand-1");
    Book().ClaimCompletedQuest("friend-1");
    driver.Press("Quest Journal");
    driver.Tap("Side Tab");
    // Both objects are looked up once and read again after later taps and claims, so the journal
    // has to refill them rather than replace them.
    const auto chains = Find("Side Quests/Shelf");
    const auto steps = Find("Side Quests/Page");
    EXPECT_EQ(TextsOn(chains), (Texts{"A Trip to the Market", "Coming up", "The Night Watch", "Opens at level 10"}));
    // The newest step comes first, and the claimed one sits below it with its full count.
    EXPECT_EQ(TextsOn(steps),
              (Texts{"A new task is waiting for you.", "Buy greens and chillies at the market", "5/5"}));
    driver.TapText("The Night Watch");
    EXPECT_EQ(TextsOn(steps), Texts{"A new task is waiting for you."});

    Book().ClaimCompletedQuest("errand-3");
    // The finished errand drops below "Completed", "Second Helpings" joins the list, and the
    // heading "Coming up" goes, as no chain under way stands above it any more.
    EXPECT_EQ(TextsOn(chains),
              (Texts{"The Night Watch", "Second Helpings", "Opens at level 10", "Completed", "A Trip to the Market"}));

    driver.Tap("Friends Tab");
    EXPECT_EQ(TextsOn(Find("Friends/Page/Bonuses")), (Texts{"Lvl 1", "Bag +2 Slot", "Lvl 2", "Maximum health +10"}));
    const auto bar = Find("Friends/Page/Friendship/Words/Bar");
    // The first level sits at a quarter of the bar, so at 100 on a bar 400 wide. There are two
    // levels, so the third mark has nothing to stand for and stays hidden.
    EXPECT_NEAR(bar->FindChild("Mark0")->Get<Rect>()->Offset().x, bar->Get<Rect>()->Width() / 4, 0.1f);
    EXPECT_TRUE(bar->FindChild("Mark0/Reached")->IsActive() && bar->FindChild("Mark1/Ahead")->IsActive());
    EXPECT_FALSE(bar->FindChild("Mark2")->IsActive());

    // The question is opened from code and answered through the driver. Yes writes the step's id
    // to the save; an empty id there stands for nothing tracked.
    Screens().Screen<QuestJournal>("questLogScreen")->ShowMarkQuestPopup("vigil-1", false);
    driver.Tap("Track Question/Window/Buttons/Yes");
    EXPECT_EQ(Save().playerMarkedQuestID, "vigil-1");
    driver.Tap("Stop Tracking");
    EXPECT_EQ(Save().playerMarkedQuestID, "");
    driver.Tap("Quest Journal/Window/Header/Close");
    EXPECT_FALSE(Screens().IsScreenOpen());
}

INSTANTIATE_TEST_SUITE_P(By, Journal, testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad, Scheme::Touch),
                         testing::PrintToStringParamName());

using Collection = GameTest;

TEST_F(Collection, ShowsUnreadTutorialsFirstAndFilesThemAsRead) {
    StartGame();
    Driver driver(*this);
    auto& popups = OneTimePopUpManagers::Instance()->popupsList;
    const OneTimePopUpContent& read = popups.front();
    // Searched from the second entry on, so it cannot be the read one, and chosen for having the
    // most pages, so that turning them has something to show. Both references point into
    // popupsList, which must not change size while they are in use.
    const OneTimePopUpContent& unread =
        *std::ranges::max_element(popups.begin() + 1, popups.end(), {},
                                  [](const auto& popup) { return popup.popupContent.PopUpContent().size(); });
    const int pages = Count(unread.popupContent.PopUpContent());
    const std::string readTitle = Localize(EnumName(read.type));
    const std::string unreadTitle = Localize(EnumName(unread.type));
    Save().oneTimePopUpShown = {static_cast<int>(read.type)};
    Save().oneTimePopUpNotRead.clear();
    // This goes through the manager rather than straight into the saved list, as the mark on the
    // button is expected to light up from the call.
    OneTimePopUpManagers::Instance()->MarkPopupNotRead(unread.type);
    EXPECT_TRUE(Find("Tutorials Button/Unread")->IsActiveSelf());

    driver.Press("Tutorial Collection");
    driver.Press("NavigateRight");
    EXPECT_EQ(TextsOn(Find("Topics")), (Texts{unreadTitle, readTitle}));
    driver.TapText(unreadTitle);
    // Opening the topic is what files it: it moves below the one read before, and the button's
    // mark goes out.
    EXPECT_EQ(TextsOn(Find("Topics")), (Texts{readTitle, unreadTitle}));
    EXPECT_FALSE(Find("Tutorials Button/Unread")->IsActiveSelf());
    driver.WaitForText(fmt::format("1 / {}", pages));
    // Going left from the first page wraps round to the last: with 4 pages, the count goes from 1
    // / 4 to 4 / 4.
    driver.Press("NavigateLeft");
    driver.WaitForText(fmt::format("{0} / {0}", pages));

    driver.Press("CloseMenu");
    driver.Tap("Open Tutorials");
    driver.WaitForText(readTitle);
}

// Stands in for the phone's apps, and notes what it is asked to do.
class ListApp : public Component, public IQuestListApp, public IChallengeListApp {
public:
    void TrackQuest(Ref<QuestNPCHolder> chain) override { asked.push_back("track " + chain->questChainStringID); }
    void Untrack(Ref<QuestNPCHolder> chain) override { asked.push_back("untrack " + chain->questChainStringID); }
    void ClaimReward(Ref<QuestNPCHolder> chain) override { asked.push_back("claim " + chain->questChainStringID); }
    void TrackChallenge() override { asked.push_back("track rank"); }
    void UntrackChallenge() override { asked.push_back("untrack rank"); }
    void ClaimRank() override { asked.push_back("claim rank"); }
    // Not noted, so that the list holds nothing but what the buttons want done.
    void RefreshAllContentSizeFitter() override {}

    // Requests in the order they came. The list grows until a test empties it.
    Texts asked;
};

class CardGroups : public ErrandsTest {
protected:
    void SetUp() override {
        StartGame();
        // NewGroup() looks up the column by its name, so it has to be there before the first group
        // is made.
        const auto canvas =
            Build("{Canvas: {order: 90}, children: [{name: Groups, Rect: {width: 380}, Column: {gap: 8}}]}");
        app = canvas->Add<ListApp>();
    }

    Ref<QuestCardGroup> NewGroup() {
        return Instantiate(Resources::Load<SceneObject>("Quests/Cards/Group"), Find("Groups"))->Get<QuestCardGroup>();
    }

    static Ref<QuestCard> NewCard(QuestCardGroup& group) {
        // Read before the card is added, since the list is not empty afterwards.
        const bool first = group.questCardsList.Empty();
        const auto card = group.questCardsList.Add(Resources::Load<SceneObject>("Quests/Cards/Card")->Get<QuestCard>(),
                                                   group.questCardPanel);
        card->firstQuestLine = first;
        return card;
    }

    // The order matters: Init() ties the group to its chain and app, then each step gets a card,
    // numbered from 1, and the sort comes last, before a test reads any status. The chain and the
    // data of each step must exist, as both are dereferenced at once.
    Ref<QuestCardGroup> GroupOf(std::string_view chainID) {
        const auto group = NewGroup();
        const auto chain = Book().GetQuestNPCHolder(chainID);
        group->Init(chain, app);
        for (int number = 0; const QuestNPC& step : chain->questNPCs)
            NewCard(*group)->AssignCard(step, *Book().GetQuestData(step.QuestID), ++number);
        group->SortCard();
        return group;
    }

    Ref<ListApp> app;
};

TEST_F(CardGroups, AChainOffersTrackingAndItsRewards) {
    Book().ClaimCompletedQuest("errand-1");
    const auto group = GroupOf("errand");
    EXPECT_TRUE(group->IsQuestChainActive() && group->IsRewardReadyToClaim() && group->IsFirstQuestAvailable());
    EXPECT_EQ(group->questCardsList[1]->CurrentStatus, QuestCardStatus::Upcoming);
    EXPECT_EQ(group->questCardsList[2]->CurrentStatus, QuestCardStatus::Invisible);
    EXPECT_FALSE(GroupOf("sequel")->IsFirstQuestAvailable());

    group->ToggleQuestCardPanel();
    const auto line = group->Object()->FindChild("Line")->Get<Rect>();
    const Area firstCard = group->questCardsList[0]->Get<Rect>()->ScreenArea();
    EXPECT_NEAR(line->ScreenArea().min.y, firstCard.Center().y, 1);

    const auto locked = GroupOf("locked");
    // The click that opens a rank's group further down leaves this one shut, with the level it
    // needs written on it.
    locked->header->Get<Button>()->Click();
    EXPECT_TRUE(Contains(TextsOn(locked->Object()), "Opens at level 10"));
    EXPECT_FALSE(locked->questCardPanel->IsActive() || locked->IsFirstQuestLevelRequirementMet());

    // The header is refreshed first, as the state of the chain decides which buttons there are to
    // click. std::exchange hands back the requests and leaves the list empty, so each call reports
    // only its own.
    const auto pressAll = [&] {
        group->header->RefreshHeader();
        for (const auto& button : group->Object()->FindDescendant("Actions")->GetAllInChildren<Button>())
            button->Click();
        return std::exchange(app->asked, {});
    };
    // Claiming a step and taking its reward are separate: the header offers the claim until the
    // reward is taken below.
    EXPECT_EQ(pressAll(), (Texts{"claim errand", "track errand"}));
    Book().ClaimAllAvailableQuestRewards(*Book().GetQuestNPCHolder("errand"));
    Book().StartQuest("errand-2");
    EXPECT_EQ(pressAll(), Texts{"untrack errand"});
    Book().ClaimCompletedQuest("errand-2");
    Book().ClaimCompletedQuest("errand-3");
    group->SortCard();
    EXPECT_EQ(pressAll(), Texts{});
    EXPECT_TRUE(group->IsQuestChainCompleted());
}

TEST_F(CardGroups, ARankShowsItsChallengesOnceTheBarIsFull) {
    const auto ranks = BusinessTierSystem::Instance();
    // At rank 1 with an empty bar, rank 1 counts as passed and rank 2 is the one being worked
    // towards.
    ranks->Load(1, 0, {});
    // 12,500 of 50,000 in tips, and a pot upgrade not yet made. Init() gets this by address, so it
    // is declared ahead of the groups that use it.
    const BusinessTierContainer tier{.challenges = {{BusinessTierObjTypeEnum::EarnTips, 50'000, 12'500},
                                                    {BusinessTierObjTypeEnum::UpgradePotKaldu, 2, 0}}};
    const auto groupOf = [&](int level, const BusinessTierContainer* challenges) {
        const auto group = NewGroup();
        group->Init(level, challenges, app);
        for (const auto& challenge : tier.challenges)
            NewCard(*group)->AssignCard(level, challenge, QuestCard::kNoNumber);
        group->SortChallengeCard();
        group->header->Get<Button>()->Click();
        return TextsOn(group->Object());
    };
    // Cards are added in each case, yet with the bar not full, or without challenges for the last
    // rank, only the header's words come up.
    EXPECT_EQ(groupOf(2, &tier), (Texts{"Rank 2", Localize("challenge-rank-header-xp-not-maxed")}));
    EXPECT_EQ(groupOf(9, nullptr), (Texts{"Rank 9", Localize("challenge-rank-header-max-level")}));
    const Texts passed = groupOf(1, &tier);
    // A passed rank shows its challenges as met, whatever progress it was given: 12,500 reads as
    // 50.000 and the pot's 0 as 1/1.
    EXPECT_TRUE(Contains(passed, "2/2") && Contains(passed, "Lp50.000/Lp50.000") && Contains(passed, "1/1"));

    // Far more than the bar needs, yet rank 2 stays the goal, now with its challenges open.
    ranks->AddXP(1e6f);
    const Texts current = groupOf(2, &tier);
    EXPECT_TRUE(Contains(current, "Untrack")) << "a full bar tracks the challenges";
    EXPECT_TRUE(Contains(current, "Lp12.500/Lp50.000") && Contains(current, "0/1"));
    // The pot's target of 2 is written as 3 for the player, and its progress is done or not done,
    // 0/1, rather than a share of 2.
    EXPECT_TRUE(Contains(current, Localize("store-rank-challenge-UpgradePotKaldu", {{"{value}", 3}})));
}

}  // namespace
}  // namespace pundo
