/*
 * Turns dates into a single count of seconds since the start of year 1 and back, with the calendar
 * arithmetic left to std::chrono. Parse and Format split their pattern with the same tokeniser, so
 * they agree on what is a field and what is plain text. The wall clock reads the machine's local
 * time until Set replaces it, after which it advances with the frame clock.
 */
#include "engine/core/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace pundo {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

chrono::year_month_day CalendarDay(DateTime time) {
    return kFirstDay + chrono::days(time.seconds / kSecondsPerDay);
}

// A field of a date pattern, such as "MM", or text that stands for itself.
struct Token {
    std::string_view text;
    bool isField;
};

std::vector<Token> Tokens(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        const char first = pattern[0];
        std::size_t length = 1;
        if (first == '\'') {
            // An unclosed quote takes the rest of the pattern as text, and the quotes themselves
            // are dropped.
            const std::size_t close = std::min(pattern.find('\'', 1), pattern.size());
            tokens.push_back({pattern.substr(1, close - 1), false});
            length = std::min(close + 1, pattern.size());
        } else {
            const bool isField = std::string_view("yMdHhmst").find(first) != std::string_view::npos;
            // A field is a run of one letter, so "yyyy-MM" splits into "yyyy", "-" and "MM".
            if (isField) length = std::min(pattern.find_first_not_of(first), pattern.size());
            tokens.push_back({pattern.substr(0, length), isField});
        }
        pattern.remove_prefix(length);
    }
    return tokens;
}

int FieldValue(DateTime time, std::string_view field) {
    switch (field[0]) {
        case 'y': return field.size() == 2 ? time.Year() % 100 : time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        case 'h': return (time.Hour() + 11) % 12 + 1;
        case 'm': return time.Minute();
        default: return time.Second();
    }
}

struct ReplacedClock {
    std::optional<DateTime> shown;
    double setAt = 0;  // real seconds
};

}  // namespace

DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    // The date must exist, as nothing here checks it; Parse does so before calling. The time of
    // day is simply added, so an hour of 24 lands on the next day.
    const chrono::sys_days date = chrono::year(year) / month / day;
    return {(date - kFirstDay).count() * kSecondsPerDay + hour * 3600 + minute * 60 + second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // A pattern without a date yields the first day of year 1. Other absent fields read as 0,
    // because the map's [] creates them so.
    std::map<char, int> fields{{'y', 1}, {'M', 1}, {'d', 1}};
    for (const Token& token : Tokens(pattern)) {
        // A field takes exactly as many characters as its pattern has letters, so "MM" accepts
        // "03" but not "3".
        const std::string_view piece = text.substr(0, token.text.size());
        if (piece.size() < token.text.size()) return std::nullopt;
        text.remove_prefix(piece.size());
        if (!token.isField) {
            if (piece != token.text) return std::nullopt;
        } else if (token.text[0] == 't') {
            if (piece != "AM" && piece != "PM") return std::nullopt;
            fields['t'] = piece == "PM" ? 12 : 0;
        } else {
            // Being unsigned, it makes from_chars refuse a minus sign.
            unsigned value = 0;
            if (std::from_chars(piece.begin(), piece.end(), value).ptr != piece.end()) return std::nullopt;
            fields[token.text[0]] = static_cast<int>(token.text == "yy" ? 2000 + value : value);
        }
    }

    // With PM, 12 becomes 0 + 12 and 07 becomes 19; with AM, 12 becomes 0. A 12-hour field takes
    // precedence over a 24-hour one.
    const int hour = fields.contains('h') ? fields['h'] % 12 + fields['t'] : fields['H'];
    const bool isDate = fields['y'] >= 1 && (chrono::year(fields['y']) / fields['M'] / fields['d']).ok();
    const bool isTime = hour < 24 && fields['h'] <= 12 && fields['m'] < 60 && fields['s'] < 60;
    // Text left over after the pattern is a failure too.
    if (!text.empty() || !isDate || !isTime) return std::nullopt;
    return Of(fields['y'], fields['M'], fields['d'], hour, fields['m'], fields['s']);
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    for (const Token& token : Tokens(pattern)) {
        if (!token.isField) {
            text += token.text;
        } else if (token.text[0] == 't') {
            text += Hour() < 12 ? "AM" : "PM";
        } else {
            // The field's length is the least width, padded with zeros: month 3 is "03" under "MM"
            // and "3" under "M", while 12 is never shortened.
            text += fmt::format("{:0{}}", FieldValue(*this, token.text), token.text.size());
        }
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(*this).year());
}
int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(*this).month());
}
int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(*this).day());
}
int DateTime::Hour() const {
    // The remainder within the day is taken first: 90000 seconds leave 3600, which is hour 1 of
    // the second day.
    return seconds % kSecondsPerDay / 3600;
}
int DateTime::Minute() const {
    return seconds % 3600 / 60;
}
int DateTime::Second() const {
    return seconds % 60;
}
DateTime DateTime::Date() const {
    return {seconds - seconds % kSecondsPerDay};
}

DateTime WallClock::Now() {
    if (const ReplacedClock& clock = World<ReplacedClock>(); clock.shown) {
        // The fraction is dropped, so the shown second changes only after a whole real second has
        // passed since Set.
        return clock.shown->AddSeconds(static_cast<std::int64_t>(World<FrameClock>().realNow - clock.setAt));
    }
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The C library counts years from 1900 and months from 0. A leap second of 60 rolls into the
    // next minute.
    return DateTime::Of(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                        local.tm_sec);
}

void WallClock::Set(DateTime now) {
    World<ReplacedClock>() = {now, World<FrameClock>().realNow};
}

}  // namespace pundo
