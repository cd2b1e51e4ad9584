#pragma once

#include <string>

#include "platform/Clock.h"

namespace vosk {

class SystemClock final : public Clock {
 public:
  double Steady() const override;
  std::int64_t LocalNow() const override;
  std::int64_t ToLocal(std::int64_t utc) const override;
};

// Moves only when told to. Its time zone is UTC.
class SimulatedClock final : public Clock {
 public:
  // `start` reads "2030-01-31T12:00:00"; anything else throws.
  explicit SimulatedClock(const std::string& start);

  // A negative step sets the wall clock back; the steady clock then stays.
  void Advance(double seconds);

  double Steady() const override { return steady; }
  std::int64_t LocalNow() const override;
  std::int64_t ToLocal(std::int64_t utc) const override { return utc; }

 private:
  double steady = 0;
  double wallAtStart = 0;
};

}  // namespace vosk
