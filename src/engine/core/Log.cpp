/*
 * Funnels plain lines, warnings and errors into `Write`, which prints first and tells the
 * listeners second. `Failure` words an exception as an error, and `Error` keeps a list that
 * doubles as its memory of what has been written. `TakeErrors` empties that list, so the same
 * message can then be written again.
 */
#include "engine/core/Log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>

#include "engine/Engine.h"
#include "engine/core/Event.h"

namespace vosk::Log {
namespace {

std::vector<std::string> errors;

void Write(const char* prefix, const std::string& message, const std::string& stack, LogKind kind) {
  std::fprintf(stderr, "%s%s\n", prefix, message.c_str());
  // A listener that logs must not hear itself.
  static bool telling = false;
  // A line logged by a listener is still printed above, but stops here.
  if (std::exchange(telling, true)) return;
  Lines()(message, stack, kind);
  telling = false;
}

std::string Readable(const char* place) {
  // The demangler allocates with `malloc`, hence `std::free`, and gives null for words that are no
  // mangled name, which then stay as they are. `N4vosk6CameraE` ends up as `Camera`.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(place, nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string text = name ? name.get() : place;
  return text.starts_with("vosk::") ? text.substr(6) : text;
}

}  // namespace

void Plain(const std::string& message) { Write("", message, {}, LogKind::Plain); }

void Warning(const std::string& message) { Write("warning: ", message, {}, LogKind::Warning); }

void Error(const std::string& message, const std::string& stack) {
  // Only the message is compared, so a repeat with another stack is dropped too.
  if (std::find(errors.begin(), errors.end(), message) != errors.end()) return;
  errors.push_back(message);
  Write("error: ", message, stack, LogKind::Error);
}

void Failure(const std::exception& failure, const char* place) {
  // What fails on the way out would only bury the reason.
  if (Engine::Exists() && !Engine::Get().AbortReason().empty()) return;
  const std::string name = Readable(place);
  Error(name + ": " + failure.what(), name);
}

Event<const std::string&, const std::string&, LogKind>& Lines() {
  static Event<const std::string&, const std::string&, LogKind> lines;
  return lines;
}

const std::vector<std::string>& Errors() { return errors; }

std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

}  // namespace vosk::Log
