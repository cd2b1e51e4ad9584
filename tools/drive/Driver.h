// The real game with a simulated clock, no window and no sound, run by calls or by lines of text.
// Points are pixels from the top left. A command that cannot be carried out throws.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "platform/desktop/Options.h"

namespace vosk {

class Engine;
struct Picture;
class Platform;
class SimulatedClock;
class Window;

class Driver {
 public:
  static constexpr float kFrame = 1.f / 60;
  // The longest `wait` of a script: each second costs frames, and `skip` moves the clocks further at no cost.
  static constexpr double kLongestWait = 3600;

  // Something that a tap at `point` would reach now.
  struct Control {
    std::string path;
    std::string handler;
    Vec2 point;
  };

  // Whose settings these are: the game refuses any that it could not run with, while the engine alone may be given
  // scenes of its own.
  enum class Settings { GAME, ENGINE };

  // Starts with an empty scene. `adjust` may put fakes into the platform before the engine sees it.
  // Without a data folder it plays in a new one of its own, removed with it, and never in the player's.
  explicit Driver(const Options& options, const std::function<void(Platform&)>& adjust = {},
                  Settings settings = Settings::GAME);
  // Ends as if the process were killed: call `Quit` first for a proper end.
  ~Driver();

  // Loads the first scene and runs its first frame.
  void Launch();
  void Frames(int count);
  void Wait(double seconds);
  // Runs frames until the condition holds; false if it still does not after that long.
  bool WaitUntil(const std::function<bool()>& condition, double seconds = 10);
  // Moves the clocks without frames.
  void Skip(double seconds);

  void Tap(Vec2 point);
  // The first control with that handler or that ending of its path.
  void Tap(const std::string& name) { Tap(Locate(name)); }
  bool CanTap(const std::string& name) const;
  Vec2 Locate(const std::string& name) const;
  void Press(Vec2 point);
  void Move(Vec2 point);
  void Release();
  void Drag(Vec2 from, Vec2 to, int frames = 10);
  void Back();
  void Pause();
  void Resume();
  void Resize(Vec2 size);
  void Quit();
  bool HasQuit() const { return hasQuit; }
  // The folder of its own that it plays in, or nothing when it was given one.
  const std::string& OwnFolder() const { return scratch.Path(); }

  // Waits until the control can be reached, taps it and lets the screen settle.
  void TapWhenReady(const std::string& name);
  // From the title: taps it, waits for the town and, unless the tutorial runs, closes whatever popups greet the player.
  void EnterTown();
  void ClosePopups();

  // Gives the pictures from outside that were drawn clear, being still decoded after waiting for them a while.
  std::vector<std::string> Shot(const std::string& file);
  Picture TakePicture();
  std::vector<Control> Controls() const;
  std::vector<std::string> Texts() const;
  // Whether any visible text holds these words.
  bool Shows(const std::string& words) const;
  // Where the main camera shows a point of the world.
  Vec2 PointOf(Vec2 world) const;
  nlohmann::ordered_json State() const;

  // Carries out one line of a script and gives its answer; this one never throws.
  nlohmann::ordered_json Run(const std::string& line);

 private:
  void NeedPictures();
  void Execute(const std::string& command, const std::string& arguments, nlohmann::ordered_json& answer);

  // A folder that is removed with the driver, after the platform that uses it.
  class Scratch {
   public:
    explicit Scratch(bool needed);
    ~Scratch();
    Scratch(const Scratch&) = delete;
    // The options, with this folder as the data folder when there is one.
    Options Serving(Options options) const;
    const std::string& Path() const { return path; }

   private:
    std::string path;
  };

  Scratch scratch;
  std::unique_ptr<Platform> platform;
  SimulatedClock* clock = nullptr;
  std::unique_ptr<Window> offscreen;  // opened for the first picture
  std::unique_ptr<Engine> engine;
  Vec2 finger;
  bool pressed = false;
  bool hasQuit = false;
};

// Fills in the keys of `state` that only the game knows.
void AddGameState(const Driver& driver, nlohmann::ordered_json& state);

}  // namespace vosk
