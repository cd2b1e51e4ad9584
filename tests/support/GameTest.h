// Fixtures that run the real engine or the whole game in a data folder of their own.
// Any error line fails the test, unless the test takes it with `Log::TakeErrors`.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/core/Ref.h"
#include "support/Folders.h"

namespace vosk {

class SceneObject;

class DrivenTest : public testing::Test {
 protected:
  // A new engine with an empty scene, on the same data folder; the one before it is killed.
  void StartEngine(const std::vector<std::string>& settings = {});
  // Makes an object from the body of a template.
  Ref<SceneObject> Build(const std::string& yaml, SceneObject* parent = nullptr);
  void TearDown() override;

  TemporaryFolder dataFolder;
  Options options;                                // for the next start
  std::function<void(Platform&)> adjustPlatform;  // likewise
  Driver::Settings settingsOf = Driver::Settings::GAME;
  std::unique_ptr<Driver> game;

 private:
  int built = 0;
};

// The engine alone, whose settings need not be the game's.
class EngineTest : public DrivenTest {
 protected:
  void SetUp() override {
    settingsOf = Driver::Settings::ENGINE;
    StartEngine();
  }
};

// The tutorial is off unless the settings say "TUTORIAL=true".
class GameTest : public DrivenTest {
 protected:
  // To the title.
  void Launch(const std::vector<std::string>& settings = {});
  // Launches, taps the title, waits for the town and closes whatever popups greet the player.
  void EnterTown(const std::vector<std::string>& settings = {});
  // The device's clock, in the form of `Options::now`.
  static std::string ClockText(double secondsLater = 0);
  // Quits properly and enters the town again that much later.
  void ComeBack(double secondsLater = 0, const std::vector<std::string>& settings = {});
  void ClosePopups() { game->ClosePopups(); }
  // Waits until the control can be reached, taps it and lets the screen settle.
  void Tap(const std::string& name) { game->TapWhenReady(name); }
};

}  // namespace vosk
