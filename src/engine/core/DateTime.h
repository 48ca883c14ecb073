#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pundo {

// A date and time as the clock on the wall shows it, to the second. The default is the earliest one, in year 1.
struct DateTime {
    std::int64_t seconds = 0;  // since 0001-01-01 00:00:00

    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Patterns know yyyy, yy, MM, dd, HH, hh (1 to 12), mm, ss, tt (AM or PM) and 'quoted text'.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    std::string Format(std::string_view pattern) const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime Date() const;  // that day's midnight
    DateTime AddSeconds(std::int64_t count) const { return {seconds + count}; }
    DateTime AddDays(int count) const { return AddSeconds(count * std::int64_t{86400}); }

    std::int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;
};

// The player's real date and time.
struct WallClock {
    static DateTime Now();
    // Replaces the machine's clock by one that shows this time now and runs with the frames' real time.
    static void Set(DateTime now);
};

}  // namespace pundo
