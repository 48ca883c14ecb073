#pragma once

#include "game/events/aura/BaseItemAura.h"

namespace pundo {

class AnimationOpenClose;
class CustomerPundo;

// The battery radio: while it plays, every diner who finishes a meal within its reach leaves a little happier. An
// empty battery stops it until it is given a new one.
class RadioAura : public BaseItemAura {
public:
    static constexpr const char* POPUP_NEED_BATTERY = "radio-need-battery";
    static constexpr const char* POPUP_FULL_BATTERY = "radio-full-battery";
    static constexpr const char* POPUP_WRONG_ITEM_GIVE = "radio-wrong-item-give";
    static constexpr const char* RADIO_EXTRA_ID = "RADIO_EXTRA";
    static constexpr const char* BATTERY_RADIO_ID = "radio";

    static void Describe(Type<RadioAura>& type);

    void Execute() override;
    void ItemAuraPause() override;
    void OnObjectSelectionEntered(Ref<Collider> other) override;
    void OnObjectSelectionExited(Ref<Collider> other) override;
    void OnItemAuraEnded() override;
    void Hovered() override;
    void Unhovered() override;
    // What the player hands the radio: a battery fills it up again.
    void OnGivenItem(Ref<SceneObject> given);

    const std::vector<Ref<CustomerPundo>>& Listeners() const { return listCustomerInRadio; }

    std::string sfxRadioFailed;
    float radioExtraRating = 1;  // rating points a customer gains once

private:
    void OnCreate() override;
    // An empty battery stops the radio where it stands.
    void OnDurationUsedUp() override { ItemAuraPause(); }
    void OnCustomerEatFinished(Ref<CustomerPundo> customer);
    void Forget(const Ref<CustomerPundo>& customer);
    void ForgetAll();
    void Fail(const char* notice);
    void ShowHint(bool shown);

    Ref<SceneObject> particleOnItemAuraEnded;
    Ref<AnimationOpenClose> animNeedBattery;
    std::vector<Ref<CustomerPundo>> listCustomerInRadio;
};

}  // namespace pundo
