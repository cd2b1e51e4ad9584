/*
 * Keeps one entry for each wanted page and moves it from WAITING through UNDER_WAY to DONE. Want
 * adds entries and starts threads as needed, Work decodes, and Take removes the result. One mutex
 * guards the entries, the thread count and `closed`, and is let go only while a thread decodes or
 * waits.
 */
#include "engine/graphics/PictureDecoders.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"

namespace vosk {

struct PictureDecoders::Shared {
  enum class Stage { WAITING, UNDER_WAY, DONE };
  struct Entry {
    std::string file;
    PictureSize size;
    long wanted = 0;
    Stage stage = Stage::WAITING;
    std::optional<Picture> picture;
  };

  Decode decode;
  int threadsWanted = 0;
  std::mutex mutex;
  std::condition_variable work;  // for the threads
  std::condition_variable done;  // for the owner
  // Kept while under way, so that a thread always finds its own.
  std::map<const Texture*, Entry> entries;
  int threadsStarted = 0;
  bool closed = false;
};

PictureDecoders::PictureDecoders(Decode decode, int threads) : shared(std::make_shared<Shared>()) {
  shared->decode = std::move(decode);
  shared->threadsWanted = threads;
}

PictureDecoders::~PictureDecoders() {
  const std::lock_guard locked(shared->mutex);
  shared->closed = true;
  shared->work.notify_all();
}

void PictureDecoders::Want(const Texture& page, long frame) {
  const std::lock_guard locked(shared->mutex);
  const auto [entry, isNew] = shared->entries.try_emplace(&page);
  entry->second.wanted = frame;
  // A page already known only has its frame renewed; its file and size stay as first asked for.
  if (!isNew) return;
  entry->second.file = page.file;
  entry->second.size = {page.width, page.height};
  if (shared->threadsStarted < shared->threadsWanted) {
    try {
      // The thread gets its own share of the state, and can first lock the mutex when this call
      // returns.
      std::thread(Work, shared).detach();
      ++shared->threadsStarted;
    } catch (const std::system_error&) {
      // Those already started do the work.
    }
  }
  shared->work.notify_one();
}

void PictureDecoders::DropUnwantedBefore(long frame) {
  const std::lock_guard locked(shared->mutex);
  std::erase_if(shared->entries, [&](const auto& each) {
    // Work looks its entry up again after decoding, so one under way must stay. Once done, it can
    // go in a later call.
    return each.second.wanted < frame && each.second.stage != Shared::Stage::UNDER_WAY;
  });
}

std::optional<std::optional<Picture>> PictureDecoders::Take(const Texture& page) {
  const std::lock_guard locked(shared->mutex);
  const auto entry = shared->entries.find(&page);
  if (entry == shared->entries.end() || entry->second.stage != Shared::Stage::DONE) return std::nullopt;
  std::optional<Picture> picture = std::move(entry->second.picture);
  shared->entries.erase(entry);
  // No picture still comes back as a filled outer optional, unlike a page that is not done.
  return picture;
}

bool PictureDecoders::FoundNoPicture(const Texture& page) const {
  const std::lock_guard locked(shared->mutex);
  const auto entry = shared->entries.find(&page);
  return entry != shared->entries.end() && entry->second.stage == Shared::Stage::DONE && !entry->second.picture;
}

std::vector<const Texture*> PictureDecoders::Await(const std::vector<const Texture*>& pages, Clock::time_point until) {
  std::unique_lock locked(shared->mutex);
  const auto notDone = [&] {
    std::vector<const Texture*> left;
    for (const Texture* page : pages) {
      const auto entry = shared->entries.find(page);
      // A page without an entry, never asked for or already taken, does not hold up the wait.
      if (entry != shared->entries.end() && entry->second.stage != Shared::Stage::DONE) left.push_back(page);
    }
    return left;
  };
  shared->done.wait_until(locked, until, [&] { return notDone().empty(); });
  return notDone();
}

int PictureDecoders::ThreadsStarted() const {
  const std::lock_guard locked(shared->mutex);
  return shared->threadsStarted;
}

void PictureDecoders::Work(std::shared_ptr<Shared> shared) {
  std::unique_lock locked(shared->mutex);
  while (true) {
    const auto next = [&] {
      auto best = shared->entries.end();
      for (auto each = shared->entries.begin(); each != shared->entries.end(); ++each) {
        // The latest frame wins; on a tie the first in the map's order stays.
        if (each->second.stage == Shared::Stage::WAITING &&
            (best == shared->entries.end() || each->second.wanted > best->second.wanted)) {
          best = each;
        }
      }
      return best;
    };
    shared->work.wait(locked, [&] { return shared->closed || next() != shared->entries.end(); });
    if (shared->closed) return;
    const auto entry = next();
    entry->second.stage = Shared::Stage::UNDER_WAY;
    // Copied under the lock, because the decoding runs without it. The page itself serves only as
    // a key here and is never read.
    const std::string file = entry->second.file;
    const PictureSize size = entry->second.size;
    const Texture* const page = entry->first;

    locked.unlock();
    std::optional<Picture> picture;
    // An exception that left the thread would end the process.
    try {
      picture = shared->decode(file, size);
    } catch (const std::exception&) {
      // No picture.
    }
    locked.lock();
    // The owner may have gone during the decoding, and then nobody is left to take the result.
    if (shared->closed) return;
    Shared::Entry& finished = shared->entries.at(page);
    finished.picture = std::move(picture);
    finished.stage = Shared::Stage::DONE;
    shared->done.notify_all();
  }
}

}  // namespace vosk
