#pragma once

#include "game/customers/CustomerBaseClass.h"
#include "game/framework/activation/ObjectsToActivateDeactivate.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class BaseProductContainer;
class BuildItem;
class CashierSystem;
class CustomerCanvasScript;
class MangkukPundo;
class OnTriggerGiveItem;
class ParticleEmitter;
class PundoProductContainer;
class RestoSeat;
enum class PaymentMethod;

// The dine-in customer. It walks to its seat, orders, waits, eats, queues at the nearest cashier, pays and leaves.
// Its code is in four files: the outline of a visit, the meal, the payment and the disturbances.
class CustomerPundo : public CustomerBaseClass {
public:
    enum class CustomerState {
        WalkToSeat,
        Deciding,
        WaitForOrder,
        Eat,
        WalkToCashier,
        WaitForPayment,
        WalkToDespawn,
        RunToDespawn,
        WaitForCashierQueue,
        WaitForHotBowl,
        UpdatingQueue,
        IdleOnSeat,
        Dead,
    };

    static constexpr float TUTORIAL_EATING_DURATION = 5;        // seconds
    static constexpr float WAIT_HOT_BOWL_DURATION = 30;         // seconds
    static constexpr float FALLING_FROM_SEAT_ANIM_DUR = 9.15f;  // seconds
    static constexpr float FALSE_ORDER_PAYMENT = 3000;          // Lp
    static constexpr float CUSTOMER_BUY_DRINK_CHANCES = 80;     // percent

    static void Describe(Type<CustomerPundo>& type);

    CustomerState CurrentState() const { return _fsm.currentstate; }
    bool IsCustomerWalkingToSeat() const { return IsIn(WalkToSeat); }
    bool IsWaitingToBeServed() const { return IsIn(WaitForOrder); }
    bool CanBeAssembledByStaff() const { return IsWaitingToBeServed(); }
    bool IsCustomerEating() const { return IsIn(Eat); }
    bool IsWalkingBack() const { return IsIn(WalkToDespawn, RunToDespawn); }
    bool IsMoving() const { return IsIn(WalkToSeat, WalkToCashier) || IsWalkingBack(); }
    bool IsAlive() const { return !IsIn(Dead); }
    bool CanForceToExit() const { return IsAlive() && !IsWalkingBack(); }
    bool IsTipActive() const { return _isPundoOrderCorrect; }
    // Whether the bowl was made for it.
    bool IsOwnBowl(const MangkukPundo& bowl);
    // It has ordered, has not had its bowl, and has not left yet.
    bool IsStillWithoutItsBowl() const { return CustomerOrder && !_hasHadBowl && CanForceToExit(); }
    Ref<RestoSeat> TargetSeat() const { return _targetSeat; }

    CustomerCategory Category() const override { return CustomerCategory::CustomerPundo; }
    bool ReserveDestination() override;
    void SetTargetSeat(Ref<RestoSeat> seat);
    void Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos) override;
    void Despawn() override;
    void CancelIncomingCustomer() override;
    void ForceCustomerExit(bool isRunning) override;

    // From the player's hand, and from the staff's.
    void GiveOrder(Ref<SceneObject> obj);
    void GiveDrinkOrder(Ref<SceneObject> obj);
    void StaffGiveOrder(Ref<BuildItem> orderItem, const std::string& orderProperty);
    void StaffGiveDrinkOrder(Ref<BuildItem> item);

    // From the cashier table.
    void ShowPayment(PaymentMethod method);
    void PaymentListener();
    void UpdateCustomerOnCahshierQueuePosition();
    void OnCashierTakenAway();

    // Extra rating for a content exit, by source.
    std::optional<float> TryGetRatingAmountFlat(const std::string& id) const;
    void AddRatingAmountFlat(const std::string& id, float value) { _listRatingAddedAmountFlat[id] = value; }
    void RemoveRatingAmountFlat(const std::string& id) { _listRatingAddedAmountFlat.erase(id); }

    // From whatever disturbs it.
    void TriggerArsonistKidEvent(float heat);
    void ClearArsonistKidEvent();
    void CanKipasInteractActivate(bool isActivate);
    void InteruptWhileSiting(bool immediateExit);
    void OnThiefTakeChair();
    void OnThiefDespawned();
    void OnReleaseFromSeatThief(Vec3 landPos);
    bool Punched(bool is1HitPunch) override;
    void KillCustomer();

    Ref<CustomerCanvasScript> canvas;
    Ref<MangkukPundo> mangkukPundo;  // the bowl before it while it eats
    Ref<OnTriggerGiveItem> giveInteraction;

    std::shared_ptr<PundoProductContainer> CustomerOrder;
    std::shared_ptr<BaseProductContainer> CustomerDrinkOrder;
    std::shared_ptr<BaseProductContainer> CustomerKerupukOrder;
    float PayAmount = 0;        // Lp, for the dish alone
    float Patience = 0;         // seconds that it began with
    float CurrentPatience = 0;  // one counter for the dish and the cashier
    bool HasDrinkOrder = false;
    bool IsDrinkOrderGiven = false;
    bool IsKerupukOrderTaken = false;
    bool IsNotPaying = false;   // it will run off after eating
    bool HasLatchesOn = false;  // a fly sits on it

    Event<Ref<CustomerPundo>> onCustomerDrinkServed;
    Event<Ref<CustomerPundo>> onCustomerEatExit;

private:
    using enum CustomerState;

    template <class... States>
    bool IsIn(States... states) const {
        return ((CurrentState() == states) || ...);
    }
    bool IsAtCashier() const { return IsIn(WalkToCashier, WaitForPayment, WaitForCashierQueue, UpdatingQueue); }
    // Until its last step, the tutorial lets nothing go wrong.
    static bool IsForgivingTutorial();

    void OnFrame() override;
    void InitFSM() override;
    // True when the patience has just run out.
    bool LosePatience(bool refillInTutorial);
    void LeaveWithComplaint(CustomerComplaint complaint);
    void CustomerExit(bool isRunning);
    void GiveUpEverything();
    void RemoveOrderTicket();
    void Complain(CustomerComplaint complaint);
    void ShowComplaintDialogue(CustomerComplaint complaint);
    void Praise();
    void WalkToDespawnEnter();
    void RunToDespawnEnter();
    void LeavingUpdate();

    void WalkToSeatEnter();
    void WalkToSeatUpdate();
    void DecidingEnter();
    void DecidingUpdate();
    std::shared_ptr<PundoProductContainer> ChooseDish() const;
    bool DecideWantToOrder();
    bool DecideWhatDrinkToOrder();
    void WaitForOrderEnter();
    void WaitForOrderUpdate();
    void StartMeal(const BuildItem& dish, const std::string& bowlProperties);
    bool WantsDrink(Ref<BuildItem> item) const;
    void TakeDrink();
    bool IsHoldingBowl() const;
    void EatEnter();
    void EatUpdate();
    void EatExit();
    void TryTakeCrisp();

    void FinishMeal();
    void ChooseCashier();
    void LeaveCashier();
    void WalkToCashierEnter();
    void WalkToCashierUpdate();
    void StandInLine();
    void WaitForPaymentEnter();
    void WaitForPaymentUpdate();
    void UpdatingQueueEnter();
    void UpdatingQueueUpdate();
    void WaitForCashierQueueEnter();
    void WaitForCashierQueueUpdate();
    void WaitForCashierQueueExit();
    void CheckForCashierQueue();
    float DrawTip() const;
    void CustomerPay();

    void WaitHotBowlEnter();
    void WaitHotBowlUpdate();
    void PutOutFire();
    void IdleOnSeatEnter();
    void SetCollidersEnabled(bool on);
    void PayWhenCaught();
    void DeadUpdate();

    ObjectsToActivateDeactivate eatObject;
    Ref<SceneObject> bowlHand;  // holds the bowl where there is no table
    Ref<SceneObject> giveDrinkInteraction;
    Ref<SceneObject> kipasInteract;  // where the fan cools a burning bowl
    Ref<ParticleEmitter> payParticle, drinkParticle, crispParticle, fireParticle, deadDespawnParticle;
    std::vector<Ref<Collider>> customerCollider;  // off while a thief carries the chair
    std::vector<Ref<SceneObject>> body;           // what vanishes after a knock-out
    Ref<SceneObject> floatingMoneyPrefab;
    Ref<SceneObject> sfxMangkokKebakar;  // a template
    Vec2 _randomDecidingDuration{2, 4};  // seconds
    Vec3 _customerFallOffset{0, 0, -1.25f};

    simpleFSM<CustomerState> _fsm;
    Ref<RestoSeat> _targetSeat;
    float _extraPatience = 0;     // seconds, from the seat
    float _eatTimeReduction = 0;  // seconds, from the table
    float _decidingDuration = 0;  // seconds until it orders, and later until it looks for crackers
    float _eatDuration = 0;       // seconds left
    bool _isPundoOrderCorrect = false;
    bool _hasHadBowl = false;
    bool _affectedByArsonistKid = false;  // the meal is only interrupted
    Ref<SceneObject> _sfxKebakar;

    Ref<CashierSystem> _cashier;
    Ref<SceneObject> _cashierQueuePos;
    bool _isTobeServeByCashier = false;
    float _maxQueuePatience = 0;  // seconds
    float _bonusBaseTip = 0;      // Lp, from the table
    float _tip = 0;               // Lp
    float _totalPay = 0;          // Lp, without the tip
    bool _alreadyPay = false;
    OrderedMap<std::string, float> _listRatingAddedAmountFlat;
};

}  // namespace pundo
