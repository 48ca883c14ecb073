#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Numbers to text and back, without regard to the machine's locale.
namespace pundo {

// The shortest text that reads back as the same float; a whole number has no ".0".
std::string FormatNumber(float value);
// Exactly that many decimals, halves away from zero.
std::string FormatFixed(double value, int decimals);
// At most that many decimals.
std::string FormatTrimmed(double value, int maxDecimals);
// With thousands grouped: 1234567.5 and one decimal give "1.234.567,5".
std::string FormatGrouped(double value, int decimals = 0, char groupMark = '.', char decimalMark = ',');

// The whole text, spaces around it aside, must be the number. "NaN" and "inf" are not numbers.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// Keeps empty parts, so that there is always one more part than there are separators.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);  // ASCII letters only
std::string ToUpper(std::string_view text);

}  // namespace pundo
