/*
 * Takes the tutorial forward one step at a time, and reads from TutorialManager where it stands
 * instead of keeping count. PlayUntil waits until IsReady finds the step at rest, reports it
 * through onStep, and lets Act make the one tap that the step calls for. Walking is left to a
 * TripPilot.
 */
#include "support/TutorialPlayer.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/core/Enum.h"
#include "game/explore/ExploreManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/FocusObject.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "support/TripPilot.h"

namespace vosk {
namespace {

using Type = TutorialManager::Type;

constexpr double kPatience = 150;  // seconds for one step
constexpr int kGlance = 6;         // frames

TutorialManager& Tutorial() { return TutorialManager::Instance(); }

bool IsOnFoot() {
  return ExploreManager::HasInstance() && ExploreManager::Instance().GetState() == ExploreManager::State::RUNNING;
}

// The area counts y from the bottom of the screen and a tap from the top: on a screen 1136 high, a
// centre at 200 is tapped at 936.
std::optional<Vec2> Marker() {
  const std::optional<Rect> area = Tutorial().focus->TargetArea();
  if (!area) return std::nullopt;
  return Vec2{area->Center().x, Engine::Get().ScreenSize().y - area->Center().y};
}

}  // namespace

TutorialPlayer::Place TutorialPlayer::Here() { return {Tutorial().currentCategory, Tutorial().currentIdx}; }

std::string TutorialPlayer::Describe(Place place) {
  const TutorialStep& step = Tutorial().datas[place.first].datas[place.second];
  return fmt::format("step {}.{} ({} {})", place.first, place.second, EnumName(step.type), step.targetPath);
}

void TutorialPlayer::Begin() {
  if (game.CanTap("Skip")) game.Tap("Skip");
  game.TapWhenReady("ClickTitle");
  const auto inTown = [] { return GameManager::Instance().CurrentScene() == GameManager::Scene::TOWN; };
  if (!game.WaitUntil(inTown)) throw std::runtime_error("the town did not load");
}

// No category comes this late, so only the end of the tutorial stops it.
void TutorialPlayer::PlayToEnd() { PlayUntil({std::numeric_limits<int>::max(), 0}); }

// Places compare by category, then by step. If the tutorial jumps past `place`, this stops at the
// first step beyond it.
void TutorialPlayer::PlayUntil(Place place) {
  while (Tutorial().isTutorial && Here() < place) {
    const Place here = Here();
    const double deadline = Time::Unscaled() + kPatience;
    const auto isOver = [&] { return !Tutorial().isTutorial || Here() != here; };
    for (bool seen = false; !isOver();) {
      if (Time::Unscaled() > deadline) throw std::runtime_error("stranded at " + Describe(here));
      const bool ready = IsReady();
      // Reports a step once, however many taps it takes.
      if (ready && !isOver() && !std::exchange(seen, true) && onStep) onStep(here);
      // The callback may itself have moved the tutorial on.
      if (isOver()) break;
      if (IsOnFoot() && !PopupManager::Instance().HasPopup() && game.CanTap("joystick")) {
        TripPilot(game).Play(kPatience);
      } else if (ready) {
        Act();
      }
    }
  }
}

// Watches for a moment: a marker must be there, and stand still.
bool TutorialPlayer::IsReady() const {
  const Place here = Here();
  const bool pointing = Tutorial().CurrentStep().type == Type::MESSAGE;
  const std::optional<Vec2> before = Marker();
  // Also the loop's pause in PlayUntil, which lets the game run on when there is nothing to tap.
  game.WaitUntil([&] { return Here() != here; }, kGlance * Driver::kFrame);
  const std::optional<Vec2> after = Marker();
  return Here() == here && (!pointing || (before && after && Distance(*before, *after) < 3));
}

// A marker goes before the step's type. If nothing can be tapped yet, PlayUntil simply calls again
// until its patience ends.
void TutorialPlayer::Act() {
  const Type type = Tutorial().CurrentStep().type;
  if (const std::optional<Vec2> marker = Marker()) {
    game.Tap(*marker);
  } else if (type == Type::CUTSCENE) {
    if (game.CanTap("Skip")) game.Tap("Skip");
  } else if (type == Type::DIALOGUE || type == Type::NONE) {
    if (game.CanTap("Next")) game.Tap("Next");
  }
}

void TutorialPlayer::Skip() {
  game.TapWhenReady("SkipTutorial");
  game.TapWhenReady("ClickYes");
}

}  // namespace vosk
