/*
 * Starts, restarts and ends the driven game for the fixtures. Launch, EnterTown and ComeBack build
 * on one another and all go through StartEngine. The data folder and the options belong to the
 * fixture and not to the driver, so a later start finds what an earlier one saved.
 */
#include "support/GameTest.h"

#include <fmt/format.h>

#include <ctime>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "platform/Clock.h"
#include "platform/Platform.h"

namespace vosk {

void DrivenTest::StartEngine(const std::vector<std::string>& settings) {
  // The old driver must go first: the assignment below would otherwise build the new one while the
  // old still lives.
  game.reset();
  if (options.dataFolder.empty()) options.dataFolder = dataFolder.Path();
  options.settings = settings;
  game = std::make_unique<Driver>(options, adjustPlatform, settingsOf);
}

void DrivenTest::TearDown() {
  // Ending the game before the errors are collected makes those logged during its shutdown count
  // as well.
  game.reset();
  for (const std::string& line : Log::TakeErrors()) ADD_FAILURE() << "error line: " << line;
}

Ref<SceneObject> DrivenTest::Build(const std::string& yaml, SceneObject* parent) {
  // The counter gives each object a path of its own, so a second one does not meet the first one's
  // template.
  const std::string path = fmt::format("Test/{}/object", ++built);
  std::string text = path + ":\n";
  std::istringstream lines(yaml);
  // The indent puts the body under the path as its key.
  for (std::string line; std::getline(lines, line);) text += "  " + line + "\n";
  Content::Get().AddTemplates(text, "test.yaml");
  return &Content::Get().LoadTemplate(path).Instantiate(parent ? *parent : SceneRoot());
}

void GameTest::Launch(const std::vector<std::string>& settings) {
  // The default goes in front, so that a later setting from the test can override it.
  std::vector<std::string> all{"TUTORIAL=false"};
  all.insert(all.end(), settings.begin(), settings.end());
  StartEngine(all);
  game->Launch();
}

void GameTest::EnterTown(const std::vector<std::string>& settings) {
  Launch(settings);
  game->EnterTown();
}

std::string GameTest::ClockText(double secondsLater) {
  const std::time_t then = Platform::Get().clock->LocalNow() + static_cast<std::time_t>(secondsLater);
  char text[32];
  // The time is local already, so gmtime is used to format it without shifting it again.
  return {text, std::strftime(text, sizeof text, "%FT%T", std::gmtime(&then))};
}

void GameTest::ComeBack(double secondsLater, const std::vector<std::string>& settings) {
  game->Quit();
  // The new time stays in the options and holds for later starts too.
  options.now = ClockText(secondsLater);
  EnterTown(settings);
}

}  // namespace vosk
