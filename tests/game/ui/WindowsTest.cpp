/*
 * Plays the windows of the running game as a player would: the pause panel, questions, the paged
 * tutorial window, text input, loaders and fades. A test starts the game or uses the overlays
 * directly, drives input, and waits until a window is at rest before the next press, because a key
 * that arrives during an animation can reach another button. Callbacks handed to the windows write
 * words into one list in the fixture, so both the number and the order of calls are checked.
 * Restarts in between show what was really saved.
 */
#include "engine/ui/Rect.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiQueries.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/framework/localisation/LanguageLibraryManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/UnstuckUtilitiy.h"
#include "game/player/PlayerScript.h"
#include "game/quests/Quests.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/tips/OneTimePopUpManagers.h"
#include "game/ui/tips/OneTimePopupUsers.h"
#include "game/ui/tips/TutorialNotifier.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {
namespace {

using Tip = OneTimePopUpTypeEnum;

// Shared access to the window managers, looked up anew at each call and not kept, since a restart
// in mid-test may replace them. They are dereferenced without a check, so they must exist when a
// helper is called.
class Windows : public GameTest {
protected:
    static UIUtilityManager& Overlays() { return *UIUtilityManager::Instance(); }
    static GameUIScreensManager& Screens() { return *GameUIScreensManager::Existing(); }
    static OneTimePopUpManagers& Tips() { return *OneTimePopUpManagers::Existing(); }
    static bool IsPagedWindowOpen() { return Overlays().popUpWindow->Object()->IsActive(); }

    // Searched for under the open screen, so that another screen's button of the same name is not
    // taken. A screen has to be open.
    static Ref<SceneObject> CloseButton() { return Screens().CurrOpenScreen()->sceneObject()->FindDescendant("Close"); }

    // Until the pause panel is the screen open, and has come to rest: a key pressed while it is still opening or
    // closing reaches the panel's close button.
    static void AwaitPausePanel(Driver& driver) {
        driver.WaitUntil(
            "the pause panel is open and at rest",
            [] { return Screens().CurrOpenScreen() == Screens().Screen("pausePanel") && IsScreenSettled(); }, 3);
    }
    // Until the paged window has closed, and time runs again.
    static void AwaitPagedWindowClosed(Driver& driver) {
        // Both conditions are needed: a window that is gone does not yet prove that the clock was
        // set going again.
        driver.WaitUntil(
            "the paged window has closed", [] { return !IsPagedWindowOpen() && Time::Scale() == 1; }, 3);
    }

    // The word is copied into the callback, while the list is reached through the fixture, which
    // therefore has to outlive whatever holds the callback.
    Callback<> Note(std::string what) {
        return Unowned([this, what] { happened.push_back(what); });
    }
    // Passes two callbacks: "read" is noted when the player has finished the tip, "none" when this
    // call brings up no tip. A tip that is queued or only announced may leave neither until later.
    void Show(Tip tip) { Tips().TryShowPopUp(tip, Note("read"), Note("none")); }

    // In order of arrival. It belongs to the fixture and so carries on over a restart of the game
    // within a test.
    std::vector<std::string> happened;
};

class WindowsByDevice : public Windows, public testing::WithParamInterface<Scheme> {};
// Runs each test of the suite three times, once for each way of playing.
INSTANTIATE_TEST_SUITE_P(Each, WindowsByDevice,
                         testing::Values(Scheme::KeyboardAndMouse, Scheme::Gamepad, Scheme::Touch));

TEST_P(WindowsByDevice, ThePausePanelStaysUnderItsSettingsAndQuestionsUntilPlayResumes) {
    StartGame();
    Driver driver(*this, GetParam());
    Screens().OnUnpaused.Add(Note("unpaused"));
    // Besides the stopped clock it checks that no callback has run, so neither leaving the
    // settings nor declining the question may count as unpausing.
    const auto expectPaused = [&] {
        AwaitPausePanel(driver);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_THAT(happened, testing::IsEmpty());
    };
    // Goes back the way the device does: a tap on the given button for touch, the CloseMenu key
    // for the others. The wait for the button comes first for all devices, as a press during the
    // opening animation would be lost or go elsewhere.
    const auto goBack = [&](const Target& button) {
        driver.WaitUntil(
            fmt::format("'{}' is at rest", button.Name()), [&] { return IsAtRest(button.Object()); }, 3);
        GetParam() == Scheme::Touch ? driver.Tap(button) : driver.Press("CloseMenu");
    };

    driver.Press("Menu");
    expectPaused();
    driver.Tap("Open Settings");
    EXPECT_EQ(Screens().CurrOpenScreen(), Screens().Screen("settingsScreen"));
    // Taken before the press, so that the closing that follows is the one waited for. The same
    // order is kept for the pause panel and the bag below.
    const auto settingsClosed = ScreenClosed();
    goBack(CloseButton());
    driver.WaitUntil("the settings have closed", settingsClosed, 3);
    expectPaused();
    // If the question were answered with yes, "left" would be in the list and the check for an
    // empty list would fail.
    Overlays().ShowWarningQuestion("popup-in-shift-main-menu-warning-desc", Note("left"));
    goBack("Question Window/Window/Buttons/No");
    expectPaused();

    const auto resumed = ScreenClosed();
    driver.Tap("Resume");
    driver.WaitUntil("the pause panel has closed", resumed, 3);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(happened, testing::ElementsAre("unpaused"));

    driver.Press("Inventory");
    EXPECT_TRUE(Screens().IsInventoryOpen());
    const auto bagClosed = ScreenClosed();
    goBack(CloseButton());
    driver.WaitUntil("the bag has closed", bagClosed, 3);
    EXPECT_FALSE(Screens().IsScreenOpen()) << "the key that closed the bag must not also pause";
    // The touch controls have to be back after all these windows, but for touch alone.
    EXPECT_EQ(Find("Touch Controls")->IsActive(), GetParam() == Scheme::Touch);
}

TEST_F(Windows, ThePauseKeyStillPausesWhileTheHudIsPutAway) {
    StartGame();
    Driver driver(*this);
    driver.Press("F1");
    ASSERT_TRUE(driver.WaitAtMost(1, [&] { return !Find("HUD Canvas")->IsActive(); })) << "F1 puts the HUD away";
    // The same key pauses, resumes and pauses again. In the middle round the closing is watched
    // from before the press.
    for (const bool paused : {true, false, true}) {
        const auto closed = ScreenClosed();
        driver.Press("Menu");
        paused ? AwaitPausePanel(driver) : driver.WaitUntil("the pause panel has closed", closed, 3);
        EXPECT_EQ(Time::Scale(), paused ? 0 : 1);
    }
    // Opening and closing the pause panel must not bring the HUD back.
    EXPECT_FALSE(Find("HUD Canvas")->IsActive());
}

TEST_F(Windows, ThePausePanelSavesUnsticksAndAsksBeforeLeavingAShift) {
    StartGame();
    Stallkeeper player(*this);
    Driver& driver = player.driver;
    // Esc while a panel still closes presses that panel's close button.
    const auto pause = [&] {
        driver.WaitUntil("the pause panel has closed and the player has the hands back", [] {
            return !Screens().Screen("pausePanel")->sceneObject()->IsActive() && HasTheHandsBack();
        });
        driver.Press("Menu");
        AwaitPausePanel(driver);
    };
    pause();
    // Given before the save and never saved by another step of this test, so the 500 found after
    // the restart at the end can come only from the save button.
    Game().AddCurrency(MoneyType::Lp, 500);
    driver.Tap("Save Game");
    // The loader has to show at once and go by itself, and must let go of the Escape key when it
    // does.
    EXPECT_TRUE(Find("Loader")->IsActive());
    EXPECT_TRUE(driver.WaitAtMost(3, [&] { return !Find("Loader")->IsActive(); })) << "the loader stays";
    EXPECT_FALSE(ScreenHolds::IsEscapeHeld());
    EXPECT_THAT(notices, testing::Contains("pause-saved"));
    driver.Tap("Resume");
    EXPECT_FALSE(Screens().IsScreenOpen());

    pause();
    // About 10.8 away from where the player stood (6 and 9 along two axes), so being set down
    // elsewhere is easy to tell from not having moved.
    const Vec3 lost = FindPlayerBody()->Position() + Vec3(6, 0, 9);
    PlacePlayer(lost, Vec3(0));
    driver.Tap("Unstuck");
    const Ref<SceneObject> yes = Find("Question Window/Window/Buttons/Yes");
    driver.WaitUntil(
        "the question shows", [&] { return IsAtRest(yes); }, 3);
    EXPECT_LT(Distance(FindPlayerBody()->Position(), lost), 0.3f) << "it asks first";
    driver.Tap(yes);
    // Worked out from the lost place and not from where the player is now, because the answer may
    // already have moved him.
    const Vec3 safe = UnstuckUtilitiy::Existing()->GetNearestSafeLocation(lost)->Position();
    EXPECT_TRUE(driver.WaitAtMost(3, [&] {
        return FlatDistance(FindPlayerBody()->Position(), safe) < 0.3f && !Screens().IsScreenOpen();
    })) << "the player is not set down at the nearest safe place, with the pause panel closed";

    // The hour is set and given two frames before the shift is started.
    DayNightManager::Existing()->timeOfDay = 8;
    Step(2);
    BusinessManager::Existing()->StartShift();
    ASSERT_TRUE(BusinessManager::IsShiftRunning());
    player.SitThroughAdvert();  // the one that opens a shift
    pause();
    // During a shift the save button gives way to one that refuses with a sound.
    EXPECT_FALSE(Find("Save Game")->IsActive());
    EXPECT_TRUE(Find("Cannot Save")->IsActive());
    const HeardSounds refused;
    driver.Tap("Cannot Save");
    EXPECT_EQ(refused.Count("Duck Fail"), 1);
    driver.Tap("Leave");
    driver.WaitForText("Leave anyway?");
    // Answering no leads back to the pause panel with time still stopped. The question must be
    // gone before the panel can be the screen at rest.
    driver.Tap("Question Window/Window/Buttons/No");
    driver.WaitUntil(
        "the question has gone", [&] { return !Find("Question Window")->IsActive(); }, 3);
    AwaitPausePanel(driver);
    EXPECT_EQ(Time::Scale(), 0);

    // Restarts without saving first, so what is loaded is what the button wrote.
    RestartGame();
    EXPECT_EQ(Money(), 500) << "the save button wrote the game";
}

// The first day's pause panel says in words how to skip the tutorial, within the screen; once skipped, it no longer
// offers it.
TEST_F(Windows, TheFirstDaysPausePanelHasAButtonThatSkipsTheTutorial) {
    StartGame({.tutorial = true});
    Driver driver(*this);
    driver.WaitUntil("the player has the hands", HasTheHandsBack);
    driver.Press("Menu");
    AwaitPausePanel(driver);
    ASSERT_TRUE(Find("Skip Tutorial")->IsActive());
    driver.Screenshot("pause-first-day");
    // Kept as a value from before the skip; the last check measures the panel's new, lower height
    // against it.
    const Area window = Find<Rect>("Pause Panel/Window")->ScreenArea();
    const Area screen = Find<Rect>("Pause Panel")->ScreenArea();
    EXPECT_TRUE(screen.Contains(window)) << "every button of the panel is on the screen";
    EXPECT_TRUE(window.Contains(Find<Rect>("Leave")->ScreenArea())) << "and within the panel";
    const HeardSounds heard;
    const auto noticesBefore = notices.size();
    driver.Tap("Cannot Save");
    EXPECT_EQ(heard.Count("Duck Fail"), 1) << "the greyed save button, pressed, is refused; its label says why";
    EXPECT_EQ(notices.size(), noticesBefore) << "and no notice covers the panel's title";

    driver.Tap("Skip Tutorial");
    driver.WaitForText("Skip the rest of the tutorial?");
    driver.Tap("Question Window/Window/Buttons/Yes");
    // Two waits, because the fade counts as over before it has begun: waiting for its end alone
    // could succeed at once, with the screen not yet dark.
    driver.WaitUntil(
        "the skip fades to black", [] { return !IsFadeOver(); }, 1);
    driver.WaitUntil(
        "the skip's fade is over", [] { return IsFadeOver() && HasTheHandsBack(); }, 4);
    EXPECT_FALSE(Quests::InTutorial());
    driver.Press("Menu");
    AwaitPausePanel(driver);
    EXPECT_FALSE(Find("Skip Tutorial")->IsActive()) << "nothing is left to skip";
    EXPECT_TRUE(window.Size().y > Find<Rect>("Pause Panel/Window")->ScreenArea().Size().y)
        << "the panel is one row lower";
}

TEST_F(Windows, TheBowlOnThePausePanelSkipsTheTutorialForGood) {
    StartGame({.tutorial = true});
    Driver driver(*this);
    driver.WaitUntil("the player has the hands", HasTheHandsBack);
    driver.Press("Menu");
    AwaitPausePanel(driver);
    driver.Tap("Pause Panel/Window/Header/Icon");
    driver.WaitForText("Skip the rest of the tutorial?");
    // Time stays stopped while the question is up. After yes, the panel is closed and the clock
    // runs again at once, before the fade is seen, so the hands have to be held back separately.
    EXPECT_EQ(Time::Scale(), 0) << "the pause panel still lies beneath";
    driver.Tap("Question Window/Window/Buttons/Yes");
    EXPECT_FALSE(Screens().IsScreenOpen());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Quests::InTutorial());
    ASSERT_TRUE(driver.WaitAtMost(1, [&] { return Find("Fade")->IsActive(); })) << "the screen fades to black";
    EXPECT_FALSE(PlayerScript::Instance()->CanHandsAct()) << "no steps while the screen is dark";
    EXPECT_TRUE(driver.WaitAtMost(4, IsFadeOver)) << "the fade stays";
    EXPECT_TRUE(PlayerScript::Instance()->CanHandsAct());

    // No save is asked for here; the skip has to have written itself.
    RestartGame();
    EXPECT_FALSE(Quests::InTutorial()) << "the skip was saved";
    EXPECT_TRUE(Quests::Claimed("Story0-22"));
}

TEST_F(Windows, AForcedTutorialMustBeReadToItsEndAndNeverOpensByItselfAgain) {
    StartGame();
    Driver driver(*this, Scheme::Gamepad);
    // The child starts switched off by the activator on its parent, which turns it on when the tip
    // is shown, not when it is read.
    const auto reward = Build(
                            "{name: Reward, children: [{name: Gift}], OneTimePopupGameobjectActivator: "
                            "{type: ch0BikinPundo, objectsAfterPopupShown: {objectsToActivate: ./Gift}}}")
                            ->Child(0);
    Step(2);
    EXPECT_FALSE(reward->IsActive());

    Show(Tip::ch0BikinPundo);
    EXPECT_TRUE(reward->IsActive());
    const auto ok = Find("Paged Window/Window/Buttons/Yes");
    // On the first two pages the close key does nothing, time stays stopped and the OK button is
    // hidden, so the arrow is the only way on. The loop ends on page 3 of 3.
    for (const char* page : {"1/3", "2/3"}) {
        driver.WaitForText(page);
        driver.Press("CloseMenu");
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(ok->IsActive());
        driver.Tap("Arrows/Next");
    }
    // One more step goes round to the first page. The OK button, once reached, stays and can be
    // pressed from there.
    driver.Tap("Arrows/Next");
    EXPECT_TRUE(driver.SeesText("1/3"));
    driver.Tap(ok);
    AwaitPagedWindowClosed(driver);
    EXPECT_FALSE(Screens().IsScreenOpen());

    // Each of these calls notes "none", before the restart and after it, as the tip is remembered
    // as shown in the save. The component wired in data takes the same way and calls its
    // OnNoPopup.
    Show(Tip::ch0BikinPundo);
    SaveAndRestart();
    Show(Tip::ch0BikinPundo);
    EXPECT_FALSE(IsPagedWindowOpen());
    const auto wired = Build<ShowOneTimePopupScript>("ShowOneTimePopupScript: ch0BikinPundo");
    wired->OnNoPopup.Add(Note("went on"));
    wired->TryShowPopup();
    EXPECT_THAT(happened, testing::ElementsAre("read", "none", "none", "went on"));
}

TEST_F(Windows, TwoTutorialsDueAtOnceAreReadOneAfterTheOther) {
    StartGame();
    Driver driver(*this);
    Show(Tip::TutorialBlueprint);
    Show(Tip::TutorialMarkSideQuest);
    // The second tip is already queued by the call before, so this one adds nothing and notes
    // "none" at once. The queued call itself notes nothing until it is read.
    Show(Tip::TutorialMarkSideQuest);
    driver.WaitForText("The blueprint app", 1);
    EXPECT_THAT(happened, testing::ElementsAre("none"));
    driver.TapText("OK");
    driver.WaitForText("Your neighbours have favours", 1);
    // Time must not run between the two: the second window takes over while the clock still
    // stands.
    EXPECT_EQ(Time::Scale(), 0);
    driver.TapText("OK");
    AwaitPagedWindowClosed(driver);
    EXPECT_THAT(happened, testing::ElementsAre("none", "read", "read"));
}

// The test player reads what is up and each tip queued behind it, and is back at once when nothing is up.
TEST_F(Windows, TheTestPlayerReadsEveryTipQueuedBehindTheOpenOneAndWaitsForNoneThatIsNot) {
    StartGame();
    Stallkeeper player(*this);
    // Compared as frame numbers, so even a single frame spent waiting for a tip that is not there
    // would show.
    const int start = Time::Frame();
    player.ReadTips();
    EXPECT_EQ(Time::Frame(), start) << "with no tip up, reading them takes no frame";

    Show(Tip::TutorialBlueprint);
    Show(Tip::TutorialMarkSideQuest);
    // The first tip is open, so the waiting one is the second. Reading must empty the queue and
    // close the window.
    EXPECT_TRUE(Tips().HasTipsWaiting());
    player.ReadTips();
    EXPECT_FALSE(Tips().HasTipsWaiting());
    EXPECT_FALSE(IsPagedWindowOpen());
    EXPECT_THAT(happened, testing::ElementsAre("read", "read"));
}

TEST_F(Windows, AnUnreadTutorialWearsItsBadgeAcrossARestartUntilItIsRead) {
    StartGame();
    Tips().ShowPopupFromTutorialCollection(Tip::ToolKipas);
    Show(Tip::ToolKipas);
    Build<TutorialNotifier>("TutorialNotifier: {}")->NotifyTutorial(Tip::ToolKipas);
    Build<PopUpWorldInteractions>("PopUpWorldInteractions: {}")->OnShowDumpsterPopUp();
    Tips().ShowPopupFromTutorialCollection(Tip::TempatSampah);
    // Closed from code, with no button pressed: neither of the two callbacks given to Show has run
    // afterwards.
    Overlays().ClosePopUpWindow();
    StepSeconds(0.3f);
    EXPECT_FALSE(IsPagedWindowOpen());
    EXPECT_THAT(happened, testing::IsEmpty());
    // Tips are saved by number. 21 is ToolKipas, which is still unread here. TempatSampah is 5: it
    // counts as shown and has left nothing unread, so after the restart the badge hangs on
    // ToolKipas alone, and opening that from the collection clears it.
    EXPECT_THAT(Save().oneTimePopUpNotRead, testing::ElementsAre(21));

    SaveAndRestart();
    EXPECT_TRUE(Find("Tutorials Button/Unread")->IsActive());
    Tips().ShowPopupFromTutorialCollection(Tip::ToolKipas);
    EXPECT_TRUE(IsPagedWindowOpen());
    EXPECT_FALSE(Find("Tutorials Button/Unread")->IsActive());
    EXPECT_THAT(Save().oneTimePopUpShown, testing::ElementsAre(5, 21));
}

TEST_F(Windows, ATutorialDueAtTheTillWaitsUnreadAndOpensOnceThePlayerHasLeftIt) {
    StartGame();
    Stallkeeper player(*this);
    player.EnterCashier();
    ASSERT_TRUE(PlayerScript::Instance()->IsAtCashier());
    const HeardSounds heard;
    Show(Tip::TutorialBlueprint);
    // The second call finds the tip already waiting: it notes "none" like the first but makes no
    // second sound.
    Show(Tip::TutorialBlueprint);
    EXPECT_FALSE(IsPagedWindowOpen());
    EXPECT_EQ(heard.Count("Notification"), 1);
    EXPECT_THAT(happened, testing::ElementsAre("none", "none"));
    // Looks at the badge's own switch, since IsActive would also ask for its parents.
    EXPECT_TRUE(Find("Tutorials Button/Unread")->IsActiveSelf()) << "the HUD itself is hidden at the till";

    player.LeaveCashier();
    Show(Tip::TutorialBlueprint);
    EXPECT_TRUE(IsPagedWindowOpen());
    EXPECT_EQ(Time::Scale(), 0);
    player.driver.TapText("OK");
    EXPECT_THAT(happened, testing::ElementsAre("none", "none", "read"));
    // Reading the tip when it opens by itself does not clear the badge; opening it from the
    // collection does.
    EXPECT_TRUE(Find("Tutorials Button/Unread")->IsActive()) << "read by itself, not from the collection";
    Tips().ShowPopupFromTutorialCollection(Tip::TutorialBlueprint);
    EXPECT_FALSE(Find("Tutorials Button/Unread")->IsActive());
    // Opened twice, but listed once.
    EXPECT_THAT(Save().oneTimePopUpShown, testing::ElementsAre(2));
}

TEST_F(Windows, OfTwoEntriesOfOneTutorialTheLastSaysWhetherItOpensAndTheFirstGivesItsPages) {
    StartGame();
    Driver driver(*this);
    // Copies the entry for thieves, gives the copy another type and kind, and puts it last in the
    // list. The original stays as it was, and the copy's pages tell by their text whether they
    // were wrongly used.
    const auto Second = [](Tip type, TutorialPopupType kind) {
        OneTimePopUpContent entry = *FindBy(Tips().popupsList, &OneTimePopUpContent::type, Tip::TutorialThieves);
        entry.type = type;
        entry.popupType = kind;
        Tips().popupsList.push_back(entry);
    };
    Second(Tip::TempatSampah, TutorialPopupType::ForceOpenPopup);
    Second(Tip::TutorialBlueprint, TutorialPopupType::Notification);

    // The later entry makes this tip a notification, so it goes to the unread list without
    // opening. Show notes neither word for it, which is why the last check finds one "read" alone.
    Show(Tip::TutorialBlueprint);
    EXPECT_FALSE(IsPagedWindowOpen());
    EXPECT_THAT(Save().oneTimePopUpNotRead, testing::ElementsAre(static_cast<int>(Tip::TutorialBlueprint)));

    // This one opens because of its later entry, yet shows the text about trash bags from its
    // first entry.
    Show(Tip::TempatSampah);
    ASSERT_TRUE(IsPagedWindowOpen());
    driver.WaitForText("full trash bags", 1);
    EXPECT_FALSE(driver.SeesText("draws thieves"));
    driver.TapText("OK");
    EXPECT_THAT(happened, testing::ElementsAre("read"));
}

TEST_F(Windows, EveryTutorialHasATitleAndPagesThatFitInEachLanguage) {
    StartGame({.scene = "Hospital"});
    ASSERT_EQ(Tips().popupsList.size(), 55);
    for (const Language language : {Language::English, Language::Indonesia, Language::Melayu}) {
        Save().SetLanguageUsed(language);
        int number = 0;
        for (const OneTimePopUpContent& tip : Tips().popupsList) {
            // The list must follow the enum: the entry at place 0 has type 0, and so on to 54. A
            // gap, a duplicate or a swapped pair fails here. The count starts anew for each
            // language.
            EXPECT_EQ(static_cast<int>(tip.type), number++);
            EXPECT_TRUE(LanguageLibraryManager::ContainKey(EnumName(tip.type)));
            for (const PopUpWindowContent& page : tip.popupContent.PopUpContent()) {
                EXPECT_TRUE(page.image) << page.contentStringID;
                // Each page is shown alone, so its own texts are measured. The two frames let the
                // layout settle before the texts are looked at.
                Overlays().ShowPopUpWindow(PopUpWindowTypeEnum::Tutorial, {page});
                Step(2);
                for (const VisibleText& text : Ui::VisibleTexts()) {
                    EXPECT_FALSE(text.cutOff || text.text.find("+++") != std::string::npos) << text.text;
                }
            }
        }
    }
}

TEST_F(Windows, TheTextWindowHandsOverWhatWasTypedOnce) {
    StartGame({.scene = "Hospital"});
    Driver driver(*this);
    // The box starts with "Soto". Tapping the input puts the typing after it, so the callback gets
    // "Soto Enak", and just once though the window then closes.
    Overlays().ShowPopUpWindowTextBox(
        {.titleStringID = "general-alert",
         .inputFillText = "Soto",
         .OnOkBtnClicked = Unowned([this](const std::string& typed) { happened.push_back(typed); })});
    driver.Tap("Text Window/Window/Body/Input");
    driver.Type(" Enak");
    driver.Tap("Text Window/Window/Buttons/Yes");
    EXPECT_THAT(happened, testing::ElementsAre("Soto Enak"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Windows, FadesAndLoadersRunWhileTimeStandsAndCentreTextsWait) {
    // Everything up to the second SetScale happens on a stopped clock, so fades and loaders have
    // to count real time.
    Time::SetScale(0);
    Overlays().FadeTransition({Note("in"), Note("dark"), Note("out"), Note("clear")});
    // The second loader takes the place of the first, whose callback never runs. 2.2 seconds cover
    // the second one's 2, and the fade's four steps come before it in their order.
    Overlays().StartLoaderScreen(1, {}, Note("replaced"), true);
    Overlays().StartLoaderScreen(2, "first", Note("loaded"), true);
    StepSeconds(2.2f);
    EXPECT_THAT(happened, testing::ElementsAre("in", "dark", "out", "clear", "loaded"));
    EXPECT_FALSE(Find("Fade")->IsActive());

    // Centre texts do wait for the clock, and they take turns: the loader's "first" is up 1 second
    // after time runs again, and "second" has followed 2 seconds later.
    Overlays().PopUpText("second");
    Time::SetScale(1);
    const Driver driver(*this);
    StepSeconds(1);
    EXPECT_TRUE(driver.SeesText("first"));
    StepSeconds(2);
    EXPECT_TRUE(driver.SeesText("second"));
}

// Two talks back to back: the second's fade begins while the first's is clearing, and darkens from there again, never
// showing the picture whole in between.
TEST_F(Windows, AFadeBegunWhileAnotherClearsGoesOnFromWhereTheScreenIs) {
    const Ref<UiGroup> fade = Overlays().Object()->FindChild("Fade")->Get<UiGroup>();
    Overlays().FadeTransition({.fadeInDur = 0.5f, .fadeOutStartDelay = 0.2f, .fadeOutDur = 0.5f});
    // Darkening takes 0.5 and the pause 0.2, so at 0.8 the screen has been clearing for 0.1 of its
    // 0.5. The bounds make sure that it is neither still dark nor nearly clear, whatever the
    // easing.
    StepSeconds(0.8f);
    const float clearing = fade->Alpha();
    ASSERT_GT(clearing, 0.3f);
    ASSERT_LT(clearing, 0.95f);
    Overlays().FadeTransition({.onFadeInDone = Note("dark"), .fadeInDur = 0.5f, .fadeOutDur = 0.5f});
    float least = 1;
    // Follows the lowest cover over the first frames of the second fade. A fade that started from
    // nothing would drop to about 0; the 0.05 allows for a last bit of clearing.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        least = std::min(least, fade->Alpha());
    }
    EXPECT_GE(least, clearing - 0.05f) << "it went on from where the screen was";
    StepSeconds(2);
    EXPECT_THAT(happened, testing::ElementsAre("dark"));
    EXPECT_FALSE(Find("Fade")->IsActive());
}

// A fade that clears gives the player back the controls, or starts what comes next, when it is done: one cut short by
// another fade's darkening still does that, once, when the screen is clear again.
TEST_F(Windows, AFadeCutShortWhileItClearsKeepsItsStepForTheNextClear) {
    Overlays().FadeTransition(
        {.onFadeOutDone = Note("first clear"), .fadeInDur = 0.5f, .fadeOutStartDelay = 0.2f, .fadeOutDur = 0.5f});
    // 0.2 into the clearing, which ends at 1.2, so the first fade's last step is still owed when
    // the second begins.
    StepSeconds(0.9f);
    ASSERT_TRUE(happened.empty());
    Overlays().FadeTransition(
        {.onFadeInDone = Note("dark"), .onFadeOutDone = Note("second clear"), .fadeInDur = 0.5f, .fadeOutDur = 0.5f});
    StepSeconds(0.3f);
    EXPECT_TRUE(happened.empty()) << "the screen is dark again, not clear";
    StepSeconds(2);
    // The step kept from the first fade runs before the second fade's own, and both wait for the
    // one clearing.
    EXPECT_THAT(happened, testing::ElementsAre("dark", "first clear", "second clear"));
    EXPECT_FALSE(Find("Fade")->IsActive());
}

// A talk that ends just before the film around it: the film's fade begins while the talk's still darkens, and each
// still gets its steps at full cover and when clear, once, in order.
TEST_F(Windows, AFadeBegunWhileAnotherDarkensKeepsTheFirstOnesSteps) {
    Overlays().FadeTransition({.onFadeInDone = Note("talk dark"),
                               .onFadeOutDone = Note("talk clear"),
                               .fadeInDur = 0.5f,
                               .fadeOutStartDelay = 0.2f,
                               .fadeOutDur = 0.5f});
    // Well before full cover at 0.5, so none of the talk's steps has run yet. The screen darkens
    // and clears just once for both fades, and at each of the two moments the talk's step comes
    // before the film's.
    StepSeconds(0.2f);
    Overlays().FadeTransition({.onFadeInDone = Note("film dark"),
                               .onFadeOutDone = Note("film clear"),
                               .fadeInDur = 0.5f,
                               .fadeOutStartDelay = 0.2f,
                               .fadeOutDur = 0.5f});
    StepSeconds(2);
    EXPECT_THAT(happened, testing::ElementsAre("talk dark", "film dark", "talk clear", "film clear"));
    EXPECT_FALSE(Find("Fade")->IsActive());
}

}  // namespace
}  // namespace pundo
