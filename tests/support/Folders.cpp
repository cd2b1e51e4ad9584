#include "support/Folders.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vosk {

std::string SourceFolder() { return VOSK_SOURCE_FOLDER; }

TemporaryFolder::TemporaryFolder() : path(std::filesystem::temp_directory_path() / "vosk-XXXXXX") {
  if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

AsOrdinaryUser::AsOrdinaryUser() {
  syscall(SYS_capget, &header, powers);
  __user_cap_data_struct none[2] = {powers[0], powers[1]};
  none[0].effective = none[1].effective = 0;
  syscall(SYS_capset, &header, none);
}

AsOrdinaryUser::~AsOrdinaryUser() { syscall(SYS_capset, &header, powers); }

}  // namespace vosk
