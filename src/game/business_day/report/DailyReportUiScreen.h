#pragma once

#include "engine/core/Color.h"
#include "game/ui/AnimatedScreen.h"

namespace pundo {

class LanguageText;

// Today's customers, sales and earnings. After the shift it offers a bonus for an advert, and the way to the next day.
class DailyReportUiScreen : public AnimatedScreen {
public:
    static void Describe(Type<DailyReportUiScreen>& type);
    // The share of today's money and tips that the bonus adds.
    static float GetAdsMultiplierBasedOnRank();

    void OpenMenu() override;
    void OnClickNextDayBtn();
    void OnClickAdIncreaseRevenue();

private:
    void Initialize();
    void RefreshStatText();
    void GrantBonus();

    Ref<LanguageText> dayText;
    Ref<LanguageText> custTotalServedText;
    Ref<LanguageText> custUnservedText;  // those who gave up waiting for their bowl
    Ref<LanguageText> custPundoServedText;
    Ref<LanguageText> custGoPundoServedText;
    Ref<LanguageText> pundoSold;
    Ref<LanguageText> pundoProfitText;
    Ref<LanguageText> drinkSold;
    Ref<LanguageText> drinkProfitText;
    Ref<LanguageText> kerupukSold;
    Ref<LanguageText> kerupukProfitText;
    Ref<LanguageText> profitGainedText;
    Ref<LanguageText> tipGainedText;
    Ref<LanguageText> bonusText;  // the advert's bonus, beneath the earnings that hold it
    Ref<SceneObject> bonusLine;
    Ref<LanguageText> pundoStoreName;
    Ref<LanguageText> pundoStoreRank;
    Ref<LanguageText> btnAdText;
    Ref<SceneObject> nextDayBtnText;
    Ref<SceneObject> btnAdRevenue;
    Color incomeNormalTextColor;
    Color incomeAdIncreasedTextColor;
    bool _isClickedAds = false;
};

}  // namespace pundo
