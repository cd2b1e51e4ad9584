#pragma once

#include <linux/capability.h>

#include <atomic>
#include <string>
#include <thread>

namespace vosk {

// The project's top folder.
std::string SourceFolder();

// A new empty folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path; }

 private:
  std::string path;
};

// A named pipe in place of a file, which no writer of the game may wait on. Should one wait all the same, the pipe is
// opened from its other end after two seconds and drained, so that the test ends, and can tell.
class PipeInPlace {
 public:
  explicit PipeInPlace(const std::string& path);
  ~PipeInPlace();
  PipeInPlace(const PipeInPlace&) = delete;

  bool WasWaitedOn() const { return waitedOn; }

 private:
  std::atomic<bool> waitedOn = false;
  std::jthread guard;
};

// Root passes by any file's mode. Without its powers, on this thread, it is held to the modes as any player is.
class AsOrdinaryUser {
 public:
  AsOrdinaryUser();
  ~AsOrdinaryUser();
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;

 private:
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct powers[2]{};
};

}  // namespace vosk
