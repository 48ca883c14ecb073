#pragma once

#include "game/framework/Singleton.h"

namespace pundo {

class Animator;
class CustomerMechanicalRide;

// The coin-operated ride. One customer a day has a go on it, and pays in crystals.
class MechanicalRideMachine : public SceneInstance<MechanicalRideMachine> {
public:
    static constexpr std::string_view CUST_SPAWN_SAVE_ID = "customer-coin-operated-ride";

    static void Describe(Type<MechanicalRideMachine>& type);

    float Payment() const { return generatedCrystal; }
    bool HasUsedToday() const;
    void MarkUsedToday();
    Ref<CustomerMechanicalRide> CustomerUsingMachine() const { return _customerUsingMachine; }

    void ReserveMachine(Ref<CustomerMechanicalRide> customer);
    void RemoveCustomer() { _customerUsingMachine = nullptr; }
    void StartRide() { SetRunning(true); }
    // The rider gets off, pays and goes.
    void StopRide();
    void OnDayChange();

    Ref<SceneObject> customerSitPos;
    Ref<SceneObject> customerStandPos;
    bool IsActive = false;  // a ride is running

private:
    void OnFrame() override;
    void SetRunning(bool running);

    Ref<Animator> coinOperatedRideAnim;
    float rideDuration = 10;     // seconds
    float generatedCrystal = 1;  // crystals a ride gives

    float _timer = 0;  // seconds left
    Ref<CustomerMechanicalRide> _customerUsingMachine;
};

}  // namespace pundo
