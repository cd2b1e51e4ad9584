// Files that the game writes beside the save, in folders that the player, a sync tool or another program may fill with
// anything. Whatever stands there that is no regular file (a pipe, a device, a link) is refused at once: opening it
// could wait for ever, or write where the game never meant to.
#pragma once

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct stat;

namespace vosk {

// Made when missing, emptied or appended to when a regular file; null when refused or when it cannot be opened.
std::FILE* OpenForWriting(const std::filesystem::path& file, bool append = false);
// All of the text, flushed; false when it was refused or not all of it was written.
bool WriteWholeFile(const std::filesystem::path& file, std::string_view text, bool append = false);
// Opens a regular file once, without waiting on a pipe or the like that may stand at its name by now, and gives its
// status; -1 for anything else, and for a link unless `followLinks`. The descriptor then reads as any other.
int OpenRegularFile(const std::filesystem::path& file, struct stat& status, bool followLinks);
// Up to `most` bytes from where the descriptor stands; fewer only at the file's end; nothing on a failure.
std::optional<std::string> ReadUpTo(int descriptor, std::size_t most);
// Up to `length` bytes from the start of a regular file no longer than `longest`, the file opened once; nothing when it
// was refused, is longer, or cannot be read.
std::optional<std::string> ReadFileStart(const std::filesystem::path& file, std::size_t length, std::uintmax_t longest);
// Closes a stream of `OpenForWriting` once all that was written to it is on the disk, as a draft must be before it
// takes the name of the file it replaces; false when any of it may be lost.
bool CloseOnDisk(std::FILE* stream);

}  // namespace vosk
