/*
 * Shows a popup with text, icon, background and sound, and takes it away after a hold. SetData
 * fills it in and starts AnimateIn, or just a new hold if one is already up and may be changed.
 * FadingPopupText supplies the stages, which run from fade-in through AnimateHold and EndHold to
 * Finish, and predicates can stop it from hiding.
 */
#include "game/ui/notices/BasePopupTextPrefab.h"

#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "game/framework/audio/AudioManager.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void BasePopupTextPrefab::Describe(Type<BasePopupTextPrefab>& type) {
    type.Field("popupText", &BasePopupTextPrefab::popupText).Required();
    type.Field("popupIcon", &BasePopupTextPrefab::popupIcon);
    type.Field("popupBackground", &BasePopupTextPrefab::popupBackground);
    type.Field("defaultTextColor", &BasePopupTextPrefab::defaultTextColor);
    type.Field("defaultBackgroundSprite", &BasePopupTextPrefab::defaultBackgroundSprite);
    type.Field("defaultDurationHold", &BasePopupTextPrefab::defaultDurationHold);
    type.Field("defaultSFXPopup", &BasePopupTextPrefab::defaultSFXPopup).Names("sound");
    type.Field("isAbleToChangeOnHold", &BasePopupTextPrefab::isAbleToChangeOnHold);
    type.Field("durationSameTextMultiplier", &BasePopupTextPrefab::durationSameTextMultiplier);
    type.Field("onAnimateComplete", &BasePopupTextPrefab::onAnimateComplete);
}

void BasePopupTextPrefab::SetData(const PopupTextData& data) {
    // Worked out before the new data replaces what is shown, or the two texts would always seem to
    // match.
    const bool isSameText = IsPopupStillAnimating && ShownStringID() == data.stringID;
    _currData = data;
    popupText->SetStringIDText(data.stringID, data.listSubtituteText);
    // An alpha of 0 stands for no colour given, so a fully transparent text cannot be asked for.
    popupText->SetColor(data.textColor.a != 0 ? data.textColor : defaultTextColor);
    if (popupIcon) popupIcon->SetSprite(data.iconSprite);
    if (popupBackground)
        popupBackground->SetSprite(data.backgroundSprite ? data.backgroundSprite : defaultBackgroundSprite);
    _durationHoldUsed = data.durationHold > 0 ? data.durationHold : defaultDurationHold;

    if (isAbleToChangeOnHold && IsPopupStillAnimating) {
        // The duration was set afresh above, so repeats of the same text do not multiply it again
        // and again.
        if (isSameText) _durationHoldUsed *= durationSameTextMultiplier;
        AnimateHold();
    } else {
        AnimateIn();
    }
}

void BasePopupTextPrefab::AddOnAnimationHoldComplete(PredicateBasePopupTextPrefab predicate) {
    onAnimateHoldComplete.push_back(std::move(predicate));
}

bool BasePopupTextPrefab::InvokeOnAnimationHoldComplete() {
    bool mayHide = true;
    // Walks over a copy, so that a predicate may add another without upsetting the loop. Once one
    // has set mayHide to false, the later ones are not called.
    for (const auto& predicate : std::vector(onAnimateHoldComplete)) {
        if (mayHide) predicate(*this, mayHide);
    }
    return mayHide;
}

void FadingPopupText::Describe(Type<FadingPopupText>& type) {
    type.Base<BasePopupTextPrefab>();
    type.Field("group", &FadingPopupText::group).Required();
    type.Field("fadeDuration", &FadingPopupText::fadeDuration);
}

void FadingPopupText::AnimateIn() {
    IsPopupStillAnimating = true;
    SetActive(true);
    PlaySFX(_currData.sfxPopup.empty() ? defaultSFXPopup : _currData.sfxPopup);
    group->SetAlpha(0);
    group->TweenAlpha(1, fadeDuration).RealTime().OnComplete({this, &FadingPopupText::AnimateHold});
}

void FadingPopupText::AnimateHold() {
    // A hold may already be running when SetData changes the popup; uncancelled, it would end the
    // new one early.
    hold.Cancel();
    hold = Delay(_durationHoldUsed, &FadingPopupText::EndHold).RealTime();
}

void FadingPopupText::EndHold() {
    // If a predicate refuses, the popup stays up and still counts as animating, and no new hold is
    // started here.
    if (!InvokeOnAnimationHoldComplete()) return;
    group->TweenAlpha(0, fadeDuration).RealTime().OnComplete({this, &FadingPopupText::Finish});
}

void FadingPopupText::Finish() {
    // The flag and the object are reset before the event is raised, so a listener that calls
    // SetData at once gets a fresh fade-in that is not switched off afterwards.
    IsPopupStillAnimating = false;
    SetActive(false);
    onAnimateComplete.Raise(this);
}

}  // namespace pundo
