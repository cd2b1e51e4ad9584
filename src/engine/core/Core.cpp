// The out-of-line parts of the containers, refs and enumeration names.
#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace vosk {

void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size) {
  throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

void ThrowMissingKey() { throw std::out_of_range("the map has no such key"); }

void ThrowEmptyRef() { throw std::logic_error("an empty reference was used"); }

// Entry 0 stands for kFirstEnumValue, so value 0 is looked up at index 1. A value outside the
// table, or one whose entry is empty, comes back as its number.
std::string detail::NameOfValue(std::span<const std::string_view> names, int value) {
  const long index = static_cast<long>(value) - kFirstEnumValue;
  if (index < 0 || index >= std::ssize(names) || names[index].empty()) return std::to_string(value);
  return std::string(names[index]);
}

std::optional<int> detail::ValueOfName(std::span<const std::string_view> names, std::string_view name) {
  const auto found = std::find(names.begin(), names.end(), name);
  // Values without a name have empty entries, so an empty name would match one of them and has to
  // be refused.
  if (name.empty() || found == names.end()) return std::nullopt;
  return static_cast<int>(found - names.begin()) + kFirstEnumValue;
}

}  // namespace vosk
