#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/simpleFSM.h"
#include "game/staff/StaffMover.h"
#include "game/staff/StaffRequirements.h"

namespace pundo {

class AudioSource;
class NavAgent;
class NPCAnimationEvent;
class NPCAnimatorControllerScript;
class NPCIconData;
class PlayerSkinApplier;
class StaffSpecialAbilityBaseClass;

// What every hired member of staff shares: the price and requirements of hiring, the paid days and the strike that
// follows when they run out, resting, the basic and special upgrades, the shift hooks and the walking. Each kind adds
// its own state machine and places itself after the base's Init, StartShift and EndShift.
class BusinessStaffBaseClass : public Component {
public:
    static constexpr int DUR_WHEN_UNLOCKED = 5;              // days
    static constexpr int STAFF_MAXIMUM_DURATION = 10;        // days
    static constexpr int NOT_PAID_DAY_DEMO_THRESHOLD = 1;    // days past zero that a strike waits
    static constexpr float CONTINOUS_SET_DEST_DELAY = 0.5f;  // seconds
    static constexpr float DIST_TO_TARGET = 1.25f;           // metres
    static constexpr float TWEEN_TO_IDLE_POS_DUR = 0.25f;    // seconds
    static constexpr float STAFF_SPEED_BONUS = 1.25f;        // a multiplier of the walk and run speeds
    static constexpr int DEMO_IDLE_VARIANT = 3;              // arms crossed
    static constexpr int RESTING_SIT_VARIANT = 4;            // dozing
    static constexpr float STUCK_WALK_SECONDS = 30;          // then some kinds teleport to where they were going

    static void Describe(Type<BusinessStaffBaseClass>& type);

    Ref<NPCIconData> NpcIcon() const { return npcIcon; }
    bool IsDemo() const { return staffRemainingDur <= -1; }
    bool IsResting() const { return isResting; }
    virtual float WalkSpeed() const { return realWalkSpeed; }
    virtual void WalkSpeed(float speed) { realWalkSpeed = speed; }
    virtual float RunSpeed() const { return realRunSpeed; }
    virtual void RunSpeed(float speed) { realRunSpeed = speed; }

    virtual void Init();
    virtual void InitFSM() {}
    virtual void LoadStaff(bool isUnlocked);
    virtual void UnlockStaff(bool resetStaffDuration);
    // Pays for more days of work; a member on strike then goes back to work (LeaveDemo).
    void PayStaffAddDuration(int dur, bool usePopupMaxed);
    virtual void DayStartListener() {}
    virtual void NightStartListener() {}
    virtual void StartShift();
    virtual void EndShift();
    virtual void OnStoreOpenedListener(bool isOpen);
    virtual bool IsAllUnlockRequirementFulfilled() const;
    virtual std::vector<bool> UnlockRequirementFulfilledList() const;
    virtual void RecalculateBasicUpgradeStat();
    virtual bool BuyUpgrade();
    virtual bool IsAllSpecialUpgradeRequirementFulfilled() const;
    virtual std::vector<bool> SpecialUpgradeRequirementFulfilledList() const;
    virtual void BuySpecialUpgrade();
    virtual bool CanEnterSpecialAbility() const { return false; }
    virtual void OnEnterSpecialAbility() {}
    virtual void OnExitSpecialAbility() {}
    virtual void ToggleIsResting();
    virtual void WardrobeSkinChanged(int skinModelType, const std::string& equippedSkinColorID,
                                     const std::vector<std::string>& listEquippedSkinID);

    // The pay of one day, after the skill that lowers it.
    float DailyPrice() const;
    bool IsMaxUpgraded() const;
    const StaffBasicUpgradeContainer* GetCurrUpgrade() const;
    const StaffBasicUpgradeContainer* GetNextUpgrade() const;
    // The saved level, brought into the table.
    void LoadBasicUpgradeLvl(int lvl);
    // The text that the saved list holds while the member rests.
    std::string RestingEntry() const;

    void SetStaffModel(bool active);
    void PlayAudio(const std::string& audioName, bool playOneShot, bool isLooping);
    void StopAudio();

    Ref<NPCIconData> npcIcon;
    std::string staffDescStringID;
    float unlockPrice = 0;  // Lp
    std::vector<StaffUnlockReqContainer> unlockRequirements;
    float staffRemainingDur = 0;  // whole days; -1 is on strike
    float staffPayPrice = 5;      // Lp a day, before the skill
    Ref<SceneObject> idlePos;
    Ref<SceneObject> offMapPos;
    Ref<SceneObject> demoPos;
    ObjectsToActivateDeactivate activeDuringDemoState;
    float walkSpeed = 1.5f;      // metres a second
    float runSpeed = 3.5f;       // metres a second
    float realWalkSpeed = 1.5f;  // metres a second, with the upgrades
    float realRunSpeed = 3.5f;   // metres a second, with the upgrades
    std::string basicUpgradeDescStringId;
    std::vector<StaffBasicUpgradeContainer> basicUpgradeLevels;
    int currBasicUpgradeLvl = 0;  // index into basicUpgradeLevels
    int upgradePrice = 0;         // Lp
    std::string upgradeDescStringId;
    std::vector<StaffSpecialUpgradeReqContainer> upgradeRequirements;
    bool isUpgraded = false;
    bool isAutoPay = false;
    Ref<StaffSpecialAbilityBaseClass> specialAbilityClass;
    Ref<SceneObject> staffModel;
    bool hasWorkedToday = false;
    bool isResting = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    // Follows the target, refreshing the destination every half second, until told to stop.
    void SetDestinationToTarget(Ref<SceneObject> target, bool isRunning = false, bool isRandomAnim = true,
                                int notRandomAnimType = 0);
    void StopMoving(bool isSitting, bool isRandomAnim = true, int notRandomAnimType = 0);
    // A negative duration is the usual quarter second.
    void SnapToPosition(Ref<SceneObject> position, float customDur = -1);
    void TeleportToPos(Ref<SceneObject> position);
    void TeleportToTarget() { TeleportToPos(_mover.target); }
    Ref<SceneObject> Target() const { return _mover.target; }
    void RotateToFaceDirection(Ref<SceneObject> target);
    // Within the arrival radius of the target, on its floor.
    bool IsNear(Ref<SceneObject> target, float radius = DIST_TO_TARGET) const;
    // Shows or hides what stands around a member on strike.
    void ShowDemoObjects(bool show) const;
    // After a payment that leaves days to work: a kind still in its demo state, on strike, goes back to work.
    virtual void LeaveDemo() {}
    // True once within the arrival radius of the spot, in 3D or on the ground plane. A walk that times out has gone
    // on for 30 seconds, and ends with a teleport to the walk target; arrival is found on a later frame.
    bool Arrived(Ref<SceneObject> spot, bool flat, bool timesOut);

    // Where Init leaves a member: idle at its spot, or on strike at the strike spot.
    template <class E>
    void PlaceAfterInit(simpleFSM<E>& fsm) {
        const bool working = staffRemainingDur >= 0;
        fsm.ChangeState(working ? E::Idle : E::Demo);
        if (_anim) PlayStanding(working, working ? 0 : DEMO_IDLE_VARIANT);
        TeleportToPos(working ? idlePos : demoPos);
    }
    // Where the morning leaves a member: idle or resting at its spot, or on strike.
    template <class E>
    void PlaceInTheMorning(simpleFSM<E>& fsm) {
        if (staffRemainingDur < 0) return PlaceAfterInit(fsm);
        fsm.ChangeState(E::Idle);
        if (isResting) {
            PlaySeated();
            fsm.ChangeState(E::Resting);
        } else {
            PlayStanding(false, 0);
        }
        TeleportToPos(idlePos);
    }
    // Where a member stands for the day: idle at its spot, seated there while resting or else standing in the variant
    // given, or on strike at the strike spot.
    template <class E>
    void PlaceAtSpot(simpleFSM<E>& fsm, int standingVariant) {
        if (staffRemainingDur < 0) return PlaceAfterInit(fsm);
        fsm.ChangeState(E::Idle);
        if (isResting) {
            PlaySeated();
        } else {
            PlayStanding(false, standingVariant);
        }
        TeleportToPos(idlePos);
    }
    // A walk (not a run) with the walk timer from 0.
    void BeginWalk(Ref<SceneObject> spot, bool isRandomAnim, int notRandomAnimType = 0);
    // True once arrived at the spot (or, on the ground plane, at the walk target) and settled there, standing.
    bool SettledAt(Ref<SceneObject> spot, bool flat, bool timesOut = true);
    // The same at the idle spot, seated while resting.
    bool SettledAtRest();
    // Idle: a resting member walks to rest; then it looks for work once the game has loaded.
    template <class E, class Kind>
    void EnterIdle(simpleFSM<E>& fsm, Kind* kind) {
        if (isResting) fsm.ChangeState(E::WalkToRest);
        WhenLoaded({this, [kind] { kind->CheckAll(); }});
    }
    // The rest switch at the member's spot: from Idle to rest, from Resting back to work. Before the shift has begun
    // the member only sits down or stands up where it is.
    template <class E>
    void SwitchRestAtSpot(simpleFSM<E>& fsm, bool shiftStarted, E backToWork) {
        if (fsm.currentstate == E::Idle) {
            fsm.ChangeState(shiftStarted ? E::WalkToRest : E::Resting);
            if (!shiftStarted) PlaySeated();
        } else if (fsm.currentstate == E::Resting) {
            fsm.ChangeState(shiftStarted ? backToWork : E::Idle);
            if (!shiftStarted) PlayStanding(false, 0);
        }
    }
    // The walks that the kinds at the cart, the tables and the fridge share, added for each state that the kind's own
    // table leaves out: to the shift's spot and on to `afterShift`, on strike, off the map, resting, to rest at the
    // idle spot, idle, and back to the stand-by spot. The spots are the kind's fields, read as each walk begins.
    template <class E, class Kind>
    void AddSharedStates(simpleFSM<E>& fsm, Kind* kind, Ref<SceneObject> std::type_identity_t<Kind>::*shiftSpot,
                         E afterShift, Ref<SceneObject> std::type_identity_t<Kind>::*standBy) {
        const auto on = [kind](auto step) { return Callback<>(kind, std::move(step)); };
        const auto add = [&fsm](E state, State row) {
            if (!fsm.States.contains(state)) fsm.States[state] = std::move(row);
        };
        const auto settle = [&fsm](bool settled, E next) {
            if (settled) fsm.ChangeState(next);
        };
        add(E::StartShift,
            {.OnEnter = on([=, this] { SetDestinationToTarget(kind->*shiftSpot, false, false, 0); }),
             .OnUpdate = on([=, this] { settle(SettledAt(kind->*shiftSpot, false, false), afterShift); })});
        add(E::Demo,
            {.OnEnter = on([this] { ShowDemoObjects(true); }), .OnExit = on([this] { ShowDemoObjects(false); })});
        add(E::OffMap, {});
        add(E::Resting, {});
        add(E::WalkToRest, {.OnEnter = on([this] { BeginWalk(idlePos, true); }),
                            .OnUpdate = on([=, this] { settle(SettledAtRest(), E::Resting); })});
        add(E::Idle, {.OnEnter = on([this, &fsm, kind] { EnterIdle(fsm, kind); })});
        add(E::WalkToIdle, {.OnEnter = on([=, this] { BeginWalk(kind->*standBy, false); }),
                            .OnUpdate = on([=, this] { settle(SettledAt(kind->*standBy, false), E::Idle); })});
    }
    // Where the night leaves a member: off the map, standing still.
    template <class E>
    void SendOffTheMap(simpleFSM<E>& fsm) {
        fsm.ChangeState(E::OffMap);
        StandOffTheMap();
    }
    void PlayStanding(bool isRandom, int variant) const;
    void PlaySeated() const;

    Ref<PlayerSkinApplier> _npcSkinApplier;
    Ref<NPCAnimatorControllerScript> _anim;
    Ref<AudioSource> _audioSource;
    Ref<NavAgent> _nmAgent;
    Ref<NPCAnimationEvent> _animEvent;
    StaffMover _mover;      // holds the target and the destination refresher
    float timerWalk = 0;    // seconds
    bool _hasInit = false;  // Init has run, so the first frame must not place the member again

private:
    void PayForDays(int dur, bool usePopupMaxed);
    static void WhenLoaded(Callback<> call);
    void StandOffTheMap();
    bool subscribedToBusiness = false;
};

}  // namespace pundo
