#include "engine/graphics/PictureDecoders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/Texture.h"
#include "support/Folders.h"
#include "support/Pngs.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Holds every decode until it is opened, as a file on a mount that has gone away would; and counts them.
struct Gate {
  std::mutex mutex;
  std::condition_variable changed;
  bool open = false;
  std::vector<std::string> started;

  void Open() {
    const std::lock_guard locked(mutex);
    open = true;
    changed.notify_all();
  }
  bool WaitForStarts(std::size_t count) {
    std::unique_lock locked(mutex);
    return changed.wait_for(locked, 2s, [&] { return started.size() >= count; });
  }
};

PictureDecoders::Decode HeldAt(const std::shared_ptr<Gate>& gate) {
  return [gate](const std::string& file, PictureSize size) -> std::optional<Picture> {
    std::unique_lock locked(gate->mutex);
    gate->started.push_back(file);
    gate->changed.notify_all();
    gate->changed.wait(locked, [&] { return gate->open; });
    return Picture{size.width, size.height, std::vector<unsigned char>(std::size_t{4} * size.width * size.height)};
  };
}

int ThreadsOfProcess() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

std::vector<Texture> Pages(int count) {
  std::vector<Texture> pages;
  for (int i = 0; i < count; ++i) pages.push_back({.width = 4, .height = 4, .file = "cover_" + std::to_string(i)});
  return pages;
}

// A fling brings many rows past: the work of those that are gone is never begun, and no more than a few threads ever
// decode, the rows now in view first.
TEST(PictureDecodersTest, AFewThreadsDecodeWhatIsInViewAndDropWhatHasGone) {
  const auto gate = std::make_shared<Gate>();
  const std::vector<Texture> pages = Pages(40);
  const int threadsBefore = ThreadsOfProcess();
  PictureDecoders decoders(HeldAt(gate));
  const auto frame = [&](long number) {
    decoders.Want(pages[2 * number - 2], number);
    decoders.Want(pages[2 * number - 1], number);
    decoders.DropUnwantedBefore(number - 1);
  };
  frame(1);
  ASSERT_TRUE(gate->WaitForStarts(2));
  for (long number = 2; number <= 20; ++number) frame(number);
  EXPECT_LE(ThreadsOfProcess() - threadsBefore, PictureDecoders::kThreads);
  EXPECT_EQ(decoders.ThreadsStarted(), PictureDecoders::kThreads);

  gate->Open();
  const std::vector<const Texture*> inView{&pages[36], &pages[37], &pages[38], &pages[39]};
  EXPECT_TRUE(decoders.Await(inView, PictureDecoders::Clock::now() + 2s).empty());
  for (const Texture* page : inView) EXPECT_TRUE(decoders.Take(*page).value()) << page->file;
  // The first two had begun before the fling went on; only those in view since were decoded after them.
  const std::lock_guard locked(gate->mutex);
  EXPECT_EQ(gate->started.size(), 2 + inView.size());
  EXPECT_TRUE(gate->started[2] == "cover_38" || gate->started[2] == "cover_39") << "the latest first";
}

// Quitting while a file holds a decoder for ever: nothing waits for it, and when it comes back at last it finds the
// decoders gone and touches nothing of theirs.
TEST(PictureDecodersTest, TheOwnerGoesAtOnceWhileADecodeIsHeld) {
  auto gate = std::make_shared<Gate>();
  const std::vector<Texture> pages = Pages(3);
  auto decoders = std::make_unique<PictureDecoders>(HeldAt(gate));
  for (const Texture& page : pages) decoders->Want(page, 1);
  ASSERT_TRUE(gate->WaitForStarts(2));
  EXPECT_EQ(decoders->Await({&pages[0]}, PictureDecoders::Clock::now() + 50ms).size(), 1);

  const auto start = PictureDecoders::Clock::now();
  decoders.reset();
  EXPECT_LT(PictureDecoders::Clock::now() - start, 50ms);

  const std::weak_ptr<Gate> held = gate;
  gate->Open();
  gate.reset();
  for (int tries = 0; !held.expired() && tries < 200; ++tries) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(held.expired()) << "the threads let go of all they shared once done";
}

// Whatever stands in a cover's place costs no more than the picture it claims to be, and is no picture unless it is
// whole.
TEST(PictureDecodersTest, OnlyAWholePictureOfItsOwnSizeIsDecoded) {
  const TemporaryFolder folder;
  const auto path = [&](const char* name) { return folder.Path() + "/" + name; };
  Picture{2, 3, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 128, 1, 2, 3, 4, 5, 6, 7, 8}}.Save(
      path("good.png"));
  const std::string good = [&] {
    std::ifstream file(path("good.png"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }();
  std::ofstream(path("cut.png"), std::ios::binary) << good.substr(0, good.size() - 20);
  std::ofstream(path("spoilt.png"), std::ios::binary) << good.substr(0, 40) << std::string(good.size() - 40, 'x');
  std::ofstream(path("zeros.png"), std::ios::binary) << PngFollowedByZeros(512, 512, 1024);
  std::ofstream(path("exact.png"), std::ios::binary) << PngFollowedByZeros(512, 512, 0);
  std::ofstream(path("long.png"), std::ios::binary) << good << std::string(8 << 20, '\0');
  // A few chunks beside the pixels are as a picture may have them; the file full of them takes the reader far longer
  // than its pixels do.
  std::ofstream(path("beside.png"), std::ios::binary) << WithChunksBeforePixels(PngFollowedByZeros(512, 512, 0), 8);
  std::ofstream(path("crowded.png"), std::ios::binary)
      << WithChunksBeforePixels(PngFollowedByZeros(512, 512, 0), 190'000);
  fs::create_symlink(path("good.png"), path("link.png"));
  mkfifo(path("pipe.png").c_str(), 0666);
  fs::create_directory(path("folder.png"));

  const PictureSize small{2, 3};
  const PictureSize cover{512, 512};
  const struct {
    const char* file;
    PictureSize size;
    bool decoded;
  } cases[] = {
      {"good.png", small, true},     {"exact.png", cover, true},    {"good.png", {3, 2}, false},
      {"cut.png", small, false},     {"spoilt.png", small, false},  {"zeros.png", cover, false},
      {"long.png", small, false},    {"link.png", small, false},    {"pipe.png", small, false},
      {"folder.png", small, false},  {"missing.png", small, false}, {"beside.png", cover, true},
      {"crowded.png", cover, false},
  };
  for (const auto& [file, size, decoded] : cases) {
    const auto start = PictureDecoders::Clock::now();
    const std::optional<Picture> picture = outside::ReadPicture(path(file), size);
    EXPECT_LT(PictureDecoders::Clock::now() - start, 200ms) << file;
    EXPECT_EQ(picture.has_value(), decoded) << file;
  }
  const Picture read = *outside::ReadPicture(path("good.png"), small);
  EXPECT_EQ(read.rgba, Picture::Load(path("good.png")).rgba);
  EXPECT_EQ(outside::ReadPictureSize(path("zeros.png")), cover);
  EXPECT_EQ(outside::ReadPictureSize(path("pipe.png")), std::nullopt);
  EXPECT_EQ(outside::ReadPictureSize(path("link.png")), std::nullopt);
}

}  // namespace
}  // namespace vosk
