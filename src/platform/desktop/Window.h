// The game's window with its GL context, and what happens to it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace vosk {

struct WindowEvent {
  enum class Kind { Press, Move, Release, Wheel, Back, Pause, Resume, Quit };

  Kind kind;
  int finger = 0;
  float x = 0;  // pixels from the bottom left
  float y = 0;  // for the wheel: its notches
};

// Tells of a failure that ends the launch in a box of its own, for a player who started the game from a menu and sees
// no standard error. Does nothing where there is no display.
void ShowFailure(const std::string& title, const std::string& text);

class Window {
 public:
  // Without a size it is as tall as suits the display. An offscreen one needs no display. Throws when it cannot open.
  Window(int width, int height, bool offscreen);
  ~Window();
  Window(const Window&) = delete;

  int Width() const;
  int Height() const;
  void SetIcon(const std::string& pngFile, int x, int y, int width, int height);
  // Waits up to that long for something to happen. SIGINT and SIGTERM come as `Quit`.
  std::optional<WindowEvent> NextEvent(double waitSeconds);
  void Present();

 private:
  std::optional<WindowEvent> Translate(const SDL_Event& event);
  WindowEvent At(WindowEvent::Kind kind, int finger, float across, float down) const;

  SDL_Window* window = nullptr;
  void* context = nullptr;
};

}  // namespace vosk
