/*
 * Runs the cook, who turns customers' order tickets into served bowls while the business is open.
 * CheckAll leads through CheckForOrder, which tests the station, gathers one or two tickets in
 * orders and enters CookOrder; when the timer runs out, the station assembles them and the search
 * starts again. hasStartShift gates that search and the walks asked for from outside, and it is
 * set by the business status event and cleared by EndShift. A failed test shows its reason in a
 * speech bubble, and missing stock also raises a shared warning.
 */
#include "game/staff/kinds/StaffCook.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/render/effects/ParticleEmitter.h"
#include "game/business_day/BusinessManager.h"
#include "game/customers/presentation/NPCAnimatorControllerScript.h"
#include "game/events/warnings/PermanentNotifyManager.h"
#include "game/framework/GameManager.h"
#include "game/kitchen/bowl/BowlContent.h"
#include "game/kitchen/gas/GasTankSystem.h"
#include "game/kitchen/orders/PundoSystem.h"
#include "game/kitchen/orders/ServingTable.h"
#include "game/kitchen/recipes/CraftingSystem.h"
#include "game/kitchen/station/PundoAssemblingSystem.h"
#include "game/staff/StaffDialogueCanvas.h"

namespace pundo {
namespace {

using Phase = StaffCook::StaffState;

Ref<PundoAssemblingSystem> Station() {
    const auto kitchen = PundoSystem::Existing();
    return kitchen ? kitchen->assemblingSystem : nullptr;
}

void Warn(bool add) {
    const auto warnings = PermanentNotifyManager::Existing();
    if (!warnings) return;
    // Asking first makes repeated calls harmless: a second add does not stack another notice, and
    // a remove without a notice does nothing.
    const bool showing = warnings->IsNotifyCurrentlyShowing(PermanentNotifID::CartOutOfStock);
    if (add && !showing) warnings->AddNotify(PermanentNotifID::CartOutOfStock);
    if (!add && showing) warnings->RemoveNotify(PermanentNotifID::CartOutOfStock);
}

}  // namespace

void StaffCook::Describe(Type<StaffCook>& type) {
    type.Base<BusinessStaffBaseClass>();
    type.Field("waitPlayerPos", &StaffCook::waitPlayerPos).Required();
    type.Field("cookingParticle", &StaffCook::cookingParticle);
    type.Field("dialogueCanvas", &StaffCook::dialogueCanvas).Required();
}

void StaffCook::OnEnable() {
    if (const auto business = BusinessManager::Existing()) {
        business->OnBusinessOpenStatusChanged.Add(this, &StaffCook::GoAndStandbyAtPos);
    }
}

void StaffCook::OnDisable() {
    if (const auto business = BusinessManager::Existing()) {
        // This mirrors OnEnable, so a disabled cook is not called and enabling it again does not
        // leave two subscriptions.
        business->OnBusinessOpenStatusChanged.Remove(this, &StaffCook::GoAndStandbyAtPos);
    }
}

// Init, when it came first, has placed the member already: the first frame must not undo a strike.
void StaffCook::FirstFrame() {
    InitFSM();
    if (_hasInit) return;
    fsm.ChangeState(Phase::Idle);
    TeleportToPos(idlePos);
}

void StaffCook::OnFrame() {
    if (fsm.StateInitialized) fsm.Update();
}

bool StaffCook::IsOnShift() const {
    return BusinessManager::IsOpenNow();
}

void StaffCook::InitFSM() {
    BusinessStaffBaseClass::InitFSM();
    // FirstFrame and Init can both lead here, in either order; the second call must not register
    // the states again.
    if (std::exchange(fsmBuilt, true)) return;
    using Self = StaffCook;
    fsm.Initialize(this, {
                             {Phase::WalkToCart, &Self::WalkToCartEnter, &Self::WalkToCartUpdate},
                             {Phase::WalkToWaitPos, &Self::WalkToWaitPosEnter, &Self::WalkToWaitPosUpdate},
                             {Phase::WaitForPlayer},
                             {Phase::WaitForOrder, &Self::WaitForOrderEnter},
                             {Phase::CookOrder, &Self::CookOrderEnter, &Self::CookOrderUpdate, &Self::CookOrderExit},
                         });
    // startShiftPos goes in as a member pointer and not as a value, because GoAndStandbyAtPos
    // fills it in later.
    AddSharedStates(fsm, this, &Self::startShiftPos, Phase::WaitForOrder, &Self::idlePos);
    WalkSpeed(walkSpeed);
    RunSpeed(runSpeed);
}

void StaffCook::Init() {
    BusinessStaffBaseClass::Init();
    HideBubble(false);
    PlaceAfterInit(fsm);
}

void StaffCook::RecalculateBasicUpgradeStat() {
    const StaffBasicUpgradeContainer* level = GetCurrUpgrade();
    if (!level) return;
    // At a multiplier of 200 the pace is 2 times STAFF_SPEED_BONUS. The same number divides the
    // cooking time and speeds up the animation, which keeps the two in step. A cook already under
    // way keeps the timer it started with.
    const float pace = level->statValueMultiplier / 100 * STAFF_SPEED_BONUS;
    cookDuration = DEFAULT_COOKING_DURATION / pace;
    if (_anim && _anim->animController) _anim->animController->SetFloat("InteractingSpeedMultiplier", pace);
}

void StaffCook::LeaveDemo() {
    if (CurrentState() != Phase::Demo) return;
    if (IsOnShift()) {
        CheckAll();
        fsm.ChangeState(Phase::WalkToCart);
    } else {
        fsm.ChangeState(Phase::WalkToIdle);
    }
}

void StaffCook::StartShift() {
    BusinessStaffBaseClass::StartShift();
    PlaceInTheMorning(fsm);
}

void StaffCook::EndShift() {
    BusinessStaffBaseClass::EndShift();
    Log::Info("End SHIFT");
    hasStartShift = false;
    HideBubble(true);
    SendOffTheMap(fsm);
    // CookOrderExit does not clear isCooking or the tickets. Left over, the flag would make
    // CheckForOrder refuse work the next day, and old tickets would be cooked with new ones.
    ResetStaff();
}

void StaffCook::ResetStaff() {
    isCooking = false;
    orders.clear();
}

void StaffCook::ToggleIsResting() {
    BusinessStaffBaseClass::ToggleIsResting();
    HideBubble(true);
    SwitchRestAtSpot(fsm, hasStartShift, Phase::WalkToCart);
}

void StaffCook::GoAndStandbyAtPos(bool /*status*/) {
    // This is set even when the next line returns, so that a resting cook can join the shift once
    // the rest ends. The argument is ignored; IsOnShift gives the present status.
    hasStartShift = true;
    if (isResting || !IsOnShift() || CurrentState() == Phase::Demo) return;
    const auto kitchen = PundoSystem::Existing();
    // Without a kitchen or a marked place beside it, the cook starts the shift at its idle spot.
    startShiftPos = kitchen && kitchen->assemblingStaffPos ? kitchen->assemblingStaffPos : idlePos;
    fsm.ChangeState(Phase::StartShift);
}

void StaffCook::WaitForPlayer() {
    if (hasStartShift && !IsDemo() && !isResting) fsm.ChangeState(Phase::WalkToWaitPos);
}

void StaffCook::ReturnToStandByPos() {
    if (hasStartShift && !IsDemo() && !isResting) fsm.ChangeState(Phase::WalkToCart);
}

bool StaffCook::CheckAll() {
    if (!hasStartShift || IsDemo() || isResting) return false;
    return CheckForOrder();
}

void StaffCook::Say(const std::string& textID) {
    // The text is set before the canvas appears, and a bubble already open just changes its words.
    dialogueCanvas->SetDialogueText(textID);
    if (!dialogueCanvas->IsShown()) dialogueCanvas->ShowCanvas(true);
}

void StaffCook::HideBubble(bool useAnim) {
    if (dialogueCanvas->IsShown()) dialogueCanvas->HideCanvas(useAnim);
}

void StaffCook::ClearOutOfStockWarning() const {
    const auto station = Station();
    // Both questions must be answered no. The second one does not stop CanStaffCook, so the cook
    // may go on working while the warning stays up.
    if (station && !station->IsIngredientOutOfStock() && !station->IsSomeIngredientOutOfStock()) Warn(false);
}

bool StaffCook::CanStaffCook() {
    const auto station = Station();
    if (!station) return false;
    // The order of the tests decides what is said: with a full table and no gas, the bubble speaks
    // of the table. Of these reasons, only the missing ingredient raises the warning.
    if (station->servingTable->IsTableFull()) {
        Say("staff-cook-serve-table-full");
        return false;
    }
    if (!station->BowlAvailable) {
        Say("staff-cook-bowl-not-available");
        return false;
    }
    const auto gas = GasTankSystem::Existing();
    if (!gas || gas->IsGasTankEmpty()) {
        Say("staff-cook-out-of-gas");
        return false;
    }
    if (station->IsIngredientOutOfStock()) {
        Warn(true);
        Say("staff-cook-out-of-ingredient");
        return false;
    }
    HideBubble(false);
    ClearOutOfStockWarning();
    return true;
}

bool StaffCook::CheckForOrder() {
    // Success here also proves that the station, and so the kitchen, exists; the unguarded calls
    // below depend on that.
    if (!CanStaffCook()) return false;
    const auto kitchen = PundoSystem::Existing();
    if (!IsOnCart() || isCooking || isResting || !kitchen->HasOrderTicket()) return false;

    // Two tickets need the upgrade and two free places on the table; an upgraded cook with one
    // free place takes one.
    const int passes = isUpgraded && Station()->servingTable->GetAvailableSpot() >= 2 ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const OrderTicketPtr ticket = GetCustomerOrder();
        // The first ticket must be stored before the second pass, because GetCustomerOrder skips
        // stored tickets and CanCookOrder adds up their needs.
        if (ticket && CanCookOrder(ticket)) orders.push_back(ticket);
    }
    if (orders.empty()) return false;
    HideBubble(true);
    fsm.ChangeState(Phase::CookOrder);
    return true;
}

OrderTicketPtr StaffCook::GetCustomerOrder() const {
    for (const OrderTicketPtr& ticket : PundoSystem::Instance()->orders) {
        if (!Contains(orders, ticket)) return ticket;
    }
    return nullptr;
}

// A second ticket is measured against what the first leaves: its share of the stock and a second unit of gas.
bool StaffCook::CanCookOrder(const OrderTicketPtr& ticket) {
    const auto station = Station();
    bool covered = station && station->CanAssembleOrder(ticket->order);
    if (covered && !orders.empty()) {
        BowlContent needs;
        for (const OrderTicketPtr& each : orders) {
            if (const auto recipe = CraftingSystem::Instance()->FindRecipe(each->order)) {
                for (const RecipeIngredient& entry : recipe->ingredient) needs[entry.Item] += entry.Amount;
            }
        }
        const auto recipe = CraftingSystem::Instance()->FindRecipe(ticket->order);
        for (const RecipeIngredient& entry : recipe->ingredient) {
            // If the first ticket needs 2 of an ingredient and this one 3, the stock has to cover
            // 5.
            covered = covered && station->IsIngredientStockAvailable(entry.Item, needs[entry.Item] + entry.Amount);
        }
        const auto gas = GasTankSystem::Existing();
        // With one ticket stored, the gas left must be above 1, so one unit remains for this
        // order.
        covered = covered && gas && gas->GasLeft() > Count(orders);
    }
    if (covered) {
        HideBubble(true);
        ClearOutOfStockWarning();
        return true;
    }
    Warn(true);
    Say("staff-cook-insuficient-ingredient");
    return false;
}

// Whatever the station answers, the tickets are let go: those it served are done, and one it could not serve would
// otherwise be handed in again with them.
void StaffCook::CookCustomerOrder() {
    if (const auto station = Station()) station->AutoAssemble(orders);
    orders.clear();
}

void StaffCook::WalkToCartEnter() {
    BeginWalk(PundoSystem::Instance()->assemblingStaffPos, true);
}

void StaffCook::WalkToCartUpdate() {
    if (SettledAt(PundoSystem::Instance()->assemblingStaffPos, true)) fsm.ChangeState(Phase::WaitForOrder);
}

void StaffCook::WalkToWaitPosEnter() {
    BeginWalk(waitPlayerPos, true);
}

void StaffCook::WalkToWaitPosUpdate() {
    if (SettledAt(waitPlayerPos, true)) fsm.ChangeState(Phase::WaitForPlayer);
}

void StaffCook::WaitForOrderEnter() {
    // The state has no update handler, so an order that arrives later is noticed only when
    // CheckAll is called again.
    CheckAll();
}

void StaffCook::CookOrderEnter() {
    isCooking = true;
    timer = cookDuration;
    if (_anim) _anim->SetInteracting(true);
    if (const auto station = Station()) station->IsUsedByStaff = true;
    if (cookingParticle) cookingParticle->Play();
}

void StaffCook::CookOrderUpdate() {
    // A spent timer stops here, so the tickets are handed in once per cook.
    if (timer <= 0) return;
    timer -= Time::Delta();
    if (timer > 0) return;
    CookCustomerOrder();
    // This has to be cleared before CheckAll, since CheckForOrder refuses while it is set.
    isCooking = false;
    // A rest asked for during cooking takes effect here, after the tickets are finished and before
    // new ones are sought.
    if (isResting) return RestAfterCooking();
    // On success CheckForOrder has already chosen CookOrder, so the waiting state is for the case
    // without work.
    if (!CheckAll()) fsm.ChangeState(Phase::WaitForOrder);
}

void StaffCook::CookOrderExit() {
    if (_anim) _anim->SetInteracting(false);
    // Releasing the station on exit covers an interrupted cook too, such as one sent off the map;
    // otherwise it would stay marked as in use.
    if (const auto station = Station()) station->IsUsedByStaff = false;
    if (cookingParticle) cookingParticle->Stop();
}

}  // namespace pundo
