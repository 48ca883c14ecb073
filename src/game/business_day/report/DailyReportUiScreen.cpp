/*
 * Fills the daily report from the day's statistics and handles its two buttons. Opening the screen
 * runs Initialize, which sets the texts and shows the buttons only after the shift. A watched
 * advert leads to GrantBonus, which pays out, adds the bonus to the same statistics and redraws
 * the figures. The saved flag hasWatchedAdDailyReport limits the bonus to one a day and lets a
 * reopened report still set it apart; going to the next day clears it.
 */
#include "game/business_day/report/DailyReportUiScreen.h"

#include <array>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/data/Type.h"
#include "game/business_day/BusinessManager.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/customers/dine_in/CustomerPundo.h"
#include "game/customers/spawning/CustomerSpawner.h"
#include "game/framework/GameManager.h"
#include "game/framework/localisation/LanguageText.h"
#include "game/framework/localisation/Localize.h"
#include "game/framework/localisation/TextFormat.h"
#include "game/progression/Ledger.h"
#include "game/quests/Quests.h"
#include "game/rewards/adverts/VelmarindoAdsManager.h"
#include "game/save/OfflineDataManager.h"

namespace pundo {
namespace {

using Stat = BusinessStatTypeEnum;

// Shares, not multipliers: 0.1 adds a tenth. The first belongs to rank 1, the last to rank 7.
constexpr std::array kIncreaseRevenueByRank{0.1f, 0.12f, 0.14f, 0.16f, 0.18f, 0.2f, 0.225f};

float Today(Stat stat) {
    return BusinessStatTrackingSystem::Instance()->GetDailyStatValue(stat);
}

void ShowCount(LanguageText& label, float count) {
    label.SetRawText(FormatNumber(count));
}

void ShowMoney(LanguageText& label, float amount) {
    label.SetRawText(TextFormat::CurrencyMoney(amount));
}

// Those who left without their bowl, and once the stall has shut those who still wait for it: none will have it now.
int LeftWithoutTheirBowl(bool shut) {
    int count = Ledger::LeftUnservedToday();
    const auto spawner = CustomerSpawner::Existing();
    // While the stall is open, a waiting diner may still be served, so only those who have left
    // count.
    if (!shut || !spawner) return count;
    for (const Ref<CustomerPundo>& diner : spawner->GetSpawnedCustomers<CustomerPundo>())
        count += diner->IsStillWithoutItsBowl() ? 1 : 0;
    return count;
}

}  // namespace

void DailyReportUiScreen::Describe(Type<DailyReportUiScreen>& type) {
    using Self = DailyReportUiScreen;
    type.Base<AnimatedScreen>();
    type.Field("dayText", &Self::dayText).Required();
    type.Field("custTotalServedText", &Self::custTotalServedText).Required();
    type.Field("custPundoServedText", &Self::custPundoServedText).Required();
    type.Field("custGoPundoServedText", &Self::custGoPundoServedText).Required();
    type.Field("pundoSold", &Self::pundoSold).Required();
    type.Field("pundoProfitText", &Self::pundoProfitText).Required();
    type.Field("drinkSold", &Self::drinkSold).Required();
    type.Field("drinkProfitText", &Self::drinkProfitText).Required();
    type.Field("kerupukSold", &Self::kerupukSold).Required();
    type.Field("kerupukProfitText", &Self::kerupukProfitText).Required();
    type.Field("profitGainedText", &Self::profitGainedText).Required();
    type.Field("tipGainedText", &Self::tipGainedText).Required();
    // This and the other texts not marked Required may be missing from the screen, so they are
    // checked for null before use. The required ones are used unchecked.
    type.Field("bonusText", &Self::bonusText);
    type.Field("custUnservedText", &Self::custUnservedText);
    type.Field("bonusLine", &Self::bonusLine);
    type.Field("pundoStoreName", &Self::pundoStoreName).Required();
    type.Field("pundoStoreRank", &Self::pundoStoreRank).Required();
    type.Field("btnAdText", &Self::btnAdText);
    type.Field("nextDayBtnText", &Self::nextDayBtnText).Required();
    type.Field("btnAdRevenue", &Self::btnAdRevenue).Required();
    type.Field("incomeNormalTextColor", &Self::incomeNormalTextColor);
    type.Field("incomeAdIncreasedTextColor", &Self::incomeAdIncreasedTextColor);
    type.Operation("OnClickNextDayBtn", &Self::OnClickNextDayBtn);
    type.Operation("OnClickAdIncreaseRevenue", &Self::OnClickAdIncreaseRevenue);
}

float DailyReportUiScreen::GetAdsMultiplierBasedOnRank() {
    // Ranks count from 1, the table from 0.
    const int tier = Ledger::Rank() - 1;
    return HasIndex(kIncreaseRevenueByRank, tier) ? kIncreaseRevenueByRank.at(tier) : 1;
}

void DailyReportUiScreen::OpenMenu() {
    AnimatedScreen::OpenMenu();
    Initialize();
}

void DailyReportUiScreen::Initialize() {
    const auto save = OfflineDataManager::Instance();
    const bool finished = BusinessManager::Instance()->ShiftState() == BusinessShiftStateEnum::Finished;
    RefreshStatText();
    pundoStoreName->SetRawText(ShownName(save->businessName, kMostShownBusinessNameLetters));
    pundoStoreRank->SetStringIDText("daily-rank", {{"{value}", Ledger::Rank()}});
    nextDayBtnText->SetActive(finished);
    // Once the bonus has been taken, a reopened report no longer offers it.
    btnAdRevenue->SetActive(finished && !save->hasWatchedAdDailyReport);
    // The share reads as a percentage, to a tenth (22.5 at rank 7).
    const float percent = Round(GetAdsMultiplierBasedOnRank() * 1000) / 10;
    if (btnAdText) btnAdText->SetListSubText({{"{val1}", Ledger::Rank()}, {"{val2}", percent}});
}

void DailyReportUiScreen::RefreshStatText() {
    dayText->SetStringIDText("day-text", {{"{value}", Ledger::Day()}});
    ShowCount(*custTotalServedText, Today(Stat::RegularCustServed) + Today(Stat::GoPundoCustServed));
    ShowCount(*custPundoServedText, Today(Stat::RegularCustServed));
    ShowCount(*custGoPundoServedText, Today(Stat::GoPundoCustServed));
    if (custUnservedText) {
        // Asked afresh on each redraw, because the report can also be read during the shift.
        const bool shut = BusinessManager::Instance()->ShiftState() == BusinessShiftStateEnum::Finished;
        custUnservedText->SetStringIDText("report-unserved", {{"{value}", LeftWithoutTheirBowl(shut)}});
    }
    ShowCount(*pundoSold, Today(Stat::PundoSold));
    ShowMoney(*pundoProfitText, Today(Stat::JualPundoEarned));
    ShowCount(*drinkSold, Today(Stat::DrinkSold));
    ShowMoney(*drinkProfitText, Today(Stat::JualMinumanEarned));
    ShowCount(*kerupukSold, Today(Stat::KerupukSold));
    ShowMoney(*kerupukProfitText, Today(Stat::JualKerupukEarned));
    // The advert's bonus went into the day's money and tips as a share of each; the report shows it apart, so that
    // the sales, the tips and the bonus add up to the earnings.
    // In whole Lp as shown, what is left of the earnings beyond the sales and the tips is the bonus.
    const float earnings = Round(Today(Stat::MoneyGained) + Today(Stat::TipGained));
    // The member covers the redraw inside GrantBonus, which comes before the saved flag is set.
    // The flag covers a report opened again after a load, when the member is false.
    const bool watched = _isClickedAds || OfflineDataManager::Instance()->hasWatchedAdDailyReport;
    const float share = watched ? GetAdsMultiplierBasedOnRank() : 0;
    // Undoes the bonus in the tips. With sales of 10000, tips of 1000 and a share of 0.1, the
    // statistics hold 11000 and 1100 after the advert. Earnings are then 12100, tips 1100 / 1.1 =
    // 1000, and the bonus 12100 - 10000 - 1000 = 1100. Without an advert the share is 0 and the
    // tips stay as they are.
    const float tips = Round(Today(Stat::TipGained) / (1 + share));
    float sales = 0;
    for (const Stat sale : {Stat::JualPundoEarned, Stat::JualMinumanEarned, Stat::JualKerupukEarned}) {
        // Each sale is rounded by itself, so the sum agrees with the single lines: three sales of
        // 100.4 count as 300, not 301.
        sales += Round(Today(sale));
    }
    // Rounding can leave the remainder slightly below 0, and a negative bonus must not be shown.
    const float bonus = share > 0 ? std::max(earnings - sales - tips, 0.0f) : 0;
    ShowMoney(*profitGainedText, earnings);
    ShowMoney(*tipGainedText, tips);
    if (bonusLine) bonusLine->SetActive(bonus > 0);
    if (bonusText) {
        bonusText->SetStringIDText("report-bonus-line",
                                   {{"{rank}", Ledger::Rank()}, {"{value}", TextFormat::CurrencyMoney(bonus)}});
    }
    for (const auto& income : {profitGainedText, tipGainedText}) {
        // The colour follows only the member, so the raised figures stand out just after the
        // advert, and not in a report opened after a load.
        income->SetColor(_isClickedAds ? incomeAdIncreasedTextColor : incomeNormalTextColor);
    }
}

void DailyReportUiScreen::OnClickAdIncreaseRevenue() {
    // A press that comes after the bonus was granted must not start another advert.
    if (OfflineDataManager::Instance()->hasWatchedAdDailyReport) return;
    VelmarindoAdsManager::Instance()->ShowRewarded({this, &DailyReportUiScreen::GrantBonus});
}

void DailyReportUiScreen::GrantBonus() {
    for (const Stat income : {Stat::TipGained, Stat::MoneyGained}) {
        // Worked out before AddStat raises the same statistic, so that the share is taken from the
        // amount without the bonus. At rank 1, tips of 1000 give 100.
        const float bonus = GetAdsMultiplierBasedOnRank() * Today(income);
        GameManager::Instance()->AddCurrency(MoneyType::Lp, bonus);
        Ledger::AddStat(income, bonus);
    }
    // Must come before the redraw, which otherwise would find no watched advert and leave the
    // bonus mixed into the tips.
    _isClickedAds = true;
    RefreshStatText();
    btnAdRevenue->SetActive(false);

    const auto save = OfflineDataManager::Instance();
    save->hasWatchedAdDailyReport = true;
    // Saved at once, so that the money and the flag that bars a second bonus are kept together.
    save->SaveAllData({.toCloud = true});
}

void DailyReportUiScreen::OnClickNextDayBtn() {
    CloseUI();
    BusinessManager::Instance()->GoToNextDay();
    _isClickedAds = false;

    // One advert an evening is enough.
    const bool watchedOne = std::exchange(OfflineDataManager::Instance()->hasWatchedAdDailyReport, false);
    // The advert between days is skipped for a player who watched one for the bonus, and during
    // the tutorial.
    if (!watchedOne && !Quests::InTutorial()) {
        VelmarindoAdsManager::Instance()->ShowInterstitial(AdType::InterstitialNextDay);
    }
}

}  // namespace pundo
