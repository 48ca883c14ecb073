#pragma once

#include "game/customers/CustomerBaseClass.h"
#include "game/customers/take_away/TakeAwaySystem.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class CustomerCanvasScript;
class OnTriggerGiveItem;
class ParticleEmitter;
class PundoProductContainer;

// The customer who orders at the counter, waits there standing, pays for the package on the spot and walks off.
class CustomerTakeAway : public CustomerBaseClass {
public:
    enum class CustomerState { WalkToQueuePos, Deciding, WaitForOrder, WalkToDespawn, RunToDespawn };

    static constexpr float FALSE_ORDER_PAYMENT = 3000;  // Lp

    static void Describe(Type<CustomerTakeAway>& type);

    CustomerState CurrentState() const { return _fsm.currentstate; }
    bool IsCustomerWalkingToWaitPos() const { return CurrentState() == WalkToQueuePos; }
    bool IsWaitingToBeServed() const { return CurrentState() == WaitForOrder; }
    bool CanBeAssembledByStaff() const { return IsWaitingToBeServed(); }
    bool IsWalkingBack() const { return CurrentState() == WalkToDespawn; }
    bool IsTipActive() const { return _isPundoOrderCorrect; }
    float GetPaymentAmount() const;

    CustomerCategory Category() const override { return CustomerCategory::CustomerTakeAway; }
    bool ReserveDestination() override;
    void SetTargetWaitPos(TakeAwayPosPtr pos);
    void Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos) override;
    void Despawn() override;
    void CancelIncomingCustomer() override;
    void ForceCustomerExit(bool isRunning) override { CustomerExit(isRunning, RunToDespawn); }

    // From the player's hand, and from the staff's.
    void GivePecel(Ref<SceneObject> obj);

    bool IsNotPaying = false;  // marked as one who runs off; it behaves as any other
    void StaffGivePecel(Ref<SceneObject> obj) { TakePackage(*obj); }

    std::shared_ptr<PundoProductContainer> CustomerOrder;
    float Patience = 0;  // seconds left

private:
    using enum CustomerState;

    void OnFrame() override;
    void InitFSM() override;

    void WalkToQueueEnter();
    void WalkToQueueUpdate();
    void OnArrivedAtWaitQueuePos() { _fsm.ChangeState(Deciding); }
    void DecidingEnter();
    void DecidingUpdate();
    bool DecideWantToOrder();
    void WaitForOrderEnter();
    void WaitForOrderUpdate();
    void WaitForOrderExit();
    void WalkToDespawnEnter();
    void WalkToDespawnUpdate();

    // False when it is no package, or none is awaited.
    bool TakePackage(const SceneObject& object);
    void CustomerPay();
    void CustomerExit(bool isRunning, CustomerState exitState);

    Ref<CustomerCanvasScript> canvas;
    Ref<ParticleEmitter> payParticle;
    Ref<OnTriggerGiveItem> giveInteraction;
    Vec2 _randomDecidingDuration{2, 4};  // seconds

    simpleFSM<CustomerState> _fsm;
    TakeAwayPosPtr _targetWaitPos;
    float _decidingDuration = 0;  // seconds, drawn from the range
    bool _isRunning = false;      // as it leaves
    bool _isPundoOrderCorrect = false;
};

}  // namespace pundo
