// Messages that the device shows later, while the game is in the background.
#pragma once

#include <string>

namespace vosk {

struct Notification {
  // A part of a PNG file, from its top left.
  struct Icon {
    std::string file;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
  };

  int id = 0;
  int seconds = 0;  // from now
  std::string title;
  std::string text;
  std::string smallIcon;  // by its name on the device
  Icon largeIcon;
};

class Notifications {
 public:
  virtual ~Notifications() = default;
  // In place of a waiting one with the same id.
  virtual void Schedule(const Notification& notification) = 0;
  // Those that wait, and those that are shown.
  virtual void RemoveAll() = 0;
};

}  // namespace vosk
