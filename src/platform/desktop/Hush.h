// Silences standard error while it exists. The system's sound and display libraries print a complaint for every device
// that they try, which would bury the game's own line.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace vosk {

class Hush {
 public:
  Hush() {
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept >= 0) dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  Hush(const Hush&) = delete;
  ~Hush() {
    dup2(kept, STDERR_FILENO);
    close(kept);
  }

 private:
  const int kept = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

}  // namespace vosk
