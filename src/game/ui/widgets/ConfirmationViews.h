#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class Button;
class Image;
class LanguageText;

// The parts of a pop-up that presents a reward, for its screen to fill in.
class UISinglePopUpConfirmationWithTitle : public Component {
public:
    static void Describe(Type<UISinglePopUpConfirmationWithTitle>& type);

    Ref<LanguageText> titleText;
    Ref<LanguageText> descText;
    Ref<Image> icon;
    Ref<LanguageText> rewardText;
    Ref<Button> OKButton;
};

// The parts of a pop-up that asks before a purchase, for its screen to fill in.
class UISinglePopUpConfirmationWithoutTitle : public Component {
public:
    static void Describe(Type<UISinglePopUpConfirmationWithoutTitle>& type);

    Ref<LanguageText> descText;
    Ref<Image> priceIcon;
    Ref<LanguageText> priceText;
    Ref<Button> OKButton;
    Ref<Button> CancelButton;
};

}  // namespace pundo
