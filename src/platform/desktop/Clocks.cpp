/*
 * Answers the clock's questions from the operating system, or from two sums of seconds that only
 * Advance changes once the constructor has set them.
 */
#include "platform/desktop/Clocks.h"

#include <cmath>
#include <ctime>
#include <stdexcept>

namespace vosk {

// The boot clock goes on while the machine sleeps, as the player's timers must.
double SystemClock::Steady() const {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::int64_t SystemClock::LocalNow() const { return ToLocal(std::time(nullptr)); }

std::int64_t SystemClock::ToLocal(std::int64_t utc) const {
  const std::time_t moment = utc;
  std::tm local{};
  return localtime_r(&moment, &local) ? utc + local.tm_gmtoff : utc;
}

SimulatedClock::SimulatedClock(const std::string& start) {
  std::tm fields{};
  const char* rest = strptime(start.c_str(), "%Y-%m-%dT%H:%M:%S", &fields);
  // strptime stops after the last field it matches, so text left over, such as a trailing "Z", is
  // refused too.
  if (!rest || *rest) throw std::invalid_argument(start + " is no time like 2030-01-31T12:00:00");
  wallAtStart = static_cast<double>(timegm(&fields));
}

// From a start of 1000, Advance(5) makes the wall clock 1005; Advance(-3) then lowers the start to
// 997, giving 1002 while steady stays 5.
void SimulatedClock::Advance(double seconds) { (seconds < 0 ? wallAtStart : steady) += seconds; }

std::int64_t SimulatedClock::LocalNow() const { return static_cast<std::int64_t>(std::floor(wallAtStart + steady)); }

}  // namespace vosk
