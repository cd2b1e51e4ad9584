/*
 * Opens a resizable SDL window with an OpenGL ES 2 context and turns SDL's events into
 * WindowEvents. NextEvent pulls from SDL's queue, Translate picks out the events that matter, and
 * At places them in drawable pixels counted from the bottom left, so touch and mouse share one
 * scale. The constructor starts SDL's video subsystem and the destructor stops it. ShowFailure
 * uses none of this and works without a Window.
 */
#include "platform/desktop/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

#include "platform/desktop/Hush.h"

namespace vosk {
namespace {

using Kind = WindowEvent::Kind;

constexpr int kPortraitWidth = 640;
constexpr int kPortraitHeight = 1136;

// Call it straight after the SDL call that failed, as it reads SDL's latest error.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// SDL falls back on drawing offscreen, which counts only when it was asked for.
bool FindDisplay() {
  const Hush hush;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  return SDL_GetHint(SDL_HINT_VIDEODRIVER) || std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
}

}  // namespace

void ShowFailure(const std::string& title, const std::string& text) {
  // In lines that a narrow display shows whole.
  constexpr std::size_t kWidest = 60;
  std::string lines;
  std::size_t lineStart = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    // A line's length counts the space after each word. With 55 characters so far, a word of 5
    // still fits and one of 6 wraps, its newline replacing that last space. A word longer than 60
    // stays whole on its own line.
    if (start > 0 && lines.size() - lineStart + end - start > kWidest) {
      lines.back() = '\n';
      lineStart = lines.size();
    }
    lines += text.substr(start, end + 1 - start);
    start = end + 1;
  }
  const Hush hush;
  // A stop still ends the program while the box waits.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), lines.c_str(), nullptr);
}

namespace {

// The mouse is finger 0.
int FingerOf(const SDL_TouchFingerEvent& touch) { return 1 + static_cast<int>(touch.fingerId & 0xffffff); }

}  // namespace

Window::Window(int width, int height, bool offscreen) {
  if (offscreen) {
    // The override priority beats a driver named in the environment. FindDisplay then finds the
    // hint set and accepts the offscreen driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Without this, SDL would send each touch a second time as a mouse event. The hints come before
  // FindDisplay, which starts the video subsystem.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (!FindDisplay()) throw std::runtime_error("there is no display to open a window on");

  // Without a width, the given height is ignored too. A usable display height of 1080 gives a
  // window 972 high and 547 wide.
  if (width <= 0) {
    SDL_Rect display{0, 0, kPortraitWidth, kPortraitHeight};
    SDL_GetDisplayUsableBounds(0, &display);
    height = std::min(display.h * 9 / 10, 2 * kPortraitHeight);
    width = height * kPortraitWidth / kPortraitHeight;
  }
  // SDL chooses the window's pixel format from these, so they must be set before the window is
  // created.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  window = SDL_CreateWindow("Vosk", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) Fail("cannot open a window");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("cannot start OpenGL ES 2");
  // A window that starts smaller than 160 by 284 takes its own size as the minimum, so this
  // doesn't enlarge it.
  SDL_SetWindowMinimumSize(window, std::min(width, kPortraitWidth / 4), std::min(height, kPortraitHeight / 4));
  SDL_GL_SetSwapInterval(1);
}

Window::~Window() {
  SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In drawable pixels, which outnumber the window's own units on a high density display. At least
// 1.
int Window::Width() const {
  int width = 1;
  SDL_GL_GetDrawableSize(window, &width, nullptr);
  return std::max(width, 1);
}

int Window::Height() const {
  int height = 1;
  SDL_GL_GetDrawableSize(window, nullptr, &height);
  return std::max(height, 1);
}

void Window::SetIcon(const std::string& pngFile, int x, int y, int width, int height) {
  SDL_Surface* page = IMG_Load(pngFile.c_str());
  if (!page) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  const SDL_Rect area{x, y, width, height};
  // Copies the alpha as it is; blending onto the empty icon would darken half-transparent edges.
  SDL_SetSurfaceBlendMode(page, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(page, &area, icon, nullptr) == 0) SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
  SDL_FreeSurface(page);
}

std::optional<WindowEvent> Window::NextEvent(double waitSeconds) {
  SDL_Event event;
  // Only the first call waits. Once an event that Translate ignores has come, the rest of the
  // queue is drained without waiting, so nothing may be returned before the time is up. Less than
  // a millisecond just polls.
  for (int wait = static_cast<int>(waitSeconds * 1000); SDL_WaitEventTimeout(&event, wait); wait = 0) {
    if (const auto known = Translate(event)) return known;
  }
  return std::nullopt;
}

void Window::Present() { SDL_GL_SwapWindow(window); }

std::optional<WindowEvent> Window::Translate(const SDL_Event& event) {
  const auto mouse = [this](Kind kind, int x, int y) {
    int width = 1;
    int height = 1;
    // Mouse positions come in window units, so they are divided by the window's size, not the
    // drawable's.
    SDL_GetWindowSize(window, &width, &height);
    return At(kind, 0, static_cast<float>(x) / width, static_cast<float>(y) / height);
  };
  const auto finger = [&](Kind kind) { return At(kind, FingerOf(event.tfinger), event.tfinger.x, event.tfinger.y); };

  // One touch is one finger: a touchpad's fingers also move the pointer, and a touch may also come as the mouse.
  const bool pad = event.type >= SDL_FINGERDOWN && event.type <= SDL_FINGERMOTION &&
                   SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
  if (pad) return std::nullopt;
  switch (event.type) {
    case SDL_QUIT: return WindowEvent{Kind::Quit};
    case SDL_FINGERDOWN: return finger(Kind::Press);
    case SDL_FINGERMOTION: return finger(Kind::Move);
    case SDL_FINGERUP: return finger(Kind::Release);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      return mouse(Kind::Move, event.motion.x, event.motion.y);
    // Here y is the amount scrolled, with its sign and fraction, and not a position.
    case SDL_MOUSEWHEEL: return WindowEvent{.kind = Kind::Wheel, .y = event.wheel.preciseY};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID) break;
      return mouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Press : Kind::Release, event.button.x, event.button.y);
    case SDL_KEYDOWN:
      // Repeats are dropped, so holding the key down gives one Back.
      if (event.key.repeat || (event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK)) break;
      return WindowEvent{Kind::Back};
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return WindowEvent{Kind::Pause};
        // These also come when the window first shows or is maximized, so a Resume need not follow
        // a Pause.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return WindowEvent{Kind::Resume};
      }
  }
  return std::nullopt;
}

// Takes fractions from the top left and flips the vertical one. With a drawable of 640 by 1136, a
// quarter across and a quarter down gives x 160 and y 852.
WindowEvent Window::At(Kind kind, int finger, float across, float down) const {
  return {kind, finger, across * static_cast<float>(Width()), (1 - down) * static_cast<float>(Height())};
}

}  // namespace vosk
