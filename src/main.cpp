/*
 * Opens the desktop platform, the engine and the window, then runs frames until the engine is
 * asked to quit. Window events go to `Input` or the engine before the frame that uses them.
 * Failures travel as exceptions to `main`, which reports them and returns 1.
 */
#include <chrono>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/content/Content.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "game/foundation/Util.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Window.h"

namespace vosk {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

Vec2 SizeOf(const Window& window) { return {static_cast<float>(window.Width()), static_cast<float>(window.Height())}; }

void ShowIcon(Window& window) {
  const Sprite* icon = LoadSprite(Content::Get().Setting("windowIcon").Text());
  if (!icon) return;
  const Rect& area = icon->texels;
  window.SetIcon(icon->page->file, RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width),
                 RoundToInt(area.height));
}

void Handle(const WindowEvent& event, Engine& engine) {
  Input& input = Input::Get();
  const Vec2 point{event.x, event.y};
  switch (event.kind) {
    case WindowEvent::Kind::Press: return input.Report({event.finger, Touch::Phase::Began, point});
    case WindowEvent::Kind::Move: return input.Report({event.finger, Touch::Phase::Moved, point});
    case WindowEvent::Kind::Release: return input.Report({event.finger, Touch::Phase::Ended, point});
    case WindowEvent::Kind::Wheel: return input.ReportWheel(event.y);
    case WindowEvent::Kind::Back: return input.ReportBack();
    case WindowEvent::Kind::Pause: return engine.Pause(true);
    case WindowEvent::Kind::Resume: return engine.Pause(false);
    case WindowEvent::Kind::Quit: return engine.RequestQuit();
  }
}

void RunLoop(Engine& engine, Window& window) {
  // Set one frame back, so the first frame is due at once and gets a normal time step.
  double lastFrame = Now() - kFrameSeconds;
  while (!engine.QuitRequested()) {
    // A little early, so that a display's own rhythm sets the pace where there is one.
    const double wait = engine.IsPaused() ? 0.25 : std::max(0.0, lastFrame + 0.95 * kFrameSeconds - Now());
    // The first call may sleep for up to `wait`; the others take what is queued without waiting.
    for (auto event = window.NextEvent(wait); event; event = window.NextEvent(0)) Handle(*event, engine);
    const double now = Now();
    // Moving the clock along while paused makes the test below skip the frame, and keeps the pause
    // out of the first time step after it.
    if (engine.IsPaused()) lastFrame = now;
    // An event can end the wait early. At 60 frames a second the wait aims at about 15.8 ms, and
    // anything under about 14.2 ms goes back to waiting.
    if (now - lastFrame < 0.85 * kFrameSeconds) continue;

    engine.Resize(SizeOf(window));
    // `exchange` hands back the old time and stores `now`, so the difference is the time since the
    // last frame.
    engine.Frame(static_cast<float>(now - std::exchange(lastFrame, now)));
    Graphics::Get().Draw();
    window.Present();
  }
}

// The order matters: locals are destroyed in reverse, so the window goes before the engine and the
// platform last. `Quit` runs while all three still exist, and the abort reason is thrown after it,
// so an aborted run shuts down too.
void Play(const Options& options) {
  const std::unique_ptr<Platform> platform = OpenDesktop(options, false);
  Engine engine({FindContentFolder(), options.settings});
  Util::CheckSettings();
  Window window(options.width, options.height, false);
  engine.Resize(SizeOf(window));
  ShowIcon(window);
  engine.Launch();
  RunLoop(engine, window);
  engine.Quit();
  if (!engine.AbortReason().empty()) throw std::runtime_error(engine.AbortReason());
}

}  // namespace
}  // namespace vosk

int main(int argc, char** argv) {
  vosk::Options options;
  // A status from `Parse` ends the program before anything is opened.
  if (const auto status = options.Parse(argc, argv, false)) return *status;
  try {
    vosk::Play(options);
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "vosk: %s\n", failure.what());
    vosk::ShowFailure("Vosk cannot start", failure.what());
    return 1;
  }
}
