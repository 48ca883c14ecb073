/*
 * Writes numbers and amounts of money for the screen. CurrencyMoney puts a prefix and a suffix
 * round either the grouped number or the shortened one, and CurrencyTyped handles an amount that
 * is still text.
 */
#include "game/framework/localisation/TextFormat.h"

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Format.h"

namespace pundo {
namespace {

std::string InUnitsOf(float number, double unit, const char* mark) {
    // Rounds to a hundredth of the unit: 1534 in thousands is 1534 / 10 = 153.4, so 153, which
    // gives 1.53 and the mark.
    const double hundredths = std::nearbyint(number / (unit / 100));
    return FormatTrimmed(hundredths / 100, 2) + mark;
}

}  // namespace

NumberFormat TextFormat::NumberFormatInfo() {
    return {.culture = "id-ID", .groupMark = '.', .decimalMark = ','};
}

std::string TextFormat::CurrencyDigit(double value, bool roundToNoDecimals) {
    const NumberFormat format = NumberFormatInfo();
    return FormatGrouped(value, roundToNoDecimals ? 0 : 2, format.groupMark, format.decimalMark);
}

std::string TextFormat::CurrencyMoney(float value, MoneyType type, bool shortened) {
    return GetPrefix(type) + (shortened ? ConvertNumber(value) : CurrencyDigit(value)) + GetSuffix(type);
}

std::string TextFormat::CurrencyTyped(const std::string& amount) {
    const std::vector<std::string> parts = Split(amount, ".");
    const std::optional<int> whole = ParseInt(parts.front());
    if (!whole) return GetPrefix(MoneyType::Lp) + amount;
    // An empty last part means that nothing follows the "." yet, so the mark is left off.
    const bool hasFraction = parts.size() > 1 && !parts.back().empty();
    return GetPrefix(MoneyType::Lp) + CurrencyDigit(*whole) + (hasFraction ? "." + parts.back() : "");
}

std::string TextFormat::ConvertNumber(float number) {
    // The larger unit is tested first, since a million also passes the test for a thousand.
    // Numbers below 1,000, negative ones included, are written without a unit.
    if (number >= 1'000'000) return InUnitsOf(number, 1'000'000, "M");
    if (number >= 1'000) return InUnitsOf(number, 1'000, "K");
    return FormatNumber(number);
}

std::string TextFormat::GetPrefix(MoneyType type) {
    switch (type) {
        case MoneyType::Lp: return "Lp";
        case MoneyType::Crystal: return R"(<sprite="Crystal" index=0> )";
        case MoneyType::Ticket: return R"(<sprite="Fortune Ticket" index=0> )";
        case MoneyType::BuildingMaterial: return R"(<sprite="Building Material" index=0> )";
        case MoneyType::CustBoost: return R"(<sprite="CustBoost" index=0> )";
    }
    // The switch has no default, so a type without a case ends here with no prefix.
    return "";
}

std::string TextFormat::GetSuffix(MoneyType) {
    return "";
}

}  // namespace pundo
