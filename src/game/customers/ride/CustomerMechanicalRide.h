#pragma once

#include "game/customers/CustomerBaseClass.h"
#include "game/framework/simpleFSM.h"

namespace pundo {

class CustomerCanvasScript;
class MechanicalRideMachine;
class Model;
class ParticleEmitter;

// The child who comes for one go on the coin-operated ride.
class CustomerMechanicalRide : public CustomerBaseClass {
public:
    enum class CustomerState { Idle, WalkToMachine, Ridding, WalkToDespawn, Dead };

    static void Describe(Type<CustomerMechanicalRide>& type);

    CustomerState CurrentState() const { return _fsm.currentstate; }
    bool IsMoving() const { return CurrentState() == WalkToMachine || CurrentState() == WalkToDespawn; }

    CustomerCategory Category() const override { return CustomerCategory::CustomerWahanaMangkuk; }
    bool ReserveDestination() override;
    void Spawn(Ref<SceneObject> spawnpos, Ref<SceneObject> despawnpos) override;
    void Despawn() override;
    void CancelIncomingCustomer() override;

    void GetOffTheMachine();

    bool Punched(bool is1HitPunch) override;
    // A blow from there, by a fist or a tool.
    void OnPunched(Ref<SceneObject> punchPosition);
    void KillCustomer();

    Ref<MechanicalRideMachine> machine;

private:
    using enum CustomerState;

    void OnFrame() override;
    void InitFSM() override;
    bool CanBeHit() const { return CurrentState() != Ridding && CurrentState() != Dead; }

    void WalkToMachineEnter();
    void WalkToMachineUpdate();
    void WalkToDespawnEnter();
    void WalkToDespawnUpdate();
    // Stops it there. One that has walked for too long is put on the target.
    bool ArriveAt(const SceneObject& target);

    void GetIntoTheMachine();
    void StartRidingAnim();
    void CustomerExiting();
    void RiddingExit();
    void DeadUpdate();

    Ref<CustomerCanvasScript> canvas;
    Ref<ParticleEmitter> deadDespawnParticle;
    Ref<Model> body;  // what vanishes after a knock-out
    Ref<SceneObject> floatingMoneyPrefab;

    simpleFSM<CustomerState> _fsm;
};

}  // namespace pundo
