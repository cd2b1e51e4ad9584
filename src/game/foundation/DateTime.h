// A reading of the local wall clock, to the second.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vosk {

struct DateTime {
  static constexpr int kMinute = 60;
  static constexpr int kHour = 60 * kMinute;
  static constexpr int kDay = 24 * kHour;

  static DateTime FromDate(int year, int month, int day);
  // "Sun, 06 Nov 1994 08:49:37 GMT" exactly; the result is still in UTC.
  static std::optional<DateTime> ParseHttpDate(std::string_view text);

  int Year() const;
  int Month() const;      // from 1
  int Day() const;        // of the month, from 1
  int DayOfYear() const;  // from 1
  int SecondOfDay() const { return static_cast<int>((seconds % kDay + kDay) % kDay); }
  DateTime Midnight() const { return {seconds - SecondOfDay()}; }
  DateTime AddDays(std::int64_t days) const { return {seconds + days * kDay}; }
  // "2030-01-31" and "12:00:00".
  std::string DateText() const;
  std::string TimeText() const;

  auto operator<=>(const DateTime&) const = default;

  std::int64_t seconds = 0;  // from 1970-01-01 00:00
};

}  // namespace vosk
