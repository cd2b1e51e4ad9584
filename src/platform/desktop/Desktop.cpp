/*
 * Builds the platform in one place: it settles the data folder first, since the preferences,
 * analytics, snapshots and device are all given paths in it, then fills in each service. Real and
 * simulated games share most services and differ in clock, device, speaker and notifications. The
 * baked content is found separately, from where the running program lies.
 */
#include "platform/desktop/Desktop.h"

#include <cstdlib>
#include <filesystem>

#include "platform/desktop/ClipboardSharing.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FileAnalytics.h"
#include "platform/desktop/FileSnapshots.h"
#include "platform/desktop/HouseVideos.h"
#include "platform/desktop/HttpRemoteSettings.h"
#include "platform/desktop/LocalProfile.h"
#include "platform/desktop/Speakers.h"
#include "platform/desktop/SqlitePreferences.h"

namespace vosk {
namespace {

std::string UsersDataFolder() {
  // A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME=/home/me,
  // the folder is /home/me/.local/share/vosk.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return std::string(data) + "/vosk";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/vosk";
  throw std::runtime_error("there is no home folder; name a data folder with --data-dir");
}

}  // namespace

std::unique_ptr<Platform> OpenDesktop(const Options& options, bool simulated) {
  // A simulated game must never write over the player's own save.
  if (simulated && options.dataFolder.empty()) throw std::invalid_argument("a simulated game needs a data folder");
  const std::string folder = options.dataFolder.empty() ? UsersDataFolder() : options.dataFolder;
  std::error_code failure;
  // A folder that already exists is no failure; the error code is set only when it cannot be made
  // or something else is in the way.
  std::filesystem::create_directories(folder, failure);
  if (failure) throw std::runtime_error("cannot make the data folder " + folder + ": " + failure.message());

  auto platform = std::make_unique<Platform>();
  platform->preferences = std::make_unique<SqlitePreferences>(folder + "/preferences.db");
  platform->http = std::make_unique<CurlHttp>();
  platform->analytics = std::make_unique<FileAnalytics>(folder + "/analytics.jsonl");
  platform->remoteSettings = std::make_unique<HttpRemoteSettings>();
  platform->videoAds = std::make_unique<HouseVideoAds>();
  platform->rewardedAds = std::make_unique<HouseRewardedAds>();
  platform->account = std::make_unique<LocalAccount>();
  platform->snapshots = std::make_unique<FileSnapshots>(folder + "/snapshots");
  platform->achievements = std::make_unique<LocalAchievements>();
  platform->leaderboards = std::make_unique<LocalLeaderboards>();
  platform->sharing = std::make_unique<ClipboardSharing>();
  if (simulated) {
    // Throws when the start time does not parse, so a bad option ends the opening here.
    platform->clock = std::make_unique<SimulatedClock>(options.now);
    platform->device = std::make_unique<SimulatedDevice>(folder, options.seed, options.language);
    platform->speaker = std::make_unique<SilentSpeaker>();
    platform->notifications = std::make_unique<SimulatedNotifications>();
  } else {
    platform->clock = std::make_unique<SystemClock>();
    platform->device = std::make_unique<DesktopDevice>(folder);
    platform->speaker = OpenSpeaker();
    platform->notifications = std::make_unique<DesktopNotifications>();
  }
  return platform;
}

std::string FindContentFolder() {
  // The kernel's link names the running binary itself, so neither the working directory nor the
  // way the program was started matters. It throws if the link cannot be read.
  const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path beside = programs / "content";
  // For /usr/bin/vosk this tries /usr/bin/content, then falls back to /usr/share/vosk without
  // checking that it exists.
  return std::filesystem::exists(beside) ? beside : programs.parent_path() / "share/vosk";
}

}  // namespace vosk
