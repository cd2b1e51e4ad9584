// The names of an enumeration's values, as the compiler knows them. Values from -1 to 46 are found.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace vosk {

namespace detail {

inline constexpr int kFirstEnumValue = -1;
inline constexpr int kEnumValues = 48;

template <auto Value>
constexpr std::string_view ValueName() {
  // "... [Value = vosk::Side::PLAYER]" for a named value, "... [Value = (vosk::Side)7]" for any other.
  constexpr std::string_view text = __PRETTY_FUNCTION__;
  constexpr auto start = text.find_last_of(":) ") + 1;
  if (text[start] == '-' || (text[start] >= '0' && text[start] <= '9')) return {};
  return text.substr(start, text.size() - 1 - start);
}

template <class E, int... I>
constexpr auto ValueNames(std::integer_sequence<int, I...>) {
  return std::array{ValueName<static_cast<E>(I + kFirstEnumValue)>()...};
}

template <class E>
inline constexpr auto kValueNames = ValueNames<E>(std::make_integer_sequence<int, kEnumValues>());

std::string NameOfValue(std::span<const std::string_view> names, int value);
std::optional<int> ValueOfName(std::span<const std::string_view> names, std::string_view name);

}  // namespace detail

// A value without a name gives its number.
template <class E>
std::string EnumName(E value) {
  return detail::NameOfValue(detail::kValueNames<E>, static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  const std::optional<int> value = detail::ValueOfName(detail::kValueNames<E>, name);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace vosk
