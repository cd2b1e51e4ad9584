/*
 * Turns a count of seconds since 1970 into calendar parts and texts, and reads HTTP dates back
 * into it. The calendar getters go through DaysOf and DateOf, which leave leap years and month
 * lengths to std::chrono. FromDate runs the other way, and ParseHttpDate builds on it and on
 * HttpDate.
 */
#include "game/foundation/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "game/foundation/Util.h"

namespace vosk {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Midnight rounds down first, so the division is exact before 1970 too: second -1 has its midnight
// at -86400 and gives day -1, where -1 / 86400 alone would give 0.
chrono::sys_days DaysOf(DateTime time) {
  return chrono::sys_days(chrono::days(time.Midnight().seconds / DateTime::kDay));
}

chrono::year_month_day DateOf(DateTime time) { return DaysOf(time); }

// c_encoding counts from Sunday as 0, which is the order of kWeekdays; months count from 1, hence
// the - 1.
std::string HttpDate(DateTime time) {
  return fmt::format("{}, {:02} {} {:04} {} GMT", kWeekdays[chrono::weekday(DaysOf(time)).c_encoding()], time.Day(),
                     kMonths[time.Month() - 1], time.Year(), time.TimeText());
}

}  // namespace

// The day is added to the first of the month, so one past the end rolls over: (2030, 1, 32) is 1
// February. The month must be 1 to 12.
DateTime DateTime::FromDate(int year, int month, int day) {
  const chrono::sys_days first = chrono::year(year) / month / 1;
  return DateTime{}.AddDays(first.time_since_epoch().count() + day - 1);
}

std::optional<DateTime> DateTime::ParseHttpDate(std::string_view text) {
  // With the length right, no substr below can start past the end and throw.
  if (text.size() != HttpDate({}).size()) return std::nullopt;
  // A part that is no number becomes 0 here; the comparison at the end decides whether the text
  // stands.
  const auto number = [&](int start, int length) { return Util::ParseInt(text.substr(start, length)).value_or(0); };
  const auto month = std::ranges::find(kMonths, text.substr(8, 3));
  if (month == std::end(kMonths)) return std::nullopt;

  DateTime time = FromDate(number(12, 4), static_cast<int>(month - kMonths) + 1, number(5, 2));
  time.seconds += number(17, 2) * kHour + number(20, 2) * kMinute + number(23, 2);
  // Whatever is misspelt or out of range reads differently when it is written out again.
  return HttpDate(time) == text ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(DateOf(*this).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateOf(*this).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateOf(*this).day())); }

// Noon on 1 February is 31.5 days after New Year, cut to 31, so day 32.
int DateTime::DayOfYear() const { return static_cast<int>((seconds - FromDate(Year(), 1, 1).seconds) / kDay) + 1; }

std::string DateTime::DateText() const { return fmt::format("{:04}-{:02}-{:02}", Year(), Month(), Day()); }

std::string DateTime::TimeText() const { return Util::GetTimeHourString(SecondOfDay()); }

}  // namespace vosk
