#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace pundo {

class AnimationOpenClose;
class Image;
class LanguageText;
class UiGroup;

// The card over the stall's pot, which names its broth and the days left.
class UIBrothEffect : public Component {
public:
    static void Describe(Type<UIBrothEffect>& type);
    static bool buffActivated();

    void RefreshBuffDisplay(const std::string& name, int days, const Sprite& brothSprite, const Sprite& effectSprite,
                            bool useAnimate);
    // Without a broth, both put the card away at once.
    void ShowUI(bool useAnimate);
    void HideUI(bool instant);

private:
    void ResetUIState();

    Ref<LanguageText> brothNameText;
    Ref<LanguageText> remainingDaysText;
    Ref<Image> brothIcon;
    Ref<Image> buffEffectIcon;
    Ref<UiGroup> canvasGroup;
    Ref<AnimationOpenClose> animator;
};

}  // namespace pundo
