/*
 * Keeps the game on the network's time and writes times and days as text. GetNetworkTime asks the
 * server until it gets a date, turns it into local time and stores it in the game manager, from
 * which CurrentTime and GetToday read it. The duration writers build on each other, with
 * GetTimeString at the bottom.
 */
#include <fmt/format.h>

#include "game/foundation/TextManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Platform.h"

namespace vosk {
namespace {

constexpr float kFetchTimeout = 5;
constexpr int kFirstErrorStatus = 400;
constexpr int kLastYear = 9999;
constexpr int kMostDaysInYear = 366;

// The time comes from the Date header; the body is only logged. A failed request, a status from
// 400 up, and a missing or unreadable header all give nothing, which the caller treats alike as a
// reason to retry.
std::optional<DateTime> ServerTime(const HttpResponse& response) {
  if (!response.error.empty() || response.status >= kFirstErrorStatus) {
    Util::Debug(response.error.empty() ? Util::Format("HTTP {0}", response.status) : response.error);
    return std::nullopt;
  }
  Util::Debug(response.body);
  const auto header = response.headers.find("date");
  return header == response.headers.end() ? std::nullopt : DateTime::ParseHttpDate(header->second);
}

}  // namespace

TimeStamp Util::CurrentTime() { return GameManager::Instance().GetNetworkTime().seconds; }

// The day of the year is passed as a day of January and carried over into later months: "2024_60"
// is 29 February. Split gives at least one part, so parts[0] exists even for an empty key;
// unreadable numbers become 0 and fail the range test.
DateTime Util::GetDateTime(const std::string& dayString) {
  const List<std::string> parts = Split(dayString, '_');
  const int year = ParseInt(parts[0]).value_or(0);
  const int day = parts.Count() >= 2 ? ParseInt(parts[1]).value_or(0) : 0;
  if (year >= 1 && year <= kLastYear && day >= 1 && day <= kMostDaysInYear) return DateTime::FromDate(year, 1, day);
  return DateTime{Platform::Get().clock->LocalNow()}.Midnight();
}

std::string Util::GetDayString(DateTime date) { return fmt::format("{}_{}", date.Year(), date.DayOfYear()); }

std::string Util::GetToday() { return GetDayString(GameManager::Instance().GetNetworkTime()); }

Routine Util::GetNetworkTime() {
  while (true) {
    // Held across the waits below, since it is polled once a frame until it has a response.
    const auto request = Platform::Get().http->Get(Content::Get().Setting("timeUrl").Text(), kFetchTimeout);
    const HttpResponse* response = nullptr;
    while (!(response = request->Poll())) co_await NextFrame();
    if (const std::optional<DateTime> utc = ServerTime(*response)) {
      GameManager::Instance().SetNetworkTime({Platform::Get().clock->ToLocal(utc->seconds)});
      co_return;
    }
    // Watching the message, and not its answer, retries however it goes away.
    PopupManager::Instance().Message(TextManager::Get("connection_failed"));
    // Taken right after the message is opened, while that is still the current popup. The loop
    // ends when it is switched off or destroyed, and then the request is made anew.
    const Ref<Popup> message = PopupManager::Instance().GetCurrentPopup();
    do {
      co_await NextFrame();
    } while (message && message->IsActive());
  }
}

// Minutes are not wrapped into hours: 3661 gives "61:01".
std::string Util::GetTimeString(std::int64_t seconds) { return Format("{0:D2}:{1:D2}", seconds / 60, seconds % 60); }

std::string Util::GetStopwatchString(float seconds) {
  // Rounded down once, before the split, so that seconds and milliseconds agree: 3661.25 becomes
  // 3661250, then "61:01" and "250".
  const int milliseconds = FloorToInt(seconds * 1000);
  return Format("{0}:{1:D3}", GetTimeString(milliseconds / 1000), milliseconds % 1000);
}

std::string Util::GetTimeHourString(std::int64_t seconds) {
  return Format("{0:D2}:{1}", seconds / DateTime::kHour, GetTimeString(seconds % DateTime::kHour));
}

std::string Util::GetTimeDayString(std::int64_t seconds) {
  if (seconds < DateTime::kDay) return GetTimeHourString(seconds);
  // GetTimeString serves here for hours and minutes: 90060 seconds leave 3660 beyond the day,
  // which is 61 minutes, written "01:01".
  return Format("{0} {1}", GetTimeAmount(seconds), GetTimeString(seconds % DateTime::kDay / DateTime::kMinute));
}

// Rounds down to whole units, so 7199 seconds count as one hour and anything under a minute as 0
// minutes.
std::string Util::GetTimeAmount(std::int64_t seconds) {
  if (seconds >= DateTime::kDay) return TextManager::Format("day", seconds / DateTime::kDay);
  if (seconds >= DateTime::kHour) return TextManager::Format("hour", seconds / DateTime::kHour);
  return TextManager::Format("minute", seconds / DateTime::kMinute);
}

}  // namespace vosk
