/*
 * Runs one table of writers against things that may stand where a file should go, and checks that
 * each writer refuses and leaves the thing as it was. The table brings the writers to one form,
 * true for a written file, so a new one needs only a row to meet every case. `symlink_status` is
 * used throughout because it looks at a link itself, not at what it leads to.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/graphics/Graphics.h"
#include "platform/desktop/FileAnalytics.h"
#include "support/Folders.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;

// Each writer of the game's own files, as it meets something in a file's place: true when it wrote the file.
const std::pair<const char*, std::function<bool(const fs::path&)>> kWriters[] = {
    {"a whole file", [](const fs::path& file) { return WriteWholeFile(file, "text"); }},
    {"an appended line", [](const fs::path& file) { return WriteWholeFile(file, "line\n", true); }},
    {"a picture",
     [](const fs::path& file) {
       try {
         // Two by two pixels of four bytes each make the 16.
         Picture{2, 2, std::vector<unsigned char>(16, 255)}.Save(file);
         return true;
       } catch (const std::runtime_error&) {
         return false;
       }
     }},
    {"an event",
     [](const fs::path& file) {
       // The outcome is read from the disk: a regular file that is not empty. The type is tested
       // first, so the size of a pipe or folder is never asked for.
       FileAnalytics(file.string()).LogEvent("Build", {{"level", std::int64_t{3}}});
       std::error_code missing;
       return fs::symlink_status(file, missing).type() == fs::file_type::regular && fs::file_size(file, missing) > 0;
     }},
};

TEST(FilesTest, APipeInAFilesPlaceIsNeverWaitedOn) {
  const TemporaryFolder folder;
  for (const auto& [what, write] : kWriters) {
    SCOPED_TRACE(what);
    const fs::path file = fs::path(folder.Path()) / what;
    const PipeInPlace pipe(file);
    EXPECT_FALSE(write(file));
    EXPECT_FALSE(pipe.WasWaitedOn());
    EXPECT_EQ(fs::symlink_status(file).type(), fs::file_type::fifo);
  }
}

// A link could lead a write anywhere the player may write; one that leads nowhere, or round in a circle, is no file.
TEST(FilesTest, OnlyAFileOrNothingIsWrittenNeverWhatALinkLeadsTo) {
  const TemporaryFolder folder;
  const fs::path elsewhere = fs::path(folder.Path()) / "elsewhere";
  std::ofstream(elsewhere) << "kept";
  const std::pair<const char*, std::function<void(const fs::path&)>> odd[] = {
      {"link to a file", [&](const fs::path& file) { fs::create_symlink(elsewhere, file); }},
      {"dangling link", [&](const fs::path& file) { fs::create_symlink(file.string() + ".gone", file); }},
      {"link loop", [&](const fs::path& file) { fs::create_symlink(file, file); }},
      {"folder", [&](const fs::path& file) { fs::create_directory(file); }},
  };
  for (const auto& [what, write] : kWriters) {
    for (const auto& [kind, make] : odd) {
      SCOPED_TRACE(std::string(what) + " over a " + kind);
      const fs::path file = fs::path(folder.Path()) / (std::string(what) + " " + kind);
      make(file);
      const fs::file_type before = fs::symlink_status(file).type();
      EXPECT_FALSE(write(file));
      EXPECT_EQ(fs::symlink_status(file).type(), before);
    }
    // The same writer must succeed on a free name, which shows that the refusals above came from
    // what stood there.
    const fs::path plain = fs::path(folder.Path()) / (std::string(what) + " plain");
    EXPECT_TRUE(write(plain)) << what;
  }
  // "kept" is 4 bytes long, and a line appended through the link would have made it 9.
  EXPECT_EQ(fs::file_size(elsewhere), 4);
  EXPECT_FALSE(fs::exists(fs::path(folder.Path()) / "a whole file dangling link.gone"));
}

}  // namespace
}  // namespace vosk
