// The log stream. Every line goes to standard error and to the listeners of `Log::Lines` (core/Event.h).
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace vosk {

template <class... Args>
class Event;

enum class LogKind { Plain, Warning, Error };

namespace Log {

void Plain(const std::string& message);
void Warning(const std::string& message);
// An error that has been written before is not written again.
void Error(const std::string& message, const std::string& stack = {});

// Message, stack text, kind.
Event<const std::string&, const std::string&, LogKind>& Lines();
const std::vector<std::string>& Errors();
// Hands over the errors so far and forgets them.
std::vector<std::string> TakeErrors();

// Writes the error line for a failure inside `place`, a type's mangled name or plain words.
void Failure(const std::exception& failure, const char* place);

}  // namespace Log

// Runs `call`; a failure in it becomes an error line and goes no further.
void Guarded(const char* place, auto&& call) {
  try {
    call();
  } catch (const std::exception& failure) {
    Log::Failure(failure, place);
  }
}

}  // namespace vosk
