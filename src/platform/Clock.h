// The device's clocks. A local time is the seconds from 1970-01-01 00:00 to a reading of the wall clock.
#pragma once

#include <cstdint>

namespace vosk {

class Clock {
 public:
  virtual ~Clock() = default;

  // Seconds from some fixed moment; never goes back.
  virtual double Steady() const = 0;
  virtual std::int64_t LocalNow() const = 0;
  // The local time at that many Unix seconds.
  virtual std::int64_t ToLocal(std::int64_t utc) const = 0;
};

}  // namespace vosk
