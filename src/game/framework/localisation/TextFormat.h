#pragma once

#include <string>

#include "game/framework/MoneyType.h"

namespace pundo {

// How the game writes numbers, whatever the language: the Indonesian way.
struct NumberFormat {
    std::string culture;
    char groupMark = '.';
    char decimalMark = ',';
};

// Numbers and money as the player reads them, in the Indonesian form: "." groups thousands and "," starts decimals.
// Every amount on the screen is written by these, or by the game manager's GetFormattedCurrency that rests on them.
struct TextFormat {
    static NumberFormat NumberFormatInfo();
    // "1.234.567", or "1.234.567,00" without rounding.
    static std::string CurrencyDigit(double value, bool roundToNoDecimals = true);
    // "Lp15.000" or, shortened, "Lp15K". The other currencies start with their icon.
    static std::string CurrencyMoney(float value, MoneyType type = MoneyType::Lp, bool shortened = false);
    // An amount as it is being keyed in or added up, where "." is the decimal mark of the entry: "23500.5" becomes
    // "Lp23.500.5" and "0." becomes "Lp0". Text whose whole part is not a number is shown after "Lp" unchanged.
    static std::string CurrencyTyped(const std::string& amount);
    // "1.23M", "1.5K" or "999.5".
    static std::string ConvertNumber(float number);
    static std::string GetPrefix(MoneyType type);
    static std::string GetSuffix(MoneyType type);
};

}  // namespace pundo
