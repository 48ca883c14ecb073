/*
 * Runs the pay, upgrades, rest and walking that the kinds of staff build on. LoadStaff activates
 * an unlocked member and calls Init, which has the kind build its state machine, derives the
 * speeds and subscribes to the store's opening. The opening marks the day as worked, and the next
 * StartShift charges for that mark, either in money or as one prepaid day in staffRemainingDur. A
 * balance of -1 is a strike, which a payment ends. Walks are polled through SettledAt or
 * SettledAtRest, which share timerWalk.
 */
#include "game/staff/BusinessStaffBaseClass.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Lists.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Tween.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/presentation/NPCAnimationEvent.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/customisation/skins/PlayerSkinApplier.h"
#include "game/framework/GameManager.h"
#include "game/framework/NPCIconData.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/tools/ToolsManager.h"
#include "game/progression/rank/BusinessTierSystem.h"
#include "game/progression/rating/BusinessRatingSystem.h"
#include "game/progression/upgrades/BusinessUpgradeManager.h"
#include "game/save/OfflineDataManager.h"
#include "game/save/SavedMarkers.h"
#include "game/staff/StaffSpecialAbilityBaseClass.h"
#include "game/ui/notices/Notices.h"

namespace pundo {
namespace {

constexpr float kStoreyGap = 2;  // metres; a target further above or below is on another floor

void PlaySound(std::string_view id) {
    AudioManager::Instance()->PlaySFX(id);
}

bool TakeMoney(float amount) {
    return GameManager::Instance()->ReduceCurrency(MoneyType::Lp, amount, false, false);
}

}  // namespace

void BusinessStaffBaseClass::Describe(Type<BusinessStaffBaseClass>& type) {
    using Self = BusinessStaffBaseClass;
    type.Field("npcIcon", &Self::npcIcon).Required();
    type.Field("staffDescStringID", &Self::staffDescStringID).Names("text");
    type.Field("unlockPrice", &Self::unlockPrice);
    type.Field("unlockRequirements", &Self::unlockRequirements);
    type.Field("staffRemainingDur", &Self::staffRemainingDur);
    type.Field("staffPayPrice", &Self::staffPayPrice);
    type.Field("idlePos", &Self::idlePos).Required();
    type.Field("offMapPos", &Self::offMapPos).Required();
    type.Field("demoPos", &Self::demoPos).Required();
    type.Field("activeDuringDemoState", &Self::activeDuringDemoState);
    type.Field("walkSpeed", &Self::walkSpeed);
    type.Field("runSpeed", &Self::runSpeed);
    type.Field("basicUpgradeDescStringId", &Self::basicUpgradeDescStringId).Names("text");
    type.Field("basicUpgradeLevels", &Self::basicUpgradeLevels);
    type.Field("currBasicUpgradeLvl", &Self::currBasicUpgradeLvl);
    type.Field("upgradePrice", &Self::upgradePrice);
    type.Field("upgradeDescStringId", &Self::upgradeDescStringId).Names("text");
    type.Field("upgradeRequirements", &Self::upgradeRequirements);
    type.Field("isUpgraded", &Self::isUpgraded);
    type.Field("isAutoPay", &Self::isAutoPay);
    type.Field("specialAbilityClass", &Self::specialAbilityClass);
    type.Field("staffModel", &Self::staffModel);
    type.Field("_npcSkinApplier", &Self::_npcSkinApplier);
    type.Operation("ToggleIsResting", &Self::ToggleIsResting);
}

void BusinessStaffBaseClass::OnCreate() {
    _anim = Get<NPCAnimatorControllerScript>();
    _nmAgent = Get<NavAgent>();
    _audioSource = Get<AudioSource>();
    _animEvent = Get<NPCAnimationEvent>();
    _mover.Fetch(*this);
    // The real speeds begin as the plain ones, because RecalculateBasicUpgradeStat returns without
    // setting them when the upgrade table is empty.
    realWalkSpeed = walkSpeed;
    realRunSpeed = runSpeed;
    if (_nmAgent) {
        _nmAgent->avoidancePriority = 99;
        _nmAgent->avoidance = false;
        _nmAgent->SetEnabled(false);
    }
}

void BusinessStaffBaseClass::OnDestroy() {
    // The manager may already be gone here. If it is not, the event must drop its handler before
    // this object goes.
    if (const auto business = BusinessManager::Existing(); business && subscribedToBusiness) {
        business->OnBusinessOpenStatusChanged.RemoveOwner(this);
    }
}

void BusinessStaffBaseClass::Init() {
    InitFSM();
    RecalculateBasicUpgradeStat();
    // Init runs on each load of an unlocked member, so the flag keeps the handler from being added
    // twice. Without a manager the flag stays false and a later Init tries again.
    if (const auto business = BusinessManager::Existing(); business && !subscribedToBusiness) {
        business->OnBusinessOpenStatusChanged.Add(this, &BusinessStaffBaseClass::OnStoreOpenedListener);
        subscribedToBusiness = true;
    }
    _hasInit = true;
}

void BusinessStaffBaseClass::LoadStaff(bool isUnlocked) {
    Object()->SetActive(isUnlocked);
    if (!isUnlocked) return;
    Init();
    if (specialAbilityClass) {
        specialAbilityClass->Init();
        // Removed before being added, so that a second load does not make the enter and exit hooks
        // run twice.
        specialAbilityClass->OnEnterSpecialAbility.RemoveOwner(this);
        specialAbilityClass->OnExitSpecialAbility.RemoveOwner(this);
        specialAbilityClass->OnEnterSpecialAbility.Add(this, &BusinessStaffBaseClass::OnEnterSpecialAbility);
        specialAbilityClass->OnExitSpecialAbility.Add(this, &BusinessStaffBaseClass::OnExitSpecialAbility);
    }
}

void BusinessStaffBaseClass::UnlockStaff(bool resetStaffDuration) {
    if (resetStaffDuration) staffRemainingDur = DUR_WHEN_UNLOCKED;
    LoadStaff(true);
}

// The reduction is a percentage: a pay of 5 with a reduction of 20 gives 5 + 5 * (20 / -100) = 4
// Lp.
float BusinessStaffBaseClass::DailyPrice() const {
    const auto business = BusinessManager::Existing();
    const float reduction = business ? business->staffPayReduction : 0;
    return staffPayPrice + staffPayPrice * (reduction / -100);
}

void BusinessStaffBaseClass::PayStaffAddDuration(int dur, bool usePopupMaxed) {
    PayForDays(dur, usePopupMaxed);
    // One paid day takes a member from -1 to 0, which is enough to work. The call also comes for a
    // member who was not on strike, so an override has to check its own state.
    if (staffRemainingDur >= 0) LeaveDemo();
}

// usePopupMaxed governs all the feedback, not just the notice at the cap: when it is false, a
// payment makes no sound and a lack of money gives a silent notice.
void BusinessStaffBaseClass::PayForDays(int dur, bool usePopupMaxed) {
    if (staffRemainingDur >= STAFF_MAXIMUM_DURATION) {
        if (usePopupMaxed) Refuse("popup-staff-duration-maxed", {.bypassStopNotify = true});
        return;
    }
    const float cost = DailyPrice() * static_cast<float>(dur);
    if (GameManager::Instance()->GetCurrency(MoneyType::Lp) >= cost) {
        TakeMoney(cost);
        staffRemainingDur = std::min(staffRemainingDur + static_cast<float>(dur), float(STAFF_MAXIMUM_DURATION));
        if (usePopupMaxed) PlaySound("Buy");
        return;
    }
    Refuse("popup-no-money", {.bypassStopNotify = true, .silent = !usePopupMaxed});
}

// Settles the last day worked, then clears the mark for the new one. Without auto-pay, 5 prepaid
// days reach 0 after five worked days; the member still works a sixth, and the StartShift after it
// brings -1, the strike. A day without the mark costs nothing.
void BusinessStaffBaseClass::StartShift() {
    if (hasWorkedToday && staffRemainingDur > -1) {
        if (isAutoPay) {
            // Auto-pay leaves the balance alone. When the payment fails, it switches itself off
            // and the day comes off the balance instead, so 3 days left become 2.
            if (!TakeMoney(DailyPrice())) {
                isAutoPay = false;
                staffRemainingDur -= 1;
            }
        } else {
            staffRemainingDur -= 1;
        }
    }
    // Keeps -1 as the lowest balance, so that one paid day is enough to end a strike.
    if (staffRemainingDur < -1) staffRemainingDur = -1;
    hasWorkedToday = false;
}

void BusinessStaffBaseClass::EndShift() {
    // A tween left running could pull the member away from where its kind places it next.
    Tween::CancelAll(Object());
}

void BusinessStaffBaseClass::OnStoreOpenedListener(bool isOpen) {
    // The mark is set here but not cleared: closing the store, or resting later in the day, still
    // leaves the day to be charged.
    if (isOpen && !isResting) hasWorkedToday = true;
}

// Gives one entry for each requirement, in the same order, so an index here fits
// unlockRequirements too. A type not handled here, or a missing rank system, counts as unmet.
std::vector<bool> BusinessStaffBaseClass::UnlockRequirementFulfilledList() const {
    std::vector<bool> met;
    for (const StaffUnlockReqContainer& requirement : unlockRequirements) {
        if (requirement.type == StaffUnlockRequirementTypeEnum::LaundryRank) {
            const auto rank = BusinessTierSystem::Existing();
            met.push_back(rank && rank->IsBusinessRankAchieved(FloorToInt(requirement.valueNeeded)));
        } else {
            met.push_back(false);
        }
    }
    return met;
}

bool BusinessStaffBaseClass::IsAllUnlockRequirementFulfilled() const {
    return std::ranges::all_of(UnlockRequirementFulfilledList(), [](bool met) { return met; });
}

std::vector<bool> BusinessStaffBaseClass::SpecialUpgradeRequirementFulfilledList() const {
    using Kind = StaffSpecialUpgradeRequirementTypeEnum;
    const auto total = [](BusinessStatTypeEnum stat) {
        const auto stats = BusinessStatTrackingSystem::Existing();
        return stats ? stats->GetTotalStatValue(stat) : 0.0f;
    };
    std::vector<bool> met;
    for (const StaffSpecialUpgradeReqContainer& requirement : upgradeRequirements) {
        switch (requirement.type) {
            case Kind::PengamenGivenGitar: met.push_back(SavedMarkers::Has("pengamen-gitar-given")); break;
            case Kind::Serve400DrinkCustomer:
                // The threshold is the requirement's own valueNeeded, not the number in the kind's
                // name: a valueNeeded of 250 is met at a total of 250. Reach5Rating, by contrast,
                // ignores valueNeeded and asks for 5.
                met.push_back(requirement.valueNeeded <= total(BusinessStatTypeEnum::ServeDrinkToCustomer));
                break;
            case Kind::Serve300Customer:
                met.push_back(requirement.valueNeeded <= total(BusinessStatTypeEnum::RegularCustServed));
                break;
            case Kind::ComingSoon: met.push_back(false); break;
            case Kind::UpgradeCashierMax: {
                const auto upgrades = BusinessUpgradeManager::Existing();
                met.push_back(upgrades && upgrades->IsFeatureMaxUpgraded(BusinessFeatureIDEnum::Cashier));
                break;
            }
            case Kind::Reach5Rating: {
                const auto rating = BusinessRatingSystem::Existing();
                met.push_back(rating && rating->IsBusinessRatingReach(5));
                break;
            }
            case Kind::RestockerGivenSpecialItem:
                met.push_back(SavedMarkers::Has("restocker-sp-upgrade-item-given"));
                break;
            case Kind::UpgradeTrashMax: {
                const auto tools = ToolsManager::Existing();
                met.push_back(tools && tools->IsToolUpgradedMax(ToolTypeEnum::TrashBag));
                break;
            }
        }
    }
    return met;
}

bool BusinessStaffBaseClass::IsAllSpecialUpgradeRequirementFulfilled() const {
    const std::vector<bool> met = SpecialUpgradeRequirementFulfilledList();
    // all_of is true for an empty list, so the first test keeps an upgrade with no listed
    // requirements from being bought. For hiring it is the other way round: an empty list passes.
    return !met.empty() && std::ranges::all_of(met, [](bool each) { return each; });
}

// Starts from the plain speeds, so repeated calls do not stack the bonus: 1.5 gives 1.875 metres a
// second each time. The level changes only the animation rate, where a statValueMultiplier of 120
// gives 1.25 * 120 / 100 = 1.5.
void BusinessStaffBaseClass::RecalculateBasicUpgradeStat() {
    const StaffBasicUpgradeContainer* level = GetCurrUpgrade();
    if (!level) return;
    realWalkSpeed = walkSpeed * STAFF_SPEED_BONUS;
    realRunSpeed = runSpeed * STAFF_SPEED_BONUS;
    if (_anim && _anim->animController) {
        _anim->animController->SetFloat("InteractingSpeedMultiplier",
                                        STAFF_SPEED_BONUS * level->statValueMultiplier / 100);
    }
}

bool BusinessStaffBaseClass::IsMaxUpgraded() const {
    // With 3 levels the last index is 2. An empty table gives 0 >= -1, so a member without levels
    // counts as fully upgraded.
    return currBasicUpgradeLvl >= Count(basicUpgradeLevels) - 1;
}

const StaffBasicUpgradeContainer* BusinessStaffBaseClass::GetCurrUpgrade() const {
    if (currBasicUpgradeLvl < 0 || currBasicUpgradeLvl >= Count(basicUpgradeLevels)) return nullptr;
    return &basicUpgradeLevels[static_cast<size_t>(currBasicUpgradeLvl)];
}

const StaffBasicUpgradeContainer* BusinessStaffBaseClass::GetNextUpgrade() const {
    const int next = currBasicUpgradeLvl + 1;
    if (next < 0 || next >= Count(basicUpgradeLevels)) return nullptr;
    return &basicUpgradeLevels[static_cast<size_t>(next)];
}

void BusinessStaffBaseClass::LoadBasicUpgradeLvl(int lvl) {
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs ordered
    // bounds. With 5 levels a saved 7 becomes 4. Only the index changes; the stats follow at the
    // next RecalculateBasicUpgradeStat, such as the one in Init.
    currBasicUpgradeLvl = std::clamp(lvl, 0, std::max(Count(basicUpgradeLevels) - 1, 0));
}

bool BusinessStaffBaseClass::BuyUpgrade() {
    if (currBasicUpgradeLvl < 0 || currBasicUpgradeLvl >= Count(basicUpgradeLevels)) return false;
    // The price is that of the level being bought: a member at level 0 pays the price in entry 1.
    // A refusal leaves the level as it was.
    const StaffBasicUpgradeContainer* next = GetNextUpgrade();
    if (!next) {
        Refuse("max-level", {.bypassStopNotify = true, .silent = true});
        return false;
    }
    if (!TakeMoney(next->price)) {
        Refuse("popup-no-money", {.bypassStopNotify = true, .silent = true});
        return false;
    }
    PlaySound("Buy");
    currBasicUpgradeLvl += 1;
    RecalculateBasicUpgradeStat();
    return true;
}

// Saved with gathering, as every other purchase is: a save of the held values alone would keep the money spent and
// lose the upgrade.
void BusinessStaffBaseClass::BuySpecialUpgrade() {
    if (!IsAllSpecialUpgradeRequirementFulfilled()) return;
    if (!TakeMoney(static_cast<float>(upgradePrice)))
        return Refuse("popup-no-money", {.bypassStopNotify = true, .silent = true});
    // Set before the ability is unlocked and the data saved, so that both find the member
    // upgraded.
    isUpgraded = true;
    PlaySound("Buy");
    if (specialAbilityClass) specialAbilityClass->UnlockSpecialUpgrade();
    OfflineDataManager::Instance()->SaveAllData();
}

std::string BusinessStaffBaseClass::RestingEntry() const {
    // Adding and removing both build the text here, so the name must not change during a rest, or
    // the old entry would stay in the saved list.
    return (npcIcon ? npcIcon->nameStringID : Object()->Name()) + "-resting";
}

void BusinessStaffBaseClass::ToggleIsResting() {
    isResting = !isResting;
    if (isResting) {
        SavedMarkers::Add(RestingEntry());
        return;
    }
    const auto business = BusinessManager::Existing();
    // A member called back after the store opened has missed the event that sets the mark, so it
    // is set here and the day is charged.
    if (business && business->ShiftState() != BusinessShiftStateEnum::NotStarted) hasWorkedToday = true;
    SavedMarkers::Remove(RestingEntry());
}

void BusinessStaffBaseClass::WardrobeSkinChanged(int skinModelType, const std::string& equippedSkinColorID,
                                                 const std::vector<std::string>& listEquippedSkinID) {
    if (!_npcSkinApplier) return;
    _npcSkinApplier->InstantiateEquippedSkin(static_cast<SkinModelTypeEnum>(skinModelType), equippedSkinColorID,
                                             listEquippedSkinID);
    if (_npcSkinApplier->skinModelParent)
        _npcSkinApplier->SetLayerEquippedSkin(_npcSkinApplier->skinModelParent->Layer());
}

void BusinessStaffBaseClass::SetDestinationToTarget(Ref<SceneObject> target, bool isRunning, bool isRandomAnim,
                                                    int notRandomAnimType) {
    _mover.SetDestinationToTarget(*this, target, isRunning ? RunSpeed() : WalkSpeed(), isRunning, isRandomAnim,
                                  notRandomAnimType);
}

void BusinessStaffBaseClass::StopMoving(bool isSitting, bool isRandomAnim, int notRandomAnimType) {
    _mover.StopMoving(isSitting, isRandomAnim, notRandomAnimType);
}

void BusinessStaffBaseClass::SnapToPosition(Ref<SceneObject> position, float customDur) {
    StaffMover::SnapToPosition(Object(), position, customDur);
}

void BusinessStaffBaseClass::TeleportToPos(Ref<SceneObject> position) {
    _mover.TeleportToPos(Object(), position);
}

void BusinessStaffBaseClass::RotateToFaceDirection(Ref<SceneObject> target) {
    StaffMover::RotateToFaceDirection(Object(), target);
}

bool BusinessStaffBaseClass::IsNear(Ref<SceneObject> target, float radius) const {
    if (!target) return false;
    const Vec3 goal = target->Position();
    // The radius ignores height, so height has its own test: a target 0.5 metres away but 3 metres
    // up is not near.
    return FlatDistance(Position(), goal) < radius && std::abs(Position().y - goal.y) < kStoreyGap;
}

bool BusinessStaffBaseClass::Arrived(Ref<SceneObject> spot, bool flat, bool timesOut) {
    if (spot) {
        const Vec3 goal = spot->Position();
        if ((flat ? FlatDistance(Position(), goal) : Distance(Position(), goal)) < DIST_TO_TARGET) return true;
    }
    if (!timesOut) return false;
    // Each call adds a frame's time, so a walk must be polled once a frame; polling twice would
    // halve the wait. The timer runs even when there is no spot.
    timerWalk += Time::Delta();
    if (timerWalk >= STUCK_WALK_SECONDS) {
        timerWalk = 0;
        TeleportToTarget();
    }
    return false;
}

void BusinessStaffBaseClass::BeginWalk(Ref<SceneObject> spot, bool isRandomAnim, int notRandomAnimType) {
    SetDestinationToTarget(spot, false, isRandomAnim, notRandomAnimType);
    // Time left over from an earlier walk would otherwise count towards the limit and teleport the
    // member too soon.
    timerWalk = 0;
}

bool BusinessStaffBaseClass::SettledAt(Ref<SceneObject> spot, bool flat, bool timesOut) {
    // On the ground plane the distance is measured to the walk target, in 3D to the spot, but the
    // snap goes to the spot either way.
    if (!Arrived(flat ? Target() : spot, flat, timesOut)) return false;
    SnapToPosition(spot);
    StopMoving(false, true);
    return true;
}

bool BusinessStaffBaseClass::SettledAtRest() {
    if (!Arrived(Target(), true, true)) return false;
    SnapToPosition(idlePos);
    // Rest is read on arrival, not when the walk begins, so a member whose rest was switched off
    // on the way ends up standing.
    StopMoving(isResting, !isResting, isResting ? RESTING_SIT_VARIANT : 0);
    return true;
}

void BusinessStaffBaseClass::StandOffTheMap() {
    if (_anim) _anim->SetInteracting(false);
    // Stopping comes before the teleport, because a follow still running would head for the old
    // target again.
    StopMoving(false);
    TeleportToPos(offMapPos);
}

void BusinessStaffBaseClass::WhenLoaded(Callback<> call) {
    GameManager::WaitUntilInitialize(std::move(call));
}

void BusinessStaffBaseClass::PlayStanding(bool isRandom, int variant) const {
    if (_anim) _anim->PlayIdleStanding(isRandom, variant);
}

void BusinessStaffBaseClass::PlaySeated() const {
    if (_anim) _anim->PlayIdleSitting(false, static_cast<float>(RESTING_SIT_VARIANT));
}

void BusinessStaffBaseClass::ShowDemoObjects(bool show) const {
    activeDuringDemoState.ActivateDeactivateObjects(show);
}

void BusinessStaffBaseClass::SetStaffModel(bool active) {
    if (staffModel) staffModel->SetActive(active);
}

void BusinessStaffBaseClass::PlayAudio(const std::string& audioName, bool playOneShot, bool isLooping) {
    const auto data = AudioManager::Instance()->GetSFXAudioData(audioName);
    if (!data || !_audioSource) return;
    _audioSource->volume = data->GetVolume();
    _audioSource->pitch = data->GetPitch();
    // A one-shot returns before the loop flag and clip are touched, so those already set stay,
    // though the source now has the new volume and pitch.
    if (playOneShot) return _audioSource->PlayOnce(data->GetSoundClip());
    _audioSource->loop = isLooping;
    _audioSource->SetClip(data->GetSoundClip());
    _audioSource->Play();
}

void BusinessStaffBaseClass::StopAudio() {
    if (_audioSource) _audioSource->Stop();
}

}  // namespace pundo
