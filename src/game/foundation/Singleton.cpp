/*
 * Gives a type's bare class name: `vosk::SaveManager` becomes `SaveManager`.
 */
#include "game/foundation/Singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace vosk {

std::string ClassName(const std::type_info& type) {
  // The demangler allocates its result with `malloc`, hence `std::free`.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Without a colon, `npos` + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace vosk
