#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

int OpenRegularFile(const std::filesystem::path& file, struct stat& status, bool followLinks) {
  // Opening a pipe that will not wait returns at once, and it is refused below.
  const int descriptor =
      open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followLinks ? 0 : O_NOFOLLOW));
  if (descriptor >= 0 &&
      (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || fcntl(descriptor, F_SETFL, 0) != 0)) {
    close(descriptor);
    return -1;
  }
  return descriptor;
}

std::optional<std::string> ReadUpTo(int descriptor, std::size_t most) {
  std::string bytes(most, '\0');
  std::size_t length = 0;
  while (length < most) {
    const ssize_t got = read(descriptor, bytes.data() + length, most - length);
    if (got == 0) break;
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    length += static_cast<std::size_t>(got);
  }
  bytes.resize(length);
  return bytes;
}

std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t length,
                                         std::uintmax_t longest) {
  struct stat status {};
  const int descriptor = OpenRegularFile(file, status, false);
  if (descriptor < 0) return std::nullopt;
  std::optional<std::string> bytes;
  if (static_cast<std::uintmax_t>(status.st_size) <= longest) {
    const auto wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(length, status.st_size));
    bytes = ReadUpTo(descriptor, wanted);
    // A file that shrank as it was read is no whole file.
    if (bytes && bytes->size() < wanted) bytes.reset();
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
