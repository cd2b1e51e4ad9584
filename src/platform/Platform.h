// The device and the outside services, as the engine and the game see them. Whoever runs the game fills one in and
// keeps it for as long as the engine lives; tests may put fakes in its place.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace vosk {

class Account;
class Achievements;
class Analytics;
class Clock;
class Device;
class Http;
class Leaderboards;
class Notifications;
class Preferences;
class RemoteSettings;
class RewardedAds;
class Sharing;
class Sheets;
class Snapshots;
class Speaker;
class VideoAds;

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
  std::unique_ptr<VideoAds> videoAds;
  std::unique_ptr<RewardedAds> rewardedAds;
  std::unique_ptr<Account> account;
  std::unique_ptr<Snapshots> snapshots;
  std::unique_ptr<Achievements> achievements;
  std::unique_ptr<Leaderboards> leaderboards;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<Sharing> sharing;

  Sheets* sheets = nullptr;  // set by the game, for as long as it can show them
};

}  // namespace vosk
