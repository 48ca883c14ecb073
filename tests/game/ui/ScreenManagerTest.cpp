/*
 * Checks how the game's screens open, cover one another and close, and what changes with them: the
 * time scale, the player's controls, the HUD, the world's markers and the notices. SetUp starts
 * the town and puts plain panels behind the ids that the tests open, so that GameUIScreensManager
 * is driven without the contents of those screens. Closing a screen that lies over another leads
 * back to the one beneath, which may still pause the game. Fades, slides and camera blends take
 * time, so many checks step or wait before they look.
 */
#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "game/app/PauseActions.h"
#include "game/devices/pc/PcOpScreen.h"
#include "game/devices/phone/SmartphoneSystem.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/quests/core/QuestManager.h"
#include "game/rewards/exclusive/ExclusiveStoreUIScript.h"
#include "game/rewards/shops/GenericShopLootboxScript.h"
#include "game/save/OfflineDataManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/OpenClosePopUp.h"
#include "game/ui/ScreenHolds.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/notices/PopupTextManager.h"
#include "game/ui/notices/TopPopupNotifier.h"
#include "support/HeardSounds.h"
#include "support/driver/Driver.h"
#include "support/game/GameTest.h"
#include "support/game/play/Stallkeeper.h"

namespace pundo {

using testing::ElementsAre;

// The town, with plain panels in place of the screens that these tests open.
class ScreenManager : public GameTest {
protected:
    void SetUp() override {
        StartGame();
        screens = GameUIScreensManager::Instance();
        // The options steer the tests: a panel with `pauses` stops time while it is open, and
        // `over` names what it may be opened on. The newspaper has neither, so it is turned away
        // while the pause panel is up.
        pause = StandInScreen("{id: pausePanel, pauses: true}");
        newspaper = StandInScreen("{id: newspaperScreen}");
        tutorials = StandInScreen("{id: tutorialCollectionScreen, pauses: true, over: PausePanel}");
        // Counting tells the return to the game from a step back to a screen that still pauses.
        screens->OnUnpaused.Add(Unowned([this] { ++timesUnpaused; }));
        input = GameInputManager::Instance();
    }

    // The notices that the banner shows during that time, in order.
    std::vector<std::string> BannerDuring(float seconds) {
        const auto banner = PopupTextManager::Instance()->topPopup;
        std::vector<std::string> shown;
        for (float time = 0; time < seconds; time += frameSeconds) {
            Step();
            // Only a banner at full alpha counts, so a notice that is cleared while it fades in is
            // not listed.
            if (banner->Get<UiGroup>()->Alpha() < 1) continue;
            const std::string& id = banner->GetInChildren<LanguageText>()->StringID();
            // A notice stays up for many frames, so an id is added only when it differs from the
            // last. The same notice shown twice running is therefore listed once.
            if (shown.empty() || shown.back() != id) shown.push_back(id);
        }
        return shown;
    }

    Ref<GameUIScreensManager> screens;
    Ref<OpenClosePopUp> pause;
    Ref<OpenClosePopUp> newspaper;
    Ref<OpenClosePopUp> tutorials;
    Ref<GameInputManager> input;
    int timesUnpaused = 0;
};

TEST_F(ScreenManager, ClosingTheSettingsLeadsBackToThePausePanel) {
    screens->OpenPauseScreen();
    screens->OpenNewspaperScreen();
    EXPECT_EQ(screens->CurrOpenScreen(), pause) << "one screen at a time";
    screens->OpenSettingsScreen();
    screens->CloseCurrOpenedScreen();
    EXPECT_EQ(screens->CurrOpenScreen(), pause);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(input->IsInUIPanel());
    EXPECT_EQ(timesUnpaused, 0);

    // The first call closes the pause panel and the second finds nothing open; it must not report
    // the unpausing again, so the count stays at 1.
    screens->CloseCurrOpenedScreen();
    screens->CloseCurrOpenedScreen();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(input->IsInUIPanel());
    EXPECT_EQ(timesUnpaused, 1);
}

TEST_F(ScreenManager, TheBagToolsAndShopsRefuseDuringTheTutorialOrTheLoadWithOneNoticeEach) {
    StandInScreen(
        "{id: exclusiveStoreScreen, pauses: true, sound: Open Exclusive, over: Any, refusedWhen: [Loading, "
        "InTutorial]}");
    StandInScreen("{id: lootboxScreen, pauses: true, sound: Open Exclusive, refusedWhen: Loading}");
    QuestManager::Instance()->isInTutorial = true;
    // The bag depends on this claim rather than on `isInTutorial`: at the end the claim alone
    // changes, and the bag opens.
    QuestManager::Instance()->GetQuestData("Story0-20")->isClaimed = false;
    const HeardSounds heard;
    Driver player(*this);
    player.Press("Inventory");
    player.Press("Tool Wheel");
    EXPECT_FALSE(screens->IsScreenOpen());
    EXPECT_FALSE(input->IsInUIPanel());
    EXPECT_EQ(Time::Scale(), 1);
    // The sounds of opening play even though the bag and the tools are refused.
    EXPECT_EQ(heard.Count("Open Inventory"), 1);
    EXPECT_EQ(heard.Count("Click PC"), 1);
    ExclusiveStoreUIScript::Open(1);
    // The bag, the tool wheel and the store each sound their refusal, but the notice that they
    // share is listed once.
    EXPECT_EQ(heard.Count("Duck Fail"), 3);
    EXPECT_THAT(notices, ElementsAre("finish-tutorial-first"));
    // The store is now refused on both of its grounds, since `isInTutorial` is still set. The
    // load's notice is the one given, and a single popup-error answers both calls.
    GameManager::Instance()->isFinishLoading = false;
    GenericShopLootboxScript::Open();
    ExclusiveStoreUIScript::Open();
    GameManager::Instance()->isFinishLoading = true;
    EXPECT_FALSE(screens->IsScreenOpen());
    EXPECT_THAT(notices, ElementsAre("finish-tutorial-first", "popup-error"));

    QuestManager::Instance()->GetQuestData("Story0-20")->isClaimed = true;
    player.Press("Inventory");
    EXPECT_TRUE(screens->IsInventoryOpen()) << "the bag opens once its lesson is over";
}

// Nothing in the town rides, customises the store or skips every quest yet; these wait for what will.
TEST_F(ScreenManager, ReadyForLaterControlsCustomisingPausesRidingEndsAndSkippingAllQuestsLeaves) {
    // `over: PcDesktop` does not demand a desktop: with no screen open, the panel opens as well.
    const auto customize = StandInScreen("{id: uiCustomize, pauses: true, over: PcDesktop}");
    screens->OpenUICustomize();
    EXPECT_EQ(screens->CurrOpenScreen(), customize);
    EXPECT_EQ(Time::Scale(), 0);
    screens->CloseCurrOpenedScreen();

    const auto hud = GameHud::Instance();
    hud->onFootHUD = {Build("{active: false}")};
    // The null entry makes sure that the call copes with an empty place in the list.
    hud->onMotorHUD = {Build("{}"), nullptr};
    hud->CloseMotorHudPanel();
    EXPECT_TRUE(hud->onFootHUD[0]->IsActive());
    EXPECT_FALSE(hud->onMotorHUD[0]->IsActive());

    // One quest is left unclaimed so that the skipping has something to change.
    QuestManager::Instance()->GetQuestData("Story0-20")->isClaimed = false;
    Find("Pause Panel")->Get<PauseActions>()->OnClickOKSkipAllQuests();
    EXPECT_TRUE(WaitUntil([&] { return Find("Loader")->IsActive(); }, 1)) << "no loader leads to the main menu";
    FinishLoading();
    EXPECT_FALSE(GameUIScreensManager::Existing()) << "back at the main menu";
    // On an empty list the check below would pass without looking at a quest.
    ASSERT_FALSE(Save().questDataList.empty());
    EXPECT_TRUE(std::ranges::all_of(Save().questDataList, &Quest_Data::isClaimed));
}

// The pause panel's buttons still answer under the tutorials, but nothing may cover them and be forgotten.
TEST_F(ScreenManager, TheSettingsDoNotOpenOverTheTutorialsThatLieOverThePausePanel) {
    // `over: Any` would let the settings lie on the tutorials, so the refusal tested here does not
    // come from the panel's options.
    const Ref<OpenClosePopUp> settings = StandInScreen("{id: settingsScreen, pauses: true, over: Any}");
    screens->OpenPauseScreen();
    screens->OpenTutorialCollectionScreen();
    screens->OpenSettingsScreen();
    EXPECT_EQ(screens->CurrOpenScreen(), tutorials);

    // Two screens were opened, so two closes must clear everything; settings that had slipped in
    // between would still be active in the wait below.
    screens->CloseCurrOpenedScreen();
    screens->CloseCurrOpenedScreen();
    EXPECT_TRUE(WaitUntil([&] { return !tutorials->Object()->IsActive() && !settings->Object()->IsActive(); }, 1))
        << "a screen stays open";
    EXPECT_FALSE(input->IsInUIPanel());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreenManager, TheTutorialCollectionClosesFullyWhenThePausePanelStayedShut) {
    // The hold keeps the pause panel from opening, so the tutorials lie over nothing. One close
    // must then end it all, with no way back to a panel that was never up.
    ScreenHolds::HoldEscape("test");
    screens->OpenTutorialCollectionScreen();
    EXPECT_EQ(screens->CurrOpenScreen(), tutorials);
    screens->CloseCurrOpenedScreen();
    EXPECT_FALSE(screens->IsScreenOpen());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreenManager, ThePlayerGetsTheControlsBackOnlyWhenTheCameraHasBlendedBack) {
    const auto rig = Build("{active: false}");
    screens->OpenScreen(newspaper, false, rig, CameraRigUITweenDurEnum::Tween1s);
    Step();
    EXPECT_TRUE(rig->IsActive());
    // The rig is renamed to match the chosen tween, here of one second.
    EXPECT_EQ(rig->Name(), "Cam Cutscene Tween 1s");

    screens->CloseCurrOpenedScreen();
    EXPECT_FALSE(rig->IsActive());
    // The rig goes off at once, but the controls wait for the blend of one second: still withheld
    // at 0.9, given back by 0.9 + 0.2 = 1.1.
    StepSeconds(0.9f);
    EXPECT_TRUE(input->IsInUIPanel());
    StepSeconds(0.2f);
    EXPECT_FALSE(input->IsInUIPanel());
}

// An app lives on the desktop: it opens only there, and the desktop stays the screen that closes.
TEST_F(ScreenManager, APcAppOpensOnlyOnTheDesktopWhichStaysTheCurrentScreen) {
    const auto tools = screens->Screen("tool-app");
    ASSERT_TRUE(tools);
    EXPECT_FALSE(screens->Open("tool-app"));
    EXPECT_FALSE(tools->sceneObject()->IsActive());

    screens->OpenPcOpScreen(Find("PC Camera"));
    ASSERT_TRUE(WaitUntil([&] { return screens->IsCurrent("pcOpScreen") && IsScreenSettled(); }, 2))
        << "the desktop never came to rest";
    EXPECT_TRUE(screens->Open("tool-app"));
    EXPECT_TRUE(tools->sceneObject()->IsActive());
    EXPECT_TRUE(screens->IsCurrent("pcOpScreen"));
    EXPECT_EQ(PcOpScreen::Existing()->CurrOpenApp(), tools);

    // Made while the desktop is still the current screen, then polled after the close.
    const auto closed = ScreenClosed();
    screens->CloseCurrOpenedScreen();
    EXPECT_TRUE(WaitUntil(closed, 1)) << "the desktop stays";
    // One close takes the app along with the desktop, since the app never became a screen of its
    // own to close.
    EXPECT_FALSE(tools->sceneObject()->IsActive());
}

// The phone's apps open by their ids as the other screens do, but over the phone: no current screen, no pause, and
// the phone's back button closes them.
TEST_F(ScreenManager, APhoneAppOpensOverThePhoneAndLeavesTheGameRunning) {
    SmartphoneSystem::OfPlayer()->OpenSmartphone();
    ASSERT_TRUE(WaitUntil([] { return IsStill(Stallkeeper::PhonePart("Put Away")); }, 2)) << "the phone is not up";
    for (const char* id : {"phone-app-chat", "phone-app-challenges", "phone-app-quests", "phone-app-weather",
                           "phone-app-codes", "phone-app-call"}) {
        const auto app = screens->Screen(id);
        ASSERT_TRUE(app) << id;
        EXPECT_TRUE(screens->Open(id)) << id;
        EXPECT_TRUE(WaitUntil([&] { return IsSettled(app->sceneObject()); }, 1)) << id << " never came to rest";
        EXPECT_FALSE(screens->IsScreenOpen()) << id;
        EXPECT_EQ(Time::Scale(), 1) << id;
        EXPECT_EQ(SmartphoneUIScript::OfPlayer()->GetActiveScreen(), app) << id;
        SmartphoneUIScript::OfPlayer()->PressBackBtn();
        // The app must be gone before the next id is opened, so that each one is tested on its
        // own.
        EXPECT_TRUE(WaitUntil([&] { return !app->sceneObject()->IsActiveSelf(); }, 1)) << id << " stays open";
    }
}

TEST_F(ScreenManager, TheHudAndItsNoticesReturnOnlyWhenEverySourceHasLetGo) {
    const auto hud = GameHud::Instance();
    hud->SetHUD(false, "cashier");
    // The cutscene and the panel hide the HUD under one shared name, so the panel's release ends
    // the cutscene's hold too, although the cutscene's flag is never cleared. Only "cashier" then
    // keeps the HUD away.
    input->SetIsInTimelineCutscene(true);
    input->SetIsInUIPanel(true);
    input->SetIsInUIPanel(false);
    EXPECT_TRUE(WaitUntil([&] { return !hud->hudPanel->Object()->IsActive(); }, 1)) << "the HUD stays";
    // A plain notice raised while the HUD is hidden is dropped, not kept for later: popup-error is
    // missing from the list at the end. `bypassStopNotify` lets the other one through.
    Notify("popup-error");
    Notify("popup-no-money", {.bypassStopNotify = true});

    hud->SetHUD(true, "cashier");
    EXPECT_TRUE(WaitUntil([&] { return hud->hudPanel->Object()->IsActive(); }, 1))
        << "one release under \"default\" frees all its holders";
    Notify("finish-tutorial-first");
    EXPECT_THAT(notices, ElementsAre("popup-no-money", "finish-tutorial-first"));
}

// The signs over people and things, such as a customer's "!", go with the HUD in a cutscene, but not for a panel.
TEST_F(ScreenManager, TheWorldsMarkersHideWhileACutscenePlays) {
    const Ref<Camera> eye = Camera::Main();
    const Ref<WorldCanvas> mark = Build<WorldCanvas>("{name: Mark, WorldCanvas: {marker: true}}");
    // Straight ahead of the camera, so that the mark is in view and its hiding can be put down to
    // the cutscenes.
    mark->Object()->SetPosition(eye->Position() + eye->Object()->Forward() * 2.f);
    Step();
    const auto shown = [&] { return mark->IsSeenBy(*eye); };
    ASSERT_TRUE(shown());
    input->SetIsInUIPanel(true);
    EXPECT_TRUE(shown()) << "a panel leaves them";
    input->SetIsInUIPanel(false);
    input->SetIsInTimelineCutscene(true);
    // The two kinds of cutscene overlap here, and the mark returns only when both flags are off;
    // ending one does not end the other.
    input->SetIsInDialogueCutscene(true);
    EXPECT_FALSE(shown());
    input->SetIsInTimelineCutscene(false);
    EXPECT_FALSE(shown()) << "the talk still goes on";
    input->SetIsInDialogueCutscene(false);
    EXPECT_TRUE(shown());
}

TEST_F(ScreenManager, RefusalsShowOneAfterAnotherEvenWhilePausedAndARepeatShowsOnce) {
    Time::SetScale(0);
    // Four refusals make three banners, because the second popup-no-money finds the first still
    // queued. The scale of 0 shows that the banner does not run on game time.
    for (const char* id : {"popup-no-money", "popup-error", "popup-no-money", "finish-tutorial-first"}) Refuse(id);
    StepSeconds(1);  // the picture's moment: the first has faded and slid in
    Driver(*this).Screenshot("top-banner");
    EXPECT_THAT(BannerDuring(16), ElementsAre("popup-no-money", "popup-error", "finish-tutorial-first"));
    // With the queue run empty the same id is shown again, so a repeat is dropped only while its
    // twin is still there.
    Refuse("popup-no-money");
    EXPECT_THAT(BannerDuring(1), ElementsAre("popup-no-money"));
}

// What was tried on a screen is answered on it: its refusals, shown or waiting, go as it closes, and do not linger
// over the pause panel below. News stays, and so does what was refused on the pause panel itself.
TEST_F(ScreenManager, ARefusalsNoticeGoesWithTheScreenThatItWasRaisedOn) {
    const auto banner = PopupTextManager::Instance()->topPopup;
    // The notice on display stays at the head of the queue until it goes, so it is listed along
    // with those that wait.
    const auto queued = [&] {
        std::vector<std::string> ids;
        for (const NotifyData& notice : banner->Queue()) ids.push_back(notice.textID);
        return ids;
    };
    const NoticeOptions shown{.bypassStopNotify = true};  // over the screens, which hide the HUD
    screens->OpenPauseScreen();
    Refuse("finish-tutorial-first", shown);
    StepSeconds(3.6f);  // that one has come and gone
    screens->OpenTutorialCollectionScreen();
    Refuse("popup-no-money", shown);
    Notify("popup-new-bills", shown);
    Refuse("popup-error", shown);
    StepSeconds(1);  // the first is displayed
    ASSERT_THAT(queued(), ElementsAre("popup-no-money", "popup-new-bills", "popup-error"));
    screens->CloseCurrOpenedScreen();
    ASSERT_EQ(screens->CurrOpenScreen(), pause);
    // Raised after the close, this refusal belongs to the pause panel and stays. The close has
    // taken popup-no-money, which was on display, and popup-error, which was waiting, but not
    // popup-new-bills, which came through Notify.
    Refuse("popup-hand-inventory-full", shown);
    EXPECT_THAT(BannerDuring(8), ElementsAre("popup-new-bills", "popup-hand-inventory-full"));

    // The same rule for a refusal cut off before the banner is fully in; the queue must end up
    // empty too, or the notice could come on later.
    screens->OpenTutorialCollectionScreen();
    Refuse("popup-no-money", shown);
    StepSeconds(0.1f);  // still sliding in
    screens->CloseCurrOpenedScreen();
    EXPECT_THAT(BannerDuring(1.5f), ElementsAre()) << "it never comes on";
    EXPECT_TRUE(banner->Queue().empty());
}

TEST_F(ScreenManager, ANoticeOfferedWhileAClearedOneSlidesOutIsStillShown) {
    Notify("popup-error");
    StepSeconds(1);  // until it is displayed, past its slide in, which goes on after its fade
    PopupTextManager::Instance()->ClearAllActivePopUp();
    // Offered with no frame in between, while the cleared notice has yet to slide out; the end of
    // that slide must not take the new one with it.
    Notify("popup-no-money");
    EXPECT_THAT(BannerDuring(3), ElementsAre("popup-no-money"));
}

TEST_F(ScreenManager, ANoticeClearedWhileSlidingInNeverComesOn) {
    const auto banner = PopupTextManager::Instance()->topPopup->Get<UiGroup>();
    Notify("popup-error");
    StepSeconds(0.1f);  // half faded in, and still sliding
    ASSERT_GT(banner->Alpha(), 0);
    PopupTextManager::Instance()->ClearAllActivePopUp();
    float most = 0;
    for (float time = 0; time < 1.5f; time += frameSeconds) {
        Step();
        // Keeping the highest alpha catches even a single frame of the notice, which BannerDuring
        // would miss below full alpha. The clear must therefore have brought the banner to 0 by
        // the very next frame.
        most = std::max(most, banner->Alpha());
    }
    EXPECT_EQ(most, 0) << "the cleared notice came on";
    // The broken-off slide must leave the banner fit to show the next notice.
    Notify("popup-no-money");
    EXPECT_THAT(BannerDuring(3), ElementsAre("popup-no-money"));
}

TEST_F(ScreenManager, ARepeatedPopUpTextIsHeldOnAndAnotherWaitsItsTurn) {
    const HeardSounds heard;
    // Each call sounds, repeats included, but the second popup-error only prolongs the first
    // instead of queueing behind it.
    for (const char* id : {"popup-error", "popup-error", "popup-no-money"}) {
        PopupTextManager::Instance()->AddTextToQueue({id}, PopupTextManager::LEFT_POP_UP);
    }
    EXPECT_EQ(heard.Count("Notification"), 3);
    const auto kind = Find<BasePopupTextPrefab>(PopupTextManager::LEFT_POP_UP);
    // The prolonged text is still at full alpha after 3.1 seconds, the next has taken over by 3.1
    // + 0.8 = 3.9, and 3 seconds later the pop-up has switched itself off.
    StepSeconds(3.1f);
    EXPECT_EQ(kind->ShownStringID(), "popup-error");
    EXPECT_EQ(kind->Get<UiGroup>()->Alpha(), 1);
    StepSeconds(0.8f);
    EXPECT_EQ(kind->ShownStringID(), "popup-no-money");
    StepSeconds(3);
    EXPECT_FALSE(kind->Object()->IsActive());
}

}  // namespace pundo
