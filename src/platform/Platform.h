// The device and the outside services, as the engine and the game see them. Whoever runs the game fills one in and
// keeps it for as long as the engine lives; tests may put fakes in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vosk {

class Analytics;
class Clock;
class Device;
class Http;
class Preferences;
class RemoteSettings;
class Speaker;

class Platform {
 public:
  Platform();
  ~Platform();
  static Platform& Get();

  // For failures that nobody waits for; they reach the engine's log, or standard error while there is none.
  static void Report(const std::string& failure);
  std::function<void(const std::string&)> reportError;

  std::unique_ptr<Clock> clock;
  std::unique_ptr<Device> device;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Http> http;
  std::unique_ptr<Speaker> speaker;
  std::unique_ptr<Analytics> analytics;
  std::unique_ptr<RemoteSettings> remoteSettings;
};

}  // namespace vosk
