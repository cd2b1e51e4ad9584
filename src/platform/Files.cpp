#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vosk {

std::FILE* OpenForWriting(const std::filesystem::path& file, bool append) {
  // Without a reader, a pipe refuses a writer that will not wait; with one, it is refused below.
  const int descriptor =
      open(file.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (append ? O_APPEND : 0),
           0666);
  if (descriptor < 0) return nullptr;
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(descriptor);
    return nullptr;
  }
  // Emptied only once it is known to be a file of ours.
  if ((!append && ftruncate(descriptor, 0) != 0) || fcntl(descriptor, F_SETFL, append ? O_APPEND : 0) != 0) {
    close(descriptor);
    return nullptr;
  }
  std::FILE* stream = fdopen(descriptor, append ? "a" : "w");
  if (!stream) close(descriptor);
  return stream;
}

bool WriteWholeFile(const std::filesystem::path& file, std::string_view text, bool append) {
  std::FILE* stream = OpenForWriting(file, append);
  if (!stream) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  // A full disk may show itself only as the file is closed.
  return std::fclose(stream) == 0 && written;
}

bool CloseOnDisk(std::FILE* stream) {
  // Synced through the descriptor that wrote it: opened again by its name, the file might be another by then.
  const bool synced = std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  return std::fclose(stream) == 0 && synced;
}

}  // namespace vosk
