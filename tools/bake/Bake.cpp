/*
 * Decides by comparing hashes which outputs a run has to write. The constructor turns the running
 * baker and the sorted sources into one stamp, then reads the ledger of the run before. Write and
 * Produce send an output through Claim, which records it under the mutex and answers false when
 * hash and file are still as the ledger says. Finish comes last: it deletes former outputs that
 * were not claimed and replaces the ledger.
 */
#include "Bake.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace vosk {
namespace {

// The stamp of the last complete run, then a line of hash and path for each output.
constexpr const char* kLedger = ".baked";
// Stands in a ledger line where a hash would, so it can never equal the hash that Claim compares
// with.
constexpr const char* kChanging = "changing";

std::string Fingerprint(const fs::path& file) {
  return fmt::format("{} {} {}\n", file.string(), fs::file_size(file),
                     fs::last_write_time(file).time_since_epoch().count());
}

}  // namespace

Bake::Bake(fs::path contentFolder, fs::path outFolder, fs::path cacheFolder)
    : content(std::move(contentFolder)), out(std::move(outFolder)), cache(std::move(cacheFolder)) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) sources.push_back(entry.path());
  }
  std::ranges::sort(sources);

  std::string fingerprints = Fingerprint("/proc/self/exe");
  for (const fs::path& source : sources) fingerprints += Fingerprint(source);
  stamp = Hash(fingerprints);

  std::ifstream ledger(out / kLedger);
  ledger >> lastStamp;
  // Skipping blanks before getline keeps a path with spaces in one piece. Later lines win, so an
  // appended "changing" replaces the hash of the same output further up.
  for (std::string hash, output; ledger >> hash >> std::ws && std::getline(ledger, output);) {
    lastOutputs[output] = hash;
    // One unfinished output is enough to make IsUpToDate false, whatever stamp the first line
    // holds.
    if (hash == kChanging) lastStamp.clear();
  }
}

bool Bake::IsUpToDate() const {
  return stamp == lastStamp &&
         std::ranges::all_of(lastOutputs, [&](const auto& output) { return fs::exists(out / output.first); });
}

std::vector<fs::path> Bake::Sources(std::string_view folder, std::string_view ending) const {
  const std::string prefix = folder.empty() ? "" : std::string(folder) + '/';
  std::vector<fs::path> found;
  for (const fs::path& source : sources) {
    const std::string name = NameOf(source);
    if (name.starts_with(prefix) && name.ends_with(ending)) found.push_back(source);
  }
  return found;
}

std::string Bake::NameOf(const fs::path& source) const { return source.lexically_relative(content); }

void Bake::Write(const std::string& output, std::string_view bytes) {
  if (Claim(output, Hash(bytes))) WriteFile(out / output, bytes);
}

void Bake::Produce(const std::string& output, std::string_view recipe, const Maker& make) {
  if (Claim(output, Hash(recipe))) WriteFile(out / output, Cached(recipe, make));
}

std::string Bake::Cached(std::string_view recipe, const Maker& make) const {
  const std::string hash = Hash(recipe);
  const fs::path file = cache / hash.substr(0, 2) / hash;
  // Files are named by the recipe's hash, so an existing one is returned without calling `make`.
  if (fs::exists(file)) return ReadFile(file);
  std::string bytes = make();
  WriteFile(file, bytes);
  return bytes;
}

bool Bake::Claim(const std::string& output, const std::string& hash) {
  const std::lock_guard lock(mutex);
  if (!outputs.emplace(output, hash).second) throw BakeError(output, "is baked from two sources");
  const auto last = lastOutputs.find(output);
  if (last != lastOutputs.end() && last->second == hash && fs::exists(out / output)) return false;

  // Should this run fail later on, the ledger must not vouch for what the file held before.
  fs::create_directories(out);
  // The first word of a ledger is read as the stamp, so a new one needs a filler there before its
  // first output line.
  const bool isNew = !fs::exists(out / kLedger);
  std::ofstream(out / kLedger, std::ios::app) << (isNew ? "none\n" : "") << kChanging << ' ' << output << '\n';
  return true;
}

void Bake::Finish() {
  for (const auto& [output, hash] : lastOutputs) {
    if (!outputs.contains(output)) fs::remove(out / output);
  }
  std::string ledger = stamp + '\n';
  for (const auto& [output, hash] : outputs) ledger += hash + ' ' + output + '\n';
  WriteFile(out / kLedger, ledger);
}

}  // namespace vosk
