// What every step of the bake needs: errors, files, hashes and threads.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vosk {

namespace fs = std::filesystem;

// A broken source. `where` is its file, with the line when that is known.
class BakeError : public std::runtime_error {
 public:
  BakeError(const std::string& where, const std::string& reason) : std::runtime_error(where + ": error: " + reason) {}
};

std::string ReadFile(const fs::path& file);

// Creates the folders. Readers see the old file or the new one, never a part of it.
void WriteFile(const fs::path& file, std::string_view bytes);

// A short name for `bytes`, fit for a file name.
std::string Hash(std::string_view bytes);

// Runs job(0) to job(count - 1) on all cores, then throws one error that lists every failure.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace vosk
