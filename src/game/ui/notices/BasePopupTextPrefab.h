#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/localisation/SubstituteText.h"

namespace pundo {

class Image;
class LanguageText;
class UiGroup;

// One text for a kind of pop-up text. What is left unset takes the kind's default.
struct PopupTextData {
    std::string stringID;
    Substitutions listSubtituteText;
    Color textColor = kClear;
    Sprite iconSprite;
    float durationHold = -1;  // seconds
    Sprite backgroundSprite;
    std::string sfxPopup;
};

// A kind of pop-up text: it appears, holds, and hides unless it is told to show its text again.
class BasePopupTextPrefab : public Component {
public:
    // Asked when the hold time ends; setting the flag to false keeps the kind from hiding.
    using PredicateBasePopupTextPrefab = Callback<BasePopupTextPrefab&, bool&>;

    static void Describe(Type<BasePopupTextPrefab>& type);

    virtual void SetData(const PopupTextData& data);
    const std::string& ShownStringID() const { return _currData.stringID; }

    void AddOnAnimationHoldComplete(PredicateBasePopupTextPrefab predicate);
    void RemoveAllOnAnimationHoldComplete() { onAnimateHoldComplete.clear(); }
    // False as soon as one of the predicates says so.
    bool InvokeOnAnimationHoldComplete();

    Event<Ref<BasePopupTextPrefab>> onAnimateComplete;
    bool IsPopupStillAnimating = false;

protected:
    virtual void AnimateIn() = 0;
    virtual void AnimateHold() = 0;

    Ref<LanguageText> popupText;
    Ref<Image> popupIcon;
    Ref<Image> popupBackground;
    std::string defaultSFXPopup;
    PopupTextData _currData;
    float _durationHoldUsed = 0;  // seconds

private:
    Color defaultTextColor = kWhite;
    Sprite defaultBackgroundSprite;
    float defaultDurationHold = 2;  // real seconds
    bool isAbleToChangeOnHold = true;
    float durationSameTextMultiplier = 0.5f;  // fraction of the hold kept when the same text comes again
    std::vector<PredicateBasePopupTextPrefab> onAnimateHoldComplete;
};

// The kind that fades in and out where it stands, in real time.
class FadingPopupText : public BasePopupTextPrefab {
public:
    static void Describe(Type<FadingPopupText>& type);

private:
    void AnimateIn() override;
    void AnimateHold() override;
    void EndHold();
    void Finish();

    Ref<UiGroup> group;
    float fadeDuration = 0.25f;  // real seconds
    Tween hold;
};

}  // namespace pundo
