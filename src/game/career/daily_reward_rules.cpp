/*
 * Turns claim dates into text and back, and works out from calendar days what the ladder does
 * next. ReadClaimDate gives the text to a new FormReader for each form until one accepts it whole.
 * CheckDaily rests on DaysBetween, which compares dates and ignores the time of day. The functions
 * keep no state between calls.
 */
#include "game/career/daily_reward_rules.h"

#include <fmt/format.h>

#include <array>
#include <ctime>
#include <optional>

namespace game {
namespace {

using namespace std::chrono;

// Name compares three characters, so each entry has three; the index plus 1 is the month's number.
constexpr auto kMonths = std::to_array<std::string_view>(
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"});
// Sunday comes first because Read compares the index with c_encoding, where Sunday is 0.
constexpr auto kWeekdays = std::to_array<std::string_view>({"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"});

/// The forms that a claim date may take, tried in this order. The second is the one written.
constexpr auto kForms = std::to_array<std::string_view>({
    "M/d/yyyy h:mm:ss tt",
    "M/d/yyyy h:mm tt",
    "MM/dd/yyyy hh:mm:ss",
    "M/d/yyyy h:mm:ss",
    "M/d/yyyy hh:mm tt",
    "M/d/yyyy hh tt",
    "M/d/yyyy h:mm",
    "MM/dd/yyyy hh:mm",
    "M/dd/yyyy hh:mm",
    "ddd, dd MMM yyyy HH:mm:ss 'GMT'",
    "dd MMM yyyy HH:mm:ss 'GMT'",
    "ddd, dd MMM yyyy HH:mm:ss",
    "dd MMM yyyy HH:mm:ss",
});

// The gap from here to a present date is about 740,000 days, which still fits the int of
// DaysBetween.
constexpr LocalTime kFirstMoment = local_days{year{1} / January / day{1}};

/// Reads a date and time against one form, as exactly as the form says.
class FormReader {
public:
    // Both are views, so their characters must outlive the reader. A reader serves for one Read,
    // since positions and parts are not set back.
    FormReader(std::string_view form, std::string_view text) : form(form), text(text) {}

    std::optional<LocalTime> Read() {
        while (f < form.size()) {
            if (!Step()) return std::nullopt;
        }
        // Text left over refuses the form: "12/29/2026 4:55 PM" against "M/d/yyyy h:mm" leaves "
        // PM", and accepting it would turn afternoon into morning. The date's three parts are
        // required, while missing time parts count as 0.
        if (t != text.size() || !yearNumber || !monthNumber || !dayNumber) return std::nullopt;
        if (twelveHour) {
            if (hour < 1 || hour > 12) return std::nullopt;
            // 12 AM gives 0, 12 PM gives 12 and 4 PM gives 16. A form with h but no tt reads as
            // morning.
            hour = hour % 12 + (afternoon ? 12 : 0);
        }
        const year_month_day date{year{*yearNumber}, month{static_cast<unsigned>(*monthNumber)},
                                  day{static_cast<unsigned>(*dayNumber)}};
        // The date's ok() refuses days that the month lacks, such as 2/30. The conversion to
        // sys_days and local_days below relies on it.
        if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
        if (weekday && weekday != static_cast<int>(std::chrono::weekday{sys_days{date}}.c_encoding()))
            return std::nullopt;
        return local_days{date} + hours{hour} + minutes{minute} + seconds{second};
    }

private:
    /// The length of the run of one letter at the form's position.
    std::size_t Run() const {
        std::size_t length = 1;
        while (f + length < form.size() && form[f + length] == form[f]) ++length;
        return length;
    }

    // Takes as many digits as it can up to `most`. M accepts "1" and "12", while MM refuses "1".
    // On failure the text's position stays put.
    std::optional<int> Number(std::size_t least, std::size_t most) {
        std::size_t length = 0;
        int value = 0;
        while (length < most && t + length < text.size() && text[t + length] >= '0' && text[t + length] <= '9')
            value = value * 10 + (text[t + length++] - '0');
        if (length < least) return std::nullopt;
        t += length;
        return value;
    }

    /// The index of one of `names` at the text's position.
    template <std::size_t N>
    std::optional<int> Name(const std::array<std::string_view, N>& names) {
        for (std::size_t index = 0; index < N; ++index)
            if (text.substr(t, 3) == names[index]) {
                t += 3;
                return static_cast<int>(index);
            }
        return std::nullopt;
    }

    // Matches one piece of the form, a quoted literal, a run of one letter or a single separator,
    // and moves both positions past it. False refuses the whole form.
    bool Step() {
        const char letter = form[f];
        if (letter == '\'') {
            // Quotes in kForms must come in pairs, as `close` is used untested. A matched GMT
            // shifts nothing.
            const std::size_t close = form.find('\'', f + 1);
            const std::string_view literal = form.substr(f + 1, close - f - 1);
            if (text.substr(t, literal.size()) != literal) return false;
            t += literal.size();
            f = close + 1;
            return true;
        }
        const std::size_t run = std::string_view("yMdhHmst").find(letter) == std::string_view::npos ? 1 : Run();
        f += run;
        std::optional<int> value;
        switch (letter) {
            case 'y': return (yearNumber = Number(4, 4)).has_value();
            case 'M':
                value = run == 3 ? Name(kMonths) : Number(run, 2);
                // Name counts from 0, so "Jan" gives 0 and becomes 1; digits need no such step.
                if (value && run == 3) ++*value;
                return (monthNumber = value).has_value();
            case 'd':
                if (run == 3) return (weekday = Name(kWeekdays)).has_value();
                return (dayNumber = Number(run, 2)).has_value();
            case 'h':
            case 'H':
                twelveHour = letter == 'h';
                value = Number(run, 2);
                hour = value.value_or(0);
                return value.has_value();
            case 'm':
                // Minutes and seconds take two digits whatever the length of the run.
                value = Number(2, 2);
                minute = value.value_or(0);
                return value.has_value();
            case 's':
                value = Number(2, 2);
                second = value.value_or(0);
                return value.has_value();
            case 't':
                if (text.substr(t, 2) != "AM" && text.substr(t, 2) != "PM") return false;
                afternoon = text[t] == 'P';
                t += 2;
                return true;
            default:
                if (t >= text.size() || text[t] != letter) return false;
                ++t;
                return true;
        }
    }

    std::string_view form;
    std::string_view text;
    std::size_t f = 0;
    std::size_t t = 0;
    std::optional<int> yearNumber, monthNumber, dayNumber, weekday;
    int hour = 0, minute = 0, second = 0;
    bool twelveHour = false;
    bool afternoon = false;
};

}  // namespace

LocalTime LocalTimeOf(engine::Date moment) {
    const auto whole = floor<seconds>(moment);
    const std::time_t since1970 = whole.time_since_epoch().count();
    std::tm parts{};
    localtime_r(&since1970, &parts);
    // tm_gmtoff is the offset from UTC in seconds at that very moment, summer time included. At
    // two hours east 7200 is added, so 22:30 UTC becomes 00:30 on the next local date.
    return LocalTime{whole.time_since_epoch() + seconds{parts.tm_gmtoff}};
}

// Seconds are dropped. 16:05:42 on 29 December 2026 gives "12/29/2026 4:05 PM", and the hours 0
// and 12 are both written as 12.
std::string WriteClaimDate(LocalTime time) {
    const local_days date = floor<days>(time);
    const year_month_day ymd{date};
    const hh_mm_ss clock{time - date};
    const int hour = static_cast<int>(clock.hours().count());
    return fmt::format("{}/{}/{} {}:{:02} {}", static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       static_cast<int>(ymd.year()), hour % 12 == 0 ? 12 : hour % 12, clock.minutes().count(),
                       hour < 12 ? "AM" : "PM");
}

LocalTime ReadClaimDate(std::string_view text) {
    for (const std::string_view form : kForms)
        if (const std::optional<LocalTime> time = FormReader(form, text).Read()) return *time;
    return kFirstMoment;
}

int DaysBetween(LocalTime from, LocalTime to) {
    // Both ends are cut to midnight, so 23:59 to 00:01 the next day counts as 1. An earlier `to`
    // gives a negative number.
    return static_cast<int>((floor<days>(to) - floor<days>(from)).count());
}

int DailyGold(int step) {
    // Steps 0 to 3 pay 50, 100, 150 and 200.
    return step >= 0 && step < 4 ? 50 * (step + 1) : 0;
}

DailyCheck CheckDaily(LocalTime today, LocalTime lastClaim, int claimed, int steps) {
    const int days = DaysBetween(lastClaim, today);
    // Tested before the count, so a finished ladder starts over too: with 5 of 5 claimed, the next
    // day gives Nothing and the day after gives Reset. A clock set back gives negative days and so
    // Nothing.
    if (days >= 2) return DailyCheck::Reset;
    if (days == 1 && claimed < steps) return DailyCheck::Unlock;
    return DailyCheck::Nothing;
}

}  // namespace game
