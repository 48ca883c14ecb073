/*
 * Declares a staff member run by a state machine, with Enter, Update and Exit handlers for the
 * phases of its work. The handlers share the held tickets, the cook timer and the shift flags.
 * Public queries about the cart and the wait for the player are answered from the current state,
 * not from flags of their own, so a change of state is what changes their answers.
 */
#pragma once

#include <vector>

#include "game/framework/simpleFSM.h"
#include "game/kitchen/orders/OrderTicket.h"
#include "game/staff/BusinessStaffBaseClass.h"

namespace pundo {

class ParticleEmitter;
class StaffDialogueCanvas;

// Takes over the soup cart: stands at its staff spot, takes the oldest tickets that the stock covers, cooks for a
// while and has the station serve the bowls. It steps aside while the player assembles.
class StaffCook : public BusinessStaffBaseClass {
public:
    static constexpr float DEFAULT_COOKING_DURATION = 8;  // seconds

    enum class StaffState {
        StartShift,
        Demo,
        OffMap,
        Resting,
        WalkToRest,
        Idle,
        WalkToIdle,
        WalkToCart,
        WalkToWaitPos,
        WaitForPlayer,
        WaitForOrder,
        CookOrder
    };

    static void Describe(Type<StaffCook>& type);

    bool CheckAll();
    void WaitForPlayer();
    void ReturnToStandByPos();
    void GoAndStandbyAtPos(bool status);

    void Init() override;
    void InitFSM() override;
    void StartShift() override;
    void EndShift() override;
    void RecalculateBasicUpgradeStat() override;
    void ToggleIsResting() override;

    StaffState CurrentState() const { return fsm.currentstate; }
    bool HasStartShift() const { return hasStartShift; }
    bool IsOnShift() const;
    // The walk to the cart does not count: the answer turns true once the state is WaitForOrder or
    // CookOrder.
    bool IsOnCart() const {
        return CurrentState() == StaffState::WaitForOrder || CurrentState() == StaffState::CookOrder;
    }
    // True from the moment the walk to the waiting spot begins, not just after arrival.
    bool IsWaitingForPlayer() const {
        return CurrentState() == StaffState::WalkToWaitPos || CurrentState() == StaffState::WaitForPlayer;
    }
    float CookDuration() const { return cookDuration; }
    // Hands out the live list by reference, so its contents change as tickets are added or
    // dropped; copy it to keep a snapshot.
    const std::vector<OrderTicketPtr>& Orders() const { return orders; }

protected:
    virtual void FirstFrame();

private:
    void LeaveDemo() override;
    void OnEnable() override;
    void OnDisable() override;
    // Forwards to a protected virtual, so a derived class can extend the first-frame work and
    // still call this class's version, which a private method would not allow.
    void OnFirstFrame() override { FirstFrame(); }
    void OnFrame() override;

    bool CanStaffCook();
    bool CheckForOrder();
    OrderTicketPtr GetCustomerOrder() const;
    bool CanCookOrder(const OrderTicketPtr& ticket);
    void CookCustomerOrder();
    void ResetStaff();
    // Goes through the walk, not straight to Resting.
    void RestAfterCooking() { fsm.ChangeState(StaffState::WalkToRest); }
    void Say(const std::string& textID);
    void HideBubble(bool useAnim);
    void ClearOutOfStockWarning() const;

    void WalkToCartEnter();
    void WalkToCartUpdate();
    void WalkToWaitPosEnter();
    void WalkToWaitPosUpdate();
    void WaitForOrderEnter();
    void CookOrderEnter();
    void CookOrderUpdate();
    void CookOrderExit();

    Ref<SceneObject> waitPlayerPos;
    Ref<ParticleEmitter> cookingParticle;
    Ref<StaffDialogueCanvas> dialogueCanvas;
    simpleFSM<StaffState> fsm;
    float timer = 0;                                // seconds left of the cook in progress
    float cookDuration = DEFAULT_COOKING_DURATION;  // seconds
    Ref<SceneObject> startShiftPos;
    bool isCooking = false;
    std::vector<OrderTicketPtr> orders;
    bool hasStartShift = false;
    bool fsmBuilt = false;
};

}  // namespace pundo
