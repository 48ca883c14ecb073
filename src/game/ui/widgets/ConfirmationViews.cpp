/*
 * Binds the widgets of two pop-up layouts to named data fields and does nothing more. Texts,
 * images and button handlers are left to the code that holds the view.
 */
#include "game/ui/widgets/ConfirmationViews.h"

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "game/framework/localisation/LanguageText.h"

namespace pundo {

void UISinglePopUpConfirmationWithTitle::Describe(Type<UISinglePopUpConfirmationWithTitle>& type) {
    using Self = UISinglePopUpConfirmationWithTitle;
    type.Field("titleText", &Self::titleText);
    type.Field("descText", &Self::descText);
    type.Field("icon", &Self::icon);
    type.Field("rewardText", &Self::rewardText);
    type.Field("OKButton", &Self::OKButton);
}

void UISinglePopUpConfirmationWithoutTitle::Describe(Type<UISinglePopUpConfirmationWithoutTitle>& type) {
    using Self = UISinglePopUpConfirmationWithoutTitle;
    // As in the layout above, no part is marked Required, so a user of the view should not assume
    // that each one is set.
    type.Field("descText", &Self::descText);
    type.Field("priceIcon", &Self::priceIcon);
    type.Field("priceText", &Self::priceText);
    type.Field("OKButton", &Self::OKButton);
    type.Field("CancelButton", &Self::CancelButton);
}

}  // namespace pundo
