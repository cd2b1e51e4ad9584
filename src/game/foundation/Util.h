// Stateless operations that all of the game shares. The targeting searches are in units/TargetList.h.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/scene/Routine.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/Records.h"

namespace vosk {

// Anything that can fill a placeholder. An enumeration gives its name.
struct FormatArgument {
  FormatArgument(std::string text) : value(std::move(text)) {}
  FormatArgument(std::string_view text) : value(std::string(text)) {}
  FormatArgument(const char* text) : value(std::string(text)) {}
  FormatArgument(bool flag) : value(std::string(flag ? "True" : "False")) {}
  FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
  FormatArgument(std::floating_point auto number) : value(static_cast<double>(number)) {}
  FormatArgument(Vec2 vector);
  template <class E>
    requires std::is_enum_v<E>
  FormatArgument(E kind) : value(EnumName(kind)) {}

  std::variant<std::string, std::int64_t, double> value;
};
using FormatArguments = std::initializer_list<FormatArgument>;

namespace Util {

// Texts

// Fills in {0}, {1}... A number may name its form: {0:n0} groups its digits, {0:D2} and {0:00} pad it with zeros,
// {0:F1} and {0:0.0} fix its decimals. A placeholder without an argument stays as it is.
std::string FormatList(std::string_view pattern, FormatArguments arguments);
std::string Format(std::string_view pattern, const auto&... arguments) {
  return FormatList(pattern, {FormatArgument(arguments)...});
}
// 1234567 gives "1,234,567".
std::string GroupDigits(std::int64_t number);
std::string ToLower(std::string text);
List<std::string> Split(std::string_view text, char separator);
// Nothing unless the whole text is a decimal number in range.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);

// Debug lines, written only under the switch DEBUG.

bool IsDebug();
void WriteDebug(FormatArguments pieces, std::string_view separator);
// The pieces joined as they are.
void Debug(const auto&... pieces) {
  if (IsDebug()) WriteDebug({FormatArgument(pieces)...}, "");
}
// The name, then each argument on a line of its own.
void DebugLog(std::string_view debugName, const auto&... arguments) {
  if (IsDebug()) WriteDebug({debugName, FormatArgument(arguments)...}, "\n");
}

// Refuses, before anything is shown, a setting without which the game could not be played: throws `ContentError`
// that names it.
void CheckSettings();

// The save's cipher, under the setting `encryptionKey`; the cipher text is Base64.

std::string Encrypt(std::string_view text);
// Nothing when it is no cipher text under that key.
std::optional<std::string> Decrypt(std::string_view text);

// The game's clock, which follows the network's time and not the device's.

TimeStamp CurrentTime();
inline DateTime GetDateTime(TimeStamp tick) { return {tick}; }
// A day key is "<year>_<day of the year>". Anything else reads as the device's today.
DateTime GetDateTime(const std::string& dayString);
std::string GetDayString(DateTime date);
std::string GetToday();
// Asks the server at `timeUrl` and hands its time to the game manager, on which it must run.
Routine GetNetworkTime();

std::string GetTimeString(std::int64_t seconds);      // 61:01
std::string GetTimeHourString(std::int64_t seconds);  // 01:01:01
std::string GetTimeDayString(std::int64_t seconds);   // the same, or from a day on "1d 01:01"
std::string GetTimeAmount(std::int64_t seconds);      // in the largest unit that fits
std::string GetStopwatchString(float seconds);        // 61:01:250

// Geometry. Angles are degrees from +x, -180 to 180.

float GetAngle(Vec2 from, Vec2 to);
FaceDirection GetDirection(float angle);
FaceDirection GetDirectionSide(float angle);
float GetPerpendicularAngle(float angle, bool left);
inline bool IsPosition(const Rect& rect, Vec2 position) { return rect.Contains(position); }

// Chance

Vec2 GetRandomPosition(const Rect& rect);
// Within `range` of `center` on each axis.
Vec2 GetRandomPosition(Vec2 center, Vec2 range);
// On an edge: 0 top, 1 left, 2 right, 3 bottom.
Vec2 GetSidePosition(const Rect& rect, int side);
Vec2 GetSidePosition(const Rect& rect, bool top, bool left, bool right, bool bottom);
// On any edge, each as likely.
Vec2 GetSidePosition(const Rect& rect);
// Below `count`, without bias, from the device's own source.
int SecureIndex(int count);
template <class T>
void Shuffle(List<T>& list) {
  for (int n = list.Count(); n > 1; --n) std::swap(list[SecureIndex(n)], list[n - 1]);
}

// A sum that stops at the limits of an int.
constexpr int SaturatingAdd(int a, int b) { return ClampToInt(static_cast<double>(a) + b); }

}  // namespace Util
}  // namespace vosk
