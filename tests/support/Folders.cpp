/*
 * Gives tests a place on disk and awkward conditions to run in: a throwaway folder, a pipe where a
 * file is expected, and a thread without root's powers. Each begins in a constructor and ends in a
 * destructor, so it is over even when a test stops halfway. The pipe's destructor ends only its
 * thread; the pipe itself stays on disk.
 */
#include "support/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vosk {

std::string SourceFolder() { return VOSK_SOURCE_FOLDER; }

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "vosk-XXXXXX") {
  // mkdtemp writes the real name over the X's, inside the string itself.
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  // The overload with an error code is used because a destructor must not throw.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

PipeInPlace::PipeInPlace(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  if (mkfifo(path.c_str(), 0666) != 0) throw std::runtime_error("cannot make a pipe at " + path);
  // The path is copied, since the parameter is gone while the thread runs. The thread also writes
  // waitedOn, which is declared before it and so outlives it.
  guard = std::jthread([this, path](std::stop_token stop) {
    using namespace std::chrono_literals;
    for (auto waited = 0ms; waited < 2000ms; waited += 10ms) {
      if (stop.stop_requested()) return;
      std::this_thread::sleep_for(10ms);
    }
    // Both a reader and a writer for whoever waits on either.
    const int end = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (end < 0) return;
    waitedOn = true;
    char drained[4096];
    while (!stop.stop_requested()) {
      // Draining keeps a writer from blocking on a full pipe. The read does not block, so a stop
      // is noticed within about a millisecond.
      if (read(end, drained, sizeof drained) <= 0) std::this_thread::sleep_for(1ms);
    }
    close(end);
  });
}

// The jthread's own destructor asks it to stop and joins it.
PipeInPlace::~PipeInPlace() = default;

AsOrdinaryUser::AsOrdinaryUser() {
  syscall(SYS_capget, &header, powers);
  __user_cap_data_struct none[2] = {powers[0], powers[1]};
  // Only the effective set is cleared. The permitted set stays, which lets the destructor take the
  // powers up again.
  none[0].effective = none[1].effective = 0;
  syscall(SYS_capset, &header, none);
}

AsOrdinaryUser::~AsOrdinaryUser() { syscall(SYS_capset, &header, powers); }

}  // namespace vosk
