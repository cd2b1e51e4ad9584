#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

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

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t length,
                                         std::uintmax_t longest) {
  // Opening a pipe that will not wait returns at once, and it is refused below.
  const int descriptor = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (descriptor < 0) return std::nullopt;
  struct stat status {};
  std::optional<std::string> bytes;
  if (fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
      static_cast<std::uintmax_t>(status.st_size) <= longest) {
    bytes.emplace(std::min<std::uintmax_t>(length, status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t got = read(descriptor, bytes->data() + done, bytes->size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += got;
    }
    // A file that shrank as it was read is no whole file.
    if (done < bytes->size()) bytes.reset();
  }
  close(descriptor);
  return bytes;
}

bool CloseOnDisk(std::FILE* stream) {
  // Synced through the descriptor that wrote it: opened again by its name, the file might be another by then.
  const bool synced = std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
  return std::fclose(stream) == 0 && synced;
}

}  // namespace vosk
