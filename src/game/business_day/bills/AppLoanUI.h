#pragma once

#include "engine/scene/Component.h"

namespace pundo {

class LanguageText;
class OpenClosePopUp;
class Slider;

// The bills app's page for repaying the loan, in amounts chosen with a slider.
class AppLoanUI : public Component {
public:
    static void Describe(Type<AppLoanUI>& type);

    void RefreshUi();
    void OnSliderChanged();
    // By a tenth of what is owed.
    void OnPlusMinusBtnClicked(bool plus);
    // The player must have more than the amount; exactly as much is refused.
    void OnClickBtnPay();

private:
    Ref<SceneObject> loanPaidPanel;
    Ref<SceneObject> loanPanel;
    Ref<LanguageText> currentLoanAmtText;
    Ref<LanguageText> currentSelectedPayAmtText;
    Ref<Slider> paySlider;
    Ref<OpenClosePopUp> noMoneyPopup;
};

}  // namespace pundo
