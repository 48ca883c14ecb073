/*
 * Fills the text lines of a statistics screen whenever it opens. After the base screen has opened,
 * each line below it reads its own all-time total and formats it as money or as a plain number.
 */
#include "game/business_day/statistics/StatisticUIScript.h"

#include "engine/core/Format.h"
#include "engine/ui/Text.h"
#include "game/business_day/statistics/BusinessStatTrackingSystem.h"
#include "game/framework/localisation/TextFormat.h"

namespace pundo {

void StatisticLine::Describe(Type<StatisticLine>& type) {
    type.Field("stat", &StatisticLine::stat).Required();
    type.Field("isMoney", &StatisticLine::isMoney);
    type.Field("value", &StatisticLine::value).Required();
}

void StatisticLine::Refresh() {
    const float total = BusinessStatTrackingSystem::Instance()->GetTotalStatValue(stat);
    value->SetText(isMoney ? TextFormat::CurrencyMoney(total) : FormatNumber(total));
}

void StatisticUIScript::Describe(Type<StatisticUIScript>& type) {
    type.Base<AnimatedScreen>();
}

void StatisticUIScript::OpenMenu() {
    AnimatedScreen::OpenMenu();
    // Lines do not listen for changes, so a total that moves while the screen is open shows at the
    // next opening.
    for (const auto& line : Object()->GetAllInChildren<StatisticLine>()) line->Refresh();
}

}  // namespace pundo
