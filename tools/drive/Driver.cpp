/*
 * Plays the game by program, with a simulated clock that moves only when a method here advances
 * it. Input methods report a touch or a key to the engine and then play a frame, so the game has
 * had a chance to react before they return. Run is the way in for text: it splits a line into a
 * command and its arguments, lets Execute choose the method and answers with JSON. Points are
 * measured from the top left on this side and flipped wherever they pass to or from the engine.
 */
#include "drive/Driver.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Ui.h"
#include "game/foundation/Util.h"
#include "platform/desktop/Clocks.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/Window.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

// Between pixels from the top left and from the bottom left, either way.
Vec2 Flipped(Vec2 point) { return {point.x, Engine::Get().ScreenSize().y - point.y}; }

// Accepts a handler, a full path or the end of a path from a slash on: Shop finds Menu/Shop but
// not Menu/OldShop. The first match wins.
std::optional<Vec2> PointNamed(const std::vector<Driver::Control>& controls, const std::string& name) {
  for (const Driver::Control& control : controls) {
    if (control.handler == name || control.path == name || control.path.ends_with("/" + name)) return control.point;
  }
  return std::nullopt;
}

// The numbers that make up the whole text, or none.
std::vector<double> NumbersIn(const std::string& text) {
  std::istringstream stream(text);
  std::vector<double> numbers;
  for (double number = 0; stream >> number;) numbers.push_back(number);
  // The reading stops at the first thing that is no number. Only when that is the end of the text
  // do the numbers count, so "12 x" gives none.
  return stream.eof() ? numbers : std::vector<double>();
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

}  // namespace

// `path` is set only once the folder exists. While it is empty, Serving leaves the options alone
// and the destructor removes nothing.
Driver::Scratch::Scratch(bool needed) {
  if (!needed) return;
  std::string pattern = std::filesystem::temp_directory_path() / "vosk-drive-XXXXXX";
  // Replaces the six X in the string itself, which is why the pattern must be a buffer that can be
  // changed.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder in " + pattern);
  path = std::move(pattern);
}

Driver::Scratch::~Scratch() {
  // Taking an error code keeps the removal from throwing out of a destructor.
  std::error_code ignored;
  if (!path.empty()) std::filesystem::remove_all(path, ignored);
}

Options Driver::Scratch::Serving(Options options) const {
  if (!path.empty()) options.dataFolder = path;
  return options;
}

// The temporary folder has to exist before the platform is opened with it, and the cast relies on
// that platform holding a SimulatedClock. `adjust` runs before the engine is made, so the engine
// starts with the changed platform.
Driver::Driver(const Options& options, const std::function<void(Platform&)>& adjust, Settings settings)
    : scratch(options.dataFolder.empty()),
      platform(OpenDesktop(scratch.Serving(options), true)),
      clock(static_cast<SimulatedClock*>(platform->clock.get())) {
  if (adjust) adjust(*platform);
  Engine::Options engineOptions{options.contentFolder.empty() ? FindContentFolder() : options.contentFolder,
                                options.settings};
  if (options.width > 0)
    engineOptions.screenSize = {static_cast<float>(options.width), static_cast<float>(options.height)};
  engine = std::make_unique<Engine>(engineOptions);
  if (settings == Settings::GAME) Util::CheckSettings();
  // Puts off the window until something needs a drawing context, so a run without pictures does
  // without one.
  Graphics::Get().makeContext = [this] { NeedPictures(); };
}

Driver::~Driver() = default;

void Driver::Launch() {
  engine->Launch();
  Frames(1);
}

// The clock moves first, so that a frame sees its own time, and it moves on even while the engine
// is paused. Quitting ends the loop early, and an abort in the game becomes an exception here.
void Driver::Frames(int count) {
  for (int i = 0; i < count && !hasQuit; ++i) {
    clock->Advance(kFrame);
    if (!engine->IsPaused()) engine->Frame(kFrame);
    if (engine->QuitRequested()) Quit();
    if (!engine->AbortReason().empty()) throw std::runtime_error(engine->AbortReason());
  }
}

// Rounded to whole frames, so less than half a frame plays none.
void Driver::Wait(double seconds) { Frames(RoundToInt(seconds / kFrame)); }

// Tests before the first frame and again after the last one, so a limit of 0 seconds is a plain
// test.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int left = RoundToInt(seconds / kFrame); !condition(); --left) {
    if (left <= 0 || hasQuit) return false;
    Frames(1);
  }
  return true;
}

// Moves the clock in one leap without playing a frame, whereas Wait plays every frame in between.
void Driver::Skip(double seconds) { clock->Advance(seconds); }

void Driver::Tap(Vec2 point) {
  Press(point);
  Release();
}

bool Driver::CanTap(const std::string& name) const { return PointNamed(Controls(), name).has_value(); }

Vec2 Driver::Locate(const std::string& name) const {
  const std::optional<Vec2> point = PointNamed(Controls(), name);
  if (!point) throw std::runtime_error("no control named " + name + " can be reached");
  return *point;
}

void Driver::Press(Vec2 point) {
  // There is a single finger, so one that is still down is lifted first, which takes a frame of
  // its own.
  if (pressed) Release();
  pressed = true;
  finger = Flipped(point);
  Input::Get().Report({0, Touch::Phase::Began, finger});
  Frames(1);
}

void Driver::Move(Vec2 point) {
  if (!pressed) throw std::runtime_error("no finger is down");
  finger = Flipped(point);
  Input::Get().Report({0, Touch::Phase::Moved, finger});
  Frames(1);
}

void Driver::Release() {
  // Clears the flag and tests its old value in one go. The finger is lifted where it was last
  // pressed or moved to.
  if (!std::exchange(pressed, false)) throw std::runtime_error("no finger is down");
  Input::Get().Report({0, Touch::Phase::Ended, finger});
  Frames(1);
}

// The last move lands exactly on `to`, and with the press and the release the drag lasts `frames`
// + 2 frames. With 0 frames the finger is lifted where it went down.
void Driver::Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  for (int i = 1; i <= frames; ++i) Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
  Release();
}

void Driver::Back() {
  Input::Get().ReportBack();
  Frames(1);
}

void Driver::Pause() { engine->Pause(true); }

void Driver::Resume() { engine->Pause(false); }

void Driver::Resize(Vec2 size) {
  if (!Rect::Between({64, 64}, {8192, 8192}).Contains(size)) throw std::runtime_error("no screen has that size");
  engine->Resize(size);
  Frames(1);
}

void Driver::Quit() {
  hasQuit = true;
  engine->Quit();
}

void Driver::TapWhenReady(const std::string& name) {
  // Gives the control up to 50 * 0.2 = 10 seconds to appear. After that the tap is tried all the
  // same, which leaves a missing control for Tap to deal with.
  for (int tries = 0; tries < 50 && !CanTap(name); ++tries) Wait(0.2);
  Tap(name);
  Wait(0.6);
}

void Driver::EnterTown() {
  TapWhenReady("ClickTitle");
  // State is asked afresh each second, and after ten seconds without the town this gives up.
  for (int second = 0; State()["scene"] != "TOWN"; ++second) {
    if (second == 10) throw std::runtime_error("the town did not load");
    Wait(1);
  }
  Wait(3);
  // During the tutorial popups are left open.
  if (State()["tutorial"] == false) ClosePopups();
}

// Goes back once for each try and gives the popup 0.6 seconds to leave. The limit of 20 keeps one
// that ignores the back key from holding this up forever.
void Driver::ClosePopups() {
  for (int tries = 0; !State()["popups"].empty(); ++tries) {
    if (tries == 20) throw std::runtime_error("a popup does not close");
    Back();
    Wait(0.6);
  }
}

void Driver::NeedPictures() {
  // Makes the window once and keeps it, whether a picture is asked for here or the graphics call
  // for a context first.
  if (!offscreen) offscreen = std::make_unique<Window>(64, 64, true);
}

std::vector<std::string> Driver::Shot(const std::string& file) {
  NeedPictures();
  std::vector<std::string> late;
  Graphics::Get().TakePicture(&late).Save(file);
  return late;
}

Picture Driver::TakePicture() {
  NeedPictures();
  return Graphics::Get().TakePicture();
}

// The points are flipped to count from the top left, so they can be handed straight back to Tap or
// Press.
std::vector<Driver::Control> Driver::Controls() const {
  std::vector<Control> controls;
  for (Ui::Control& each : Ui::Get().Controls()) {
    controls.push_back({std::move(each.path), std::move(each.handler), Flipped(each.point)});
  }
  return controls;
}

std::vector<std::string> Driver::Texts() const { return Ui::Get().Texts(); }

bool Driver::Shows(const std::string& words) const {
  const std::vector<std::string> texts = Texts();
  return std::any_of(texts.begin(), texts.end(),
                     [&](const std::string& text) { return text.find(words) != text.npos; });
}

Vec2 Driver::PointOf(Vec2 world) const { return Flipped(Camera::Main()->WorldToScreen(world)); }

// Every key gets a starting value here, which AddGameState can then change. EnterTown and
// ClosePopups read the scene, the tutorial and the popups from the result.
Json Driver::State() const {
  Json state{{"scene", "NONE"},
             {"popups", Json::array()},
             {"timeScale", Time::Scale()},
             {"tutorial", false},
             {"battle", false},
             {"focus", nullptr},
             {"controls", Json::array()},
             {"texts", Texts()},
             {"clipped", Ui::Get().ClippedTexts()},
             {"tiny", Ui::Get().TinyTexts()},
             {"covered", Ui::Get().CoveredControls()},
             {"units", Json::array()},
             {"record", nullptr},
             {"errors", Log::Errors()}};
  for (const Control& control : Controls()) {
    state["controls"].push_back(
        {{"path", control.path}, {"handler", control.handler}, {"x", control.point.x}, {"y", control.point.y}});
  }
  AddGameState(*this, state);
  return state;
}

Json Driver::Run(const std::string& line) {
  const std::string text = Trimmed(line);
  // Without a blank the whole text is the command, and the arguments are empty.
  const std::size_t space = std::min(text.find_first_of(" \t"), text.size());
  // A failure becomes an answer with its reason, so one bad line does not end the session. Once
  // the game has quit, every further line is answered that way.
  try {
    if (hasQuit) throw std::runtime_error("the game has quit");
    Json answer{{"ok", true}};
    Execute(text.substr(0, space), Trimmed(text.substr(space)), answer);
    return answer;
  } catch (const std::exception& failure) {
    return {{"ok", false}, {"error", failure.what()}};
  }
}

// The form of the arguments picks the branch before the command is compared. "tap 100 200" is a
// point, while "tap Shop" matches none of the number branches and reaches the lookup by name at
// the end. A command that no branch takes also falls through to there and is refused.
void Driver::Execute(const std::string& command, const std::string& arguments, Json& answer) {
  const std::vector<double> numbers = NumbersIn(arguments);
  // Reads two numbers from `at` on, so it may be called only where the count has been checked.
  const auto point = [&](int at) { return Vec2{static_cast<float>(numbers[at]), static_cast<float>(numbers[at + 1])}; };

  if (arguments.empty()) {
    if (command == "release") return Release();
    if (command == "back") return Back();
    if (command == "pause") return Pause();
    if (command == "resume") return Resume();
    if (command == "quit") return Quit();
    if (command == "town") return EnterTown();
    if (command == "state") return answer.update(State());
  } else if (command == "shot") {
    const std::vector<std::string> late = Shot(arguments);
    if (!late.empty()) answer["late"] = late;
    return;
  } else if (numbers.size() == 1) {
    // Limited because a wait plays every frame of its length; a longer stretch is left to skip.
    if (command == "wait" && numbers[0] >= 0 && numbers[0] <= kLongestWait) return Wait(numbers[0]);
    if (command == "wait") {
      throw std::runtime_error(
          fmt::format("a wait lasts from 0 to {} seconds; skip moves the clocks further", kLongestWait));
    }
    if (command == "skip" && std::abs(numbers[0]) < 1e11) return Skip(numbers[0]);
  } else if (numbers.size() == 2) {
    if (command == "tap") return Tap(point(0));
    if (command == "press") return Press(point(0));
    if (command == "move") return Move(point(0));
    if (command == "resize") return Resize(point(0));
  } else if (numbers.size() == 4 && command == "drag") {
    return Drag(point(0), point(2));
  }
  if (command == "tap" && !arguments.empty()) return Tap(arguments);
  if (command == "press" && !arguments.empty()) return Press(Locate(arguments));
  throw std::runtime_error("cannot do \"" + Trimmed(command + " " + arguments) + "\"");
}

}  // namespace vosk
