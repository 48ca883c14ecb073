/*
 * Runs the shift from opening to closing. StartShift opens the business and marks the shift
 * InProgress; the clock's night start calls EndShiftResetLaundry, which closes it and marks it
 * Finished. Closing early takes the same road: ManualEndShift fades the screen and moves the clock
 * to closing time, and the night start does the rest. Initialize makes these subscriptions once
 * GameManager is ready, and copies the skill buffs into plain fields for others to read. The
 * registrations at the end tie the class to saving, the scene loader and the pause panel.
 */
#include "game/business_day/BusinessManager.h"

#include "engine/data/Type.h"
#include "engine/physics/Collider.h"
#include "game/business_day/BusinessDaySaveData.h"
#include "game/business_day/bills/BusinessBillsSystem.h"
#include "game/business_day/bills/BusinessLoanSystem.h"
#include "game/business_day/clock/DayNightManager.h"
#include "game/business_day/shift/BoostTipUiScreen.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/events/NuisanceSaveData.h"
#include "game/events/litter/EventChanceSpawnStains.h"
#include "game/events/litter/EventChanceSpawnTrash.h"
#include "game/framework/GameManager.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/scenes/PlayerPlacement.h"
#include "game/framework/scenes/SceneLoadManager.h"
#include "game/items/definitions/BuildItem.h"
#include "game/player/PlayerScript.h"
#include "game/progression/Ledger.h"
#include "game/progression/bookshop/TokoBukuTeknikManager.h"
#include "game/progression/skills/SkillManager.h"
#include "game/quests/Quests.h"
#include "game/quests/Tutorials.h"
#include "game/rewards/achievements/AchievementManager.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedSection.h"
#include "game/ui/GameUIScreensManager.h"
#include "game/ui/PausePanel.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

void SendIncomingCustomersAway() {
    // Both JumpToClosingTime and EndShiftResetLaundry call this, so an early close asks for it
    // twice. A scene without a spawner is passed over.
    if (const auto spawner = CustomerSpawner::Existing()) spawner->ForceIncomingCustomerToExit();
}

}  // namespace

void BusinessManager::Describe(Type<BusinessManager>& type) {
    using Self = BusinessManager;
    type.Field("playerShiftEndTeleportPos", &Self::playerShiftEndTeleportPos).Required();
    type.Field("playerMorningTeleportPos", &Self::playerMorningTeleportPos).Required();
    type.Field("endShiftClearBuildItemList", &Self::endShiftClearBuildItemList);
    type.Field("billSystem", &Self::billSystem).Required();
    type.Field("loanSystem", &Self::loanSystem).Required();
    // The stain and trash managers may be missing, so every use of them is tested; billSystem and
    // loanSystem are required.
    type.Field("spawnStainManager", &Self::spawnStainManager);
    type.Field("spawnTrashManager", &Self::spawnTrashManager);
    type.Field("timelineFirstNight", &Self::timelineFirstNight).Required();
    type.Field("day100Achievement", &Self::day100Achievement);
    type.Field("OnBusinessOpenStatusChanged", &Self::OnBusinessOpenStatusChanged);
    type.Field("OnShiftStateChanged", &Self::OnShiftStateChanged);
    type.Operation("ToggleBusinessOpen", &Self::ToggleBusinessOpen);
    type.Operation("TimelineFirstNightFinished", &Self::TimelineFirstNightFinished);
    type.Operation("SpawnStain", &Self::SpawnStain);
    type.Operation("SpawnTrash", &Self::SpawnTrash);
    // For a trigger's relay, which passes the collider that came in.
    type.Operation("SpawnStainBy", [](Self& self, Ref<Collider> customer) {
        // An empty collider is dropped here, before its object is asked for.
        if (customer) self.SpawnStain(customer->Object());
    });
}

void BusinessManager::SpawnStain(Ref<SceneObject> customer) {
    if (spawnStainManager) spawnStainManager->Execute(customer);
}

void BusinessManager::SpawnTrash(Ref<SceneObject> customer) {
    if (spawnTrashManager) spawnTrashManager->Execute(customer);
}

float BusinessManager::GetPercentageKotorFromMaxPoint() const {
    // Only stains count towards this figure, not trash. Without a stain manager it is 0.
    return spawnStainManager ? spawnStainManager->GetActivePercentage() : 0;
}

bool BusinessManager::IsOpenNow() {
    const auto business = Existing();
    return business && business->isBusinessOpen;
}

bool BusinessManager::IsShiftRunning() {
    const auto business = Existing();
    // The last stretch before closing still counts as running; NotStarted and Finished do not.
    // This reads shiftState and not isBusinessOpen, and ToggleBusinessOpen changes only the
    // latter, so the two questions can have different answers.
    return business && (business->shiftState == BusinessShiftStateEnum::InProgress ||
                        business->shiftState == BusinessShiftStateEnum::InProgressCloseToFinish);
}

void BusinessManager::OnFirstFrame() {
    // Initialize uses other managers' instances, so it waits until GameManager reports that it is
    // ready.
    GameManager::WaitUntilInitialize({this, &BusinessManager::Initialize});
}

void BusinessManager::Initialize() {
    // This subscription is what closes the business each night; without it a shift would stay open
    // past closing time.
    DayNightManager::Instance()->OnNightStartEvent.Add(this, &BusinessManager::EndShiftResetLaundry);
    if (const auto skills = SkillManager::Existing()) {
        // The event tells of later changes only, so the buffs already owned are read once now.
        // Without a SkillManager the fields keep their zeros.
        RecalculateSkillBuff();
        skills->OnTotalStatBuffChanged.Add(this, &BusinessManager::RecalculateSkillBuff);
    }
    if (const auto bookshop = TokoBukuTeknikManager::Existing()) {
        // As with the skills, the current value is applied at once and the listener follows later
        // upgrades.
        DayNightManager::Instance()->UpgradeClosingTime(bookshop->GetCurrValue(TokoBukuTeknikTypeEnum::JamKerja));
        bookshop->OnTeknikUpgraded.Add(this, &BusinessManager::ClosingTimeUpgradedListener);
    }
    CatchUpOnDay100();
}

void BusinessManager::RecalculateSkillBuff() {
    using enum SkillStatBuffTypeEnum;
    // Callers must know that a SkillManager exists. Initialize calls this, and subscribes it, only
    // after finding one.
    const auto skills = SkillManager::Instance();
    const auto points = [&](SkillStatBuffTypeEnum buff) {
        return skills->BuffValue(buff, SkillStatBuffValueType::Point);
    };
    const auto percent = [&](SkillStatBuffTypeEnum buff) {
        return skills->BuffValue(buff, SkillStatBuffValueType::Percentage);
    };

    // Delivery time counts in whole days, so a fraction is dropped: 1.9 points take off 1 day. The
    // other buffs keep their fractions.
    decreaseDeliveryTime = FloorToInt(points(DecreaseDeliveryTime));
    custSpawnDelayReduction = points(CustSpawnDelayReduction);
    staffPayReduction = percent(DiskonBiayaGajiStaf);
    businessXpIncrease = percent(BuffStoreXP);
    custMoveSpeedIncrease = percent(IncreaseCustomerMovement);
    billReduction = percent(DiskonBills);
    reduceChanceObtacle = percent(ReduceObstacleChance);
    buyPriceDecorReductionSkillBuff = percent(DiskonAppDecoration);
    buyPriceBahanPundoReductionSkillBuff = percent(DiskonAppBahanPundo);
}

void BusinessManager::ClosingTimeUpgradedListener(TokoBukuTeknikTypeEnum type, float /*currLevel*/, float currVal) {
    // The bookshop reports upgrades of every type here, and only JamKerja moves the closing time.
    if (type == TokoBukuTeknikTypeEnum::JamKerja) DayNightManager::Instance()->UpgradeClosingTime(currVal);
}

// For a game that passed the day before the achievement existed.
void BusinessManager::CatchUpOnDay100() {
    // Day 99 stops here and day 100 goes on. A scene without the achievement assigned has nothing
    // to catch up on.
    if (!day100Achievement || Ledger::Day() < kAchievementDay) return;
    // Initialize runs again whenever the scene is loaded, so without this test a finished
    // achievement would be reported each time.
    if (AchievementManager::Instance()->IsAchievementCompleted(day100Achievement->achievementID)) return;
    Ledger::AddAchievement(AchievementGroup::ReachDays);
}

void BusinessManager::SetIsBusinessOpen(bool open) {
    // The field changes before the event is raised, so a listener that asks IsOpenNow gets the new
    // answer.
    isBusinessOpen = open;
    OnBusinessOpenStatusChanged.Raise(open);
}

void BusinessManager::SetShiftState(BusinessShiftStateEnum state) {
    shiftState = state;
    OnShiftStateChanged.Raise(state);
    // The old state is not compared, so setting this one twice also sounds the warning twice.
    if (state == BusinessShiftStateEnum::InProgressCloseToFinish) PlaySFX("Warning Close");
}

void BusinessManager::SetIsCustBoostOn(bool on) {
    isCustBoostOn = on;
    const auto screens = GameUIScreensManager::Existing();
    // The flag is already stored, so a scene without these screens loses only the visual update.
    if (!screens) return;
    if (const auto offer = screens->Screen<BoostTipUiScreen>("boostCustScreen")) offer->SetVisualBoostTipOn(on);
}

void BusinessManager::StartShift() {
    const auto clock = DayNightManager::Instance();
    // The test compares times of day, not dates. With nightStartsDayEnds at 21, a time of 22 is
    // refused, while 1, past midnight, is let through.
    if (isBusinessOpen || clock->timeOfDay > clock->nightStartsDayEnds) return;

    // The tutorial sets the pace itself. Without it the first day passes twice as fast.
    const bool inTutorial = Quests::InTutorial();
    // Worked out from the original timing and not the current one, so the halving cannot build up:
    // 600 becomes 300 on day 1 and is 600 again from day 2.
    if (!inTutorial) clock->SetTimingDay(clock->OriginalTimingDay() * (Ledger::Day() == 1 ? 0.5f : 1));

    // The business opens before the shift state changes, so listeners to OnShiftStateChanged
    // already find it open.
    SetIsBusinessOpen(true);
    SetShiftState(BusinessShiftStateEnum::InProgress);
    // No advert interrupts the tutorial or a shift that starts with the customer boost on.
    if (!inTutorial && !isCustBoostOn)
        VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialOpenShift);
}

void BusinessManager::StartShiftWithNotice() {
    StartShift();
    Notify("popup-business-opened", {.bypassStopNotify = true});  // the boost offer may still be hiding the HUD
    PlaySFX("Open Close");
}

void BusinessManager::InteractManualEndShift() {
    // With the business closed there is no shift to end, so no question appears.
    if (!isBusinessOpen) return;
    UIUtilityManager::Instance()->ShowWarningQuestion("popup-manual-end-shift",
                                                      {this, &BusinessManager::ManualEndShift});
}

void BusinessManager::ManualEndShift() {
    if (!Quests::InTutorial()) VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialCloseShift);
    // Controls are locked as the fade begins, the clock jumps while the screen is covered, and
    // controls return once it has cleared: 0.75 + 1 + 0.25 = 2 seconds. The release depends on
    // onFadeOutDone, so a fade that did not finish would leave the player locked.
    UIUtilityManager::Instance()->FadeTransition({.onFadeInStart = {this, &BusinessManager::LockControls},
                                                  .onFadeInDone = {this, &BusinessManager::JumpToClosingTime},
                                                  .onFadeOutDone = {this, &BusinessManager::ReleaseControls},
                                                  .fadeInDur = 0.75f,
                                                  .fadeOutStartDelay = 1,
                                                  .fadeOutDur = 0.25f});
}

// The clock notices on its next frame, and its night start closes the business.
void BusinessManager::JumpToClosingTime() {
    const auto clock = DayNightManager::Instance();
    clock->timeOfDay = clock->nightStartsDayEnds;
    // Outside the tutorial the player stays where they stood.
    if (Quests::InTutorial()) PlacePlayer(*playerShiftEndTeleportPos, true);
    SendIncomingCustomersAway();
}

void BusinessManager::EndShiftResetLaundry() {
    // Closed first, then Finished: a listener to the shift's end finds the business closed, and
    // the refusal of saves below no longer applies.
    SetIsBusinessOpen(false);
    SendIncomingCustomersAway();
    SetShiftState(BusinessShiftStateEnum::Finished);
    // An early close also arrives here by way of the clock, so the tutorial gets the same report
    // for both.
    Tutorials::Report(Deed::ShiftEndedByClock);
}

void BusinessManager::LockControls() {
    PlayerScript::Instance()->SetControls(false, kControlLock);
}

void BusinessManager::ReleaseControls() {
    // The lock's name must be the one LockControls used, so that this release answers that lock.
    PlayerScript::Instance()->SetControls(true, kControlLock);
}

namespace {

// Nothing is saved while the business is open, unless the save is made even so.
[[maybe_unused]] const bool refusesSaves =
    SaveRefusals::Add([](bool evenWhileOpen) { return !evenWhileOpen && BusinessManager::IsOpenNow(); });

// Its part of the saved game (save/SavedSection.h).
[[maybe_unused]] const bool savedSection = SavedSections::Add({
    .place = "business",
    .load =
        [](OfflineDataManager& save) {
            // In a scene without the business nothing is loaded, and the saved values stay as they
            // are.
            if (const auto business = BusinessManager::Existing()) {
                if (business->spawnStainManager)
                    business->spawnStainManager->Load(save.Part<NuisancesSaved>().spawnedStainList);
                if (business->spawnTrashManager)
                    business->spawnTrashManager->Load(save.Part<NuisancesSaved>().spawnedTrashList);
                business->billSystem->Load(save.Part<BusinessDaySaved>().businessWaterBillList,
                                           save.Part<BusinessDaySaved>().businessElecBillList);
                // The loan's paid amount lies directly in the save, outside BusinessDaySaved.
                business->loanSystem->Load(save.businessCurrentLoanPaidAmt);
            }
        },
    .gather =
        [](OfflineDataManager& save) {
            if (const auto business = BusinessManager::Existing()) {
                // Without a stain manager the list already in the save is left alone instead of
                // being emptied; the same goes for trash.
                if (business->spawnStainManager)
                    save.Part<NuisancesSaved>().spawnedStainList = business->spawnStainManager->SaveObjActiveAmount(0);
                if (business->spawnTrashManager)
                    save.Part<NuisancesSaved>().spawnedTrashList = business->spawnTrashManager->SaveObjActiveAmount(0);
            }
            if (auto business = BusinessManager::Existing(); business && business->billSystem) {
                // Bills go back to the same two lists that the load reads, water and electricity
                // apart.
                save.Part<BusinessDaySaved>().businessWaterBillList = business->billSystem->SaveWaterBill();
                save.Part<BusinessDaySaved>().businessElecBillList = business->billSystem->SaveElectricityBill();
                save.businessCurrentLoanPaidAmt = business->loanSystem->Save();
            }
        },
});

// Where the loader puts a player who comes from the main menu (framework/scenes/SceneLoadManager.h).
[[maybe_unused]] const bool answers = SceneLoadManager::Answer({
    .morningSpawn = []() -> Ref<SceneObject> {
        const auto business = BusinessManager::Existing();
        // Gives the loader null when the loaded scene has no business, so it must be ready for
        // having no morning point.
        return business ? business->GetPlayerMorningSpawnPos() : nullptr;
    },
});

// The pause panel greys its save button while a shift runs (ui/PausePanel.h).
[[maybe_unused]] const bool refusesSaving = PausePanel::RefuseSavingWhile(&BusinessManager::IsShiftRunning);

}  // namespace

}  // namespace pundo
