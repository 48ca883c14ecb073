/*
 * Ends one business day and opens the next behind a black screen. GoToNextDay starts a fade whose
 * callbacks carry the rest: on most nights the covered screen runs NextDayFadeInDone and the end
 * of the fade runs NextDayFadeOutDone. The night after day 1 goes through a cutscene first, and a
 * second fade then calls the same two steps. Controls are locked when the first fade starts and
 * stay locked until NextDayFadeOutDone releases them, on either path. The day counter moves in
 * TurnTheDay, so the work before it belongs to the old day and the work after it to the new one.
 */
#include "game/business_day/BusinessManager.h"

#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/calendar/CalendarSystem.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/business_day/weather/WeatherSystem.h"
#include "game/customers/cashier/CashierManager.h"
#include "game/customers/dining/RestoFurnitureManager.h"
#include "game/customers/ride/MechanicalRideMachine.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/devices/phone/SmartphoneUIScript.h"
#include "game/devices/phone/apps/SmartphoneChatScreen.h"
#include "game/events/core/GameEventManager.h"
#include "game/framework/GameInputManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/items/definitions/BuildItem.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/items/world/PlacedObjectStorage.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/kitchen/broth_table/KuahMiniGameTable.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/daily/DailyChallengeManager.h"
#include "game/progression/marketing/MarketingManager.h"
#include "game/progression/marketing/MarketingProductSpotManager.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/quests/core/QuestManager.h"
#include "game/quests/story/SkipTimelineUiScript.h"
#include "game/quests/story/StoryReferenceManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/staff/StaffManager.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"
#include "game/ui/tips/OneTimePopUpManagers.h"

namespace pundo {

// The way from one business day into the next.
namespace {

// Compared with >=, so the notice comes each morning from day 3 on, while kDailyChallengesDay is
// compared with == and matches one morning only.
constexpr int kFirstBillsNoticeDay = 3;
constexpr int kDailyChallengesDay = 10;

// The same callback fills both callback arguments of the pop-up. It looks the manager up when it
// runs, not when the pop-up is requested, so a manager that is absent by then is simply passed
// over.
void IntroduceDailyChallenges() {
    const Callback<> draw = [] {
        if (const auto daily = DailyChallengeManager::Existing()) daily->ResetChallenges(true);
    };
    OneTimePopUpManagers::Instance()->TryShowPopUp(OneTimePopUpTypeEnum::TutorialDailyTask, draw, draw);
}

void AnnounceNewBills() {
    Notify("popup-new-bills", {.type = PopUpType::Warning});
}

}  // namespace

void BusinessManager::GoToNextDay() {
    const auto clock = DayNightManager::Instance();
    // Does nothing at all while the business is open or outside the hours between nightfall and
    // daybreak; no notice is shown and no deed is reported.
    if (isBusinessOpen || !clock->IsCurrentTimeWithinRange({clock->nightStartsDayEnds, clock->dayStartsNightEnds})) {
        return;
    }
    Tutorials::Report(Deed::NextDayStarted);

    ScreenFade fade{.fadeInDur = 1, .fadeOutStartDelay = 1, .fadeOutDur = 1};
    fade.onFadeInStart = {this, [this] {
                              PlaySFX("Next Day");
                              LockControls();
                          }};
    // Decided now, since a cutscene that is skipped at once has moved the day on before this fade ends.
    if (Ledger::Day() == 1) {
        // No onFadeOutDone on this path: the end of this fade must neither release the controls
        // nor save, since the cutscene is still to play. TimelineFirstNightFinished attaches
        // NextDayFadeOutDone to its own fade instead.
        fade.onFadeInDone = {this, &BusinessManager::StartFirstNight};
    } else {
        fade.onFadeInDone = {this, &BusinessManager::NextDayFadeInDone};
        fade.onFadeOutDone = {this, &BusinessManager::NextDayFadeOutDone};
    }
    UIUtilityManager::Instance()->FadeTransition(fade);
}

void BusinessManager::StartFirstNight() {
    // Cleared before the skip screen is shown, because TimelineFirstNightFinished does nothing
    // while the flag is true.
    isTimelineFirstNightDone = false;
    AudioManager::Instance()->PauseBGM();
    ShowFirstNight(true);
    SkipTimelineUiScript::Show({this, &BusinessManager::TimelineFirstNightFinished});
}

void BusinessManager::TimelineFirstNightFinished() {
    // The exchange sets the flag and returns its old value, so the first call goes on and a
    // repeated one returns here. Without it a second call would start another fade and turn the
    // day twice.
    if (std::exchange(isTimelineFirstNightDone, true)) return;
    SkipTimelineUiScript::Hide();

    // Runs once the screen is covered, so the player does not see the scene being swapped back or
    // being moved to the morning spot. The scene is restored before NextDayFadeInDone places the
    // player.
    const auto leaveCutscene = [this] {
        AudioManager::Instance()->ResumeBGM();
        ShowFirstNight(false);
        NextDayFadeInDone();
    };
    UIUtilityManager::Instance()->FadeTransition({.onFadeInDone = {this, leaveCutscene},
                                                  .onFadeOutDone = {this, &BusinessManager::NextDayFadeOutDone},
                                                  .fadeOutType = Ease::InCubic,
                                                  .fadeInDur = 0.5f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 1});
}

// Works both ways: true puts the world into cutscene state, false undoes it. Each call with true
// needs a later one with false, or the input manager stays in cutscene mode. The world objects get
// the opposite value to the timeline and the input manager.
void BusinessManager::ShowFirstNight(bool playing) {
    if (const auto stories = StoryReferenceManager::Existing()) stories->SetObjectDuringTimeline(!playing);
    PlayerScript::Instance()->SetObjectDuringTimeline(!playing);
    GameInputManager::Instance()->SetIsInTimelineCutscene(playing);
    timelineFirstNight->SetActive(playing);
}

// The order matters throughout: up to the day counter, each step sees the day that is ending.
void BusinessManager::NextDayFadeInDone() {
    // Ends the staff's shift, among other things, so it has to come before StartShiftAllStaff
    // below.
    ClearAwayYesterday();
    PlacePlayer(*playerMorningTeleportPos, true);
    if (const auto staff = StaffManager::Existing()) staff->StartShiftAllStaff();
    // From here on Ledger::Day() gives the new day, which ResetDailySystems and NextDayFadeOutDone
    // rely on.
    TurnTheDay();
    ResetDailySystems();
}

// Clears the listed items from the shared bag and from the hand. ClearAwayYesterday passes the
// same list to PlacedObjectStorage, so an item added to it is also cleared from where it was put
// down.
void BusinessManager::EndShiftRemoveBasketFromInventory() {
    const auto inventory = InventoryManager::Instance();
    for (const auto& item : endShiftClearBuildItemList) {
        inventory->DestroyItemTypeAll(item->itemID, InventoryTypeEnum::GlobalBag);
        inventory->DestroyItemTypeAll(item->itemID, InventoryTypeEnum::Hand);
    }
}

// Systems fetched with Existing() may be absent and are then skipped; those fetched with
// Instance() are used without a check.
void BusinessManager::ClearAwayYesterday() {
    EndShiftRemoveBasketFromInventory();
    if (const auto spawner = CustomerSpawner::Existing()) {
        // Customers are removed first, so the spawner's reset starts with none of yesterday's left
        // standing.
        spawner->DespawnAllCustomers();
        spawner->ResetNextDay();
    }
    if (const auto furniture = RestoFurnitureManager::Existing()) furniture->OnDayChange();
    if (const auto kitchen = PundoSystem::Existing()) kitchen->OnDayChange();
    if (const auto staff = StaffManager::Existing()) staff->EndShiftAllStaff();
    PlacedObjectStorage::Instance()->EndShiftClearItems(endShiftClearBuildItemList);
}

void BusinessManager::TurnTheDay() {
    const auto clock = DayNightManager::Instance();
    // The clock is set straight to daybreak, so the rest of the night is skipped rather than
    // played through.
    clock->timeOfDay = clock->dayStartsNightEnds;
    clock->SetTimingDay(0);

    if (const auto weather = WeatherSystem::Existing()) weather->OnDayChange();
    // Must stay ahead of the counter below, since the bill is stamped with Ledger::Day(). At the
    // end of day 5 the new bills read day 5, and those of day 1 are collected; after the counter
    // both would be a day off.
    billSystem->DailyCheckAndAddBill();
    if (const auto cashiers = CashierManager::Existing()) cashiers->ResetAllCashier();
    if (const auto calendar = CalendarSystem::Existing()) calendar->OnDayChange();
    SetShiftState(BusinessShiftStateEnum::NotStarted);

    const auto stats = BusinessStatTrackingSystem::Instance();
    // The turning point: the steps above still saw the old day. Moving this line changes which day
    // they work with.
    stats->AddTotalStat(BusinessStatTypeEnum::CurrentDay, 1);
    stats->ResetDailyStat();
}

// Everything here runs after the counter has moved, so a system that asks for the day gets the new
// one.
void BusinessManager::ResetDailySystems() {
    if (const auto events = GameEventManager::Existing()) events->OnDayChange();
    if (const auto daily = DailyChallengeManager::Existing()) daily->NextDay();
    QuestManager::Instance()->CompleteCurrentSleepQuests();
    SetIsCustBoostOn(false);
    if (const auto marketing = MarketingManager::Existing()) marketing->OnDayChange();
    if (const auto table = KuahMiniGameTable::Existing()) table->ResetDailyCookingLimit();
    if (const auto broth = BrothBuffManager::Existing()) broth->OnNewDay();
    if (const auto spots = MarketingProductSpotManager::Existing()) spots->UpdateAllSpotsCrowd();
    if (const auto phone = SmartphoneUIScript::OfPlayer()) phone->nextDayAppRedNotif->SetActive(false);
    if (const auto ride = MechanicalRideMachine::Existing()) ride->OnDayChange();
}

// The last step of both paths, run when the screen is clear again. The day read here is already
// the new one: after the first night it is 2, so the bills notice is still withheld, and the next
// morning it is 3 and shown.
void BusinessManager::NextDayFadeOutDone() {
    ReleaseControls();
    const int day = Ledger::Day();
    Tutorials::Report(Deed::MorningCame);
    if (day == kDailyChallengesDay) IntroduceDailyChallenges();
    if (day == kAchievementDay) Ledger::AddAchievement(AchievementGroup::ReachDays);
    if (const auto phone = SmartphoneUIScript::OfPlayer()) phone->appChatPanel->CreateDayDivider(day);
    if (day >= kFirstBillsNoticeDay) AnnounceNewBills();
    // Saved last, so that the day's turn, the achievement and the chat divider are all done before
    // the data is written.
    OfflineDataManager::Instance()->SaveAllData();
}

// Releases the controls and adds the chat divider as NextDayFadeOutDone does, but announces the
// bills without looking at the day, and does not save.
void BusinessManager::FadeOutDoneDay2() {
    ReleaseControls();
    if (const auto phone = SmartphoneUIScript::OfPlayer()) phone->appChatPanel->CreateDayDivider(Ledger::Day());
    AnnounceNewBills();
}

}  // namespace pundo
