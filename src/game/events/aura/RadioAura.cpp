/*
 * Runs a radio that the player switches on and off and that gives diners a rating bonus. Execute
 * starts or pauses it; while it plays, customers who come into reach enter listCustomerInRadio,
 * and the end of a meal grants the bonus and drops them again. A list entry and its
 * onCustomerEatExit handler are added and removed together. The time used is in
 * currentElapsedDuration: once that reaches duration, the radio does not start until OnGivenItem
 * has taken some of it back.
 */
#include "game/events/aura/RadioAura.h"

#include "engine/physics/Collider.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/events/aura/BatteryItem.h"
#include "game/framework/audio/AudioManager.h"
#include "game/player/PlayerScript.h"
#include "game/player/hands/PickupPlaceScript.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/notices/Notices.h"

namespace pundo {

namespace {
constexpr float kEffectLife = 3;  // seconds
}  // namespace

void RadioAura::Describe(Type<RadioAura>& type) {
    using Self = RadioAura;
    type.Base<BaseItemAura>();
    type.Field("particleOnItemAuraEnded", &Self::particleOnItemAuraEnded);
    type.Field("sfxRadioFailed", &Self::sfxRadioFailed).Names("sound");
    type.Field("animNeedBattery", &Self::animNeedBattery);
    type.Field("radioExtraRating", &Self::radioExtraRating);
    type.Operation("OnGivenItem", &Self::OnGivenItem);
}

void RadioAura::OnCreate() {
    BaseItemAura::OnCreate();
    if (animNeedBattery) animNeedBattery->SetActive(false);
}

void RadioAura::Fail(const char* notice) {
    if (!sfxRadioFailed.empty()) AudioManager::Instance()->PlaySFX(sfxRadioFailed);
    Notify(notice);
}

void RadioAura::ShowHint(bool shown) {
    if (!animNeedBattery) return;
    if (shown) {
        animNeedBattery->SetActive(true);
        animNeedBattery->AnimationOpen();
    } else if (animNeedBattery->Object()->IsActiveSelf()) {
        // The hint is switched off only when its closing animation is done. The active test above
        // keeps a hint that was never shown from playing that animation on each Unhovered.
        animNeedBattery->AnimationClose({.OnDoneAnimating = {this, [this] { animNeedBattery->SetActive(false); }}});
    }
}

void RadioAura::Execute() {
    if (!IsLevelRequirementMet() || !IsRankRequirementMet()) return;
    // Pausing comes before the battery test, so a playing radio can be switched off whatever time
    // it has left. Only a silent one with its time used up gets to the notice.
    if (isActive) return ItemAuraPause();
    if (currentElapsedDuration < duration) {
        ShowHint(false);
        TriggerEventBaseClass::Execute();
        return ItemAuraStart(false, false);
    }
    Fail(POPUP_NEED_BATTERY);
}

void RadioAura::ItemAuraPause() {
    BaseItemAura::ItemAuraPause();
    ForgetAll();
}

void RadioAura::OnObjectSelectionEntered(Ref<Collider> other) {
    if (!isActive) return;
    const Ref<CustomerPundo> customer = other->GetInParents<CustomerPundo>();
    // A customer already listed is passed over, or a second collider of the same customer would
    // subscribe it twice.
    if (!customer || std::ranges::find(listCustomerInRadio, customer) != listCustomerInRadio.end()) return;
    listCustomerInRadio.push_back(customer);
    customer->onCustomerEatExit.Add(this, &RadioAura::OnCustomerEatFinished);
}

void RadioAura::OnObjectSelectionExited(Ref<Collider> other) {
    if (const Ref<CustomerPundo> customer = other->GetInParents<CustomerPundo>()) Forget(customer);
}

void RadioAura::Forget(const Ref<CustomerPundo>& customer) {
    const auto listed = std::ranges::find(listCustomerInRadio, customer);
    if (listed == listCustomerInRadio.end()) return;
    if (customer) customer->onCustomerEatExit.RemoveOwner(this);
    listCustomerInRadio.erase(listed);
}

void RadioAura::ForgetAll() {
    for (const Ref<CustomerPundo>& customer : listCustomerInRadio) {
        // An empty reference has no handler to remove, but its entry still goes with the clear
        // below.
        if (customer) customer->onCustomerEatExit.RemoveOwner(this);
    }
    listCustomerInRadio.clear();
}

// A bonus at least as large from elsewhere is kept.
void RadioAura::OnCustomerEatFinished(Ref<CustomerPundo> customer) {
    if (!customer) return;
    const std::optional<float> held = customer->TryGetRatingAmountFlat(RADIO_EXTRA_ID);
    // With a bonus of 1, a customer holding 0.5 gets the new amount and one holding 1 keeps what
    // it has.
    if (!held || *held < radioExtraRating) customer->AddRatingAmountFlat(RADIO_EXTRA_ID, radioExtraRating);
    Forget(customer);
}

void RadioAura::OnItemAuraEnded() {
    BaseItemAura::OnItemAuraEnded();
    // The handlers must be gone before the object is destroyed below, so that no customer calls
    // back into it.
    ForgetAll();
    if (particleOnItemAuraEnded) {
        Destroy(Instantiate(particleOnItemAuraEnded, Position(), particleOnItemAuraEnded->Rotation()), kEffectLife);
    }
    Destroy(Object());
}

void RadioAura::Hovered() {
    BaseItemAura::Hovered();
    if (!isActive && currentElapsedDuration >= duration) ShowHint(true);
}

void RadioAura::Unhovered() {
    BaseItemAura::Unhovered();
    ShowHint(false);
}

void RadioAura::OnGivenItem(Ref<SceneObject> given) {
    const Ref<BatteryItem> battery = given ? given->Get<BatteryItem>() : nullptr;
    if (!battery) return Fail(POPUP_WRONG_ITEM_GIVE);
    // Both refusals return before the held item is destroyed, so the player keeps it.
    if (currentElapsedDuration <= 0) return Fail(POPUP_FULL_BATTERY);
    // Battery use counts as a percentage of the whole duration: with a duration of 600, all of it
    // used, and a use of 50, 300 is taken off and half the time is back.
    SetElapsedDuration(currentElapsedDuration - duration * battery->GetBatteryUse(BATTERY_RADIO_ID) / 100);
    ShowHint(false);
    if (const auto player = PlayerScript::Existing()) player->pickupScript->DestroyCurrHeldItem();
}

}  // namespace pundo
