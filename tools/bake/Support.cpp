/*
 * Implements the shared helpers for whole files, hashes and threads. They keep no state between
 * calls, and failures leave them as exceptions: BakeError for a file, and a single runtime_error
 * that gathers what went wrong in parallel jobs.
 */
#include "Support.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>
#include <vector>

namespace vosk {

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  // The size is taken first and the read must deliver exactly that much, so a file that shrinks in
  // between is an error. An empty file gives an empty string.
  std::string bytes(fs::file_size(file), '\0');
  if (!in.read(bytes.data(), std::ssize(bytes))) throw BakeError(file, "cannot be read");
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(fs::absolute(file).parent_path());
  // The thread's id keeps two threads that write the same file from sharing a draft. The draft
  // lies in the same folder, so the rename can replace the old file in one step.
  const fs::path draft = fmt::format("{}.{}.draft", file.string(), gettid());
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  // Closing flushes what is still buffered, so a full disk shows in the check below and the old
  // file stays in place.
  out.close();
  if (!out) throw BakeError(file, "cannot be written");
  fs::rename(draft, file);
}

std::string Hash(std::string_view bytes) {
  // Sixteen hex digits of hash, then the length in hex: 300 bytes end in 12c.
  return fmt::format("{:016x}{:x}", std::hash<std::string_view>()(bytes), bytes.size());
}

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::vector<std::string> failures(count);
  std::atomic<size_t> next = 0;
  // Every thread runs this loop. The atomic counter gives each index to one thread only, and each
  // job has its own slot for a failure, so no lock is needed and the report follows the order of
  // the jobs.
  const auto work = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (const std::exception& error) {
        failures[i] = error.what();
      }
    }
  };
  std::vector<std::thread> threads;
  // Counts from 1 because the calling thread works too. With one job, or when the number of cores
  // is unknown and given as 0, it works alone.
  for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i) threads.emplace_back(work);
  work();
  for (std::thread& thread : threads) thread.join();

  std::string report;
  for (const std::string& failure : failures) {
    if (!failure.empty()) report += (report.empty() ? "" : "\n") + failure;
  }
  if (!report.empty()) throw std::runtime_error(report);
}

}  // namespace vosk
