/*
 * Fills, shows and clears the card of the pot's broth. RefreshBuffDisplay sets texts and icons and
 * then calls ShowUI, which asks BrothBuffManager whether there is a broth at all. Because of that
 * question, the manager has to change its own values before it calls the card.
 */
#include "game/kitchen/broth/UIBrothEffect.h"

#include "engine/data/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/kitchen/broth/BrothBuffManager.h"
#include "game/ui/animation/AnimationOpenClose.h"

namespace pundo {

void UIBrothEffect::Describe(Type<UIBrothEffect>& type) {
    using Self = UIBrothEffect;
    type.Field("brothNameText", &Self::brothNameText).Required();
    type.Field("remainingDaysText", &Self::remainingDaysText).Required();
    type.Field("brothIcon", &Self::brothIcon).Required();
    type.Field("buffEffectIcon", &Self::buffEffectIcon).Required();
    type.Field("canvasGroup", &Self::canvasGroup).Required();
    // Not required, so ShowUI and HideUI do without animation when it is missing.
    type.Field("animator", &Self::animator);
    type.Operation("ShowUI", &Self::ShowUI);
}

bool UIBrothEffect::buffActivated() {
    const auto buffs = BrothBuffManager::Existing();
    return buffs && buffs->IsAnyBuffActive();
}

void UIBrothEffect::RefreshBuffDisplay(const std::string& name, int days, const Sprite& brothSprite,
                                       const Sprite& effectSprite, bool useAnimate) {
    brothNameText->SetStringID(name);
    remainingDaysText->SetSubText({"{value}", days});
    brothIcon->SetSprite(brothSprite);
    buffEffectIcon->SetSprite(effectSprite);
    // An effect without an icon would otherwise leave an empty image on the card.
    buffEffectIcon->SetActive(static_cast<bool>(effectSprite));
    ShowUI(useAnimate);
}

void UIBrothEffect::ShowUI(bool useAnimate) {
    if (!buffActivated()) return HideUI(true);
    SetActive(true);
    if (useAnimate && animator) return animator->AnimationOpen();
    // Tweens on the card end first, so that none goes on changing it after it is set to full
    // opacity.
    Tween::CancelAll(Object());
    canvasGroup->SetAlpha(1);
}

void UIBrothEffect::HideUI(bool instant) {
    // Only the animated way keeps the content, so that the card does not go blank while it closes.
    if (buffActivated() && !instant && animator) return animator->AnimationClose();
    ResetUIState();
    SetActive(false);
}

void UIBrothEffect::ResetUIState() {
    brothNameText->SetRawText("");
    remainingDaysText->SetSubText({"{value}", 0});
    brothIcon->SetSprite({});
    buffEffectIcon->SetSprite({});
    buffEffectIcon->SetActive(false);
    canvasGroup->SetAlpha(0);
}

}  // namespace pundo
