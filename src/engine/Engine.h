// Owns the engine's parts and runs the frame. One engine exists at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Current.h"
#include "engine/core/Math.h"

namespace vosk {

class Engine : public Current<Engine> {
 public:
  struct Options {
    std::string contentFolder;
    std::vector<std::string> settings;  // "KEY=VALUE"
    Vec2 screenSize{640, 1136};
  };

  // Needs the `Platform`, and starts with an empty scene. Throws `ContentError`.
  explicit Engine(const Options& options);
  ~Engine();

  // Loads the first scene, at once.
  void Launch();
  // Input, physics steps with their contacts, `OnFrame`, waits that are due, tweens, cameras, `OnLateFrame`,
  // end-of-frame waits, destruction. It draws nothing.
  void Frame(float realSeconds);
  void Pause(bool paused);
  bool IsPaused() const { return paused; }
  // Sends `OnQuit`, once.
  void Quit();

  // Says which scene comes next, so that its pictures can be made ready meanwhile.
  void ExpectScene(int index);
  // Replaces the scene by that entry of the setting `scenes` at the start of the next frame.
  void LoadScene(int index);
  bool IsLoadingScene() const { return pendingScene >= 0; }
  // Asks whoever runs the loop to quit.
  void RequestQuit() { quitRequested = true; }
  // Quits with a non-zero status and this line on standard error, and sends no `OnQuit`, so that nothing is saved.
  void Abort(const std::string& reason);
  bool QuitRequested() const { return quitRequested; }
  const std::string& AbortReason() const { return abortReason; }

  // In pixels. A change of size is what the game knows as a change of orientation.
  Vec2 ScreenSize() const { return screenSize; }
  void Resize(Vec2 size) { screenSize = size; }

 private:
  struct Parts;

  void SwitchScene();

  Vec2 screenSize;
  int pendingScene = -1;
  bool paused = false;
  bool quitRequested = false;
  bool hasQuit = false;
  std::string abortReason;
  std::unique_ptr<Parts> parts;
};

}  // namespace vosk
