// A few threads that decode pictures from outside the content, those most lately wanted first. Work that is no longer
// wanted is dropped before it starts. Nothing ever waits for a thread, since a file may keep one for ever: the owner
// goes at once, and a thread that finishes after that touches only the state it shares, which it keeps alive itself.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/OutsidePictures.h"

namespace vosk {

struct Texture;

class PictureDecoders {
 public:
  // Runs on the threads: nothing when the file holds no such picture. It must touch nothing that the process ends.
  using Decode = std::function<std::optional<Picture>(const std::string& file, PictureSize size)>;
  using Clock = std::chrono::steady_clock;

  static constexpr int kThreads = 2;

  explicit PictureDecoders(Decode decode = outside::ReadPicture, int threads = kThreads);
  // Returns at once, whatever the threads are doing.
  ~PictureDecoders();
  PictureDecoders(const PictureDecoders&) = delete;
  PictureDecoders& operator=(const PictureDecoders&) = delete;

  // Asks for the page's picture, or says that it is still wanted in that frame.
  void Want(const Texture& page, long frame);
  // Forgets the work, waiting or done, that was last wanted before that frame. Work under way goes on.
  void DropUnwantedBefore(long frame);
  // Once decoded, the picture, or nothing in it when it is none; taken out.
  std::optional<std::optional<Picture>> Take(const Texture& page);
  // Whether the page was decoded and turned out to be no picture; it is still to be taken.
  bool FoundNoPicture(const Texture& page) const;
  // Until each is decoded, or until then. Gives those that are not.
  std::vector<const Texture*> Await(const std::vector<const Texture*>& pages, Clock::time_point until);
  int ThreadsStarted() const;

 private:
  struct Shared;
  static void Work(std::shared_ptr<Shared> shared);

  std::shared_ptr<Shared> shared;
};

}  // namespace vosk
