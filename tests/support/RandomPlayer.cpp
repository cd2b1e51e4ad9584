/*
 * Plays the game by random inputs and stops with an exception when a count in the player's record
 * falls below zero. Act makes one input, lets some time pass, checks the holdings and counts the
 * scene and popup it sees. The counts in `met` also steer AnyControl towards what has seldom been
 * tapped, while Note keeps the latest inputs for the journal. GoHome and FinishLesson leave chance
 * aside and lead from wherever the play has got to back to the town or on to the next lesson.
 */
#include "support/RandomPlayer.h"

#include <fmt/format.h>

#include "drive/Driver.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/core/Enum.h"
#include "engine/graphics/Camera.h"
#include "game/battle/BattleManager.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/FocusObject.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/units/HPObject.h"
#include "support/TripPilot.h"
#include "support/TutorialPlayer.h"

namespace vosk {
namespace {

using Scene = GameManager::Scene;

constexpr std::size_t kJournalLength = 25;
constexpr int kStepsHome = 80;
// In seconds: one, twenty, ten minutes, three hours, then one, nine and 400 days.
constexpr double kLeaps[] = {1, 20, 600, 3 * 3600, 86'400, 9 * 86'400, 400 * 86'400};

GameManager& Rules() { return GameManager::Instance(); }

bool IsFighting() { return BattleManager::HasInstance() && BattleManager::Instance().isStartGame; }

bool IsTutorial() { return TutorialManager::HasInstance() && TutorialManager::Instance().isTutorial; }

// The driver's points and the engine's touches measure y from opposite edges: on a screen 1136
// high, 100 becomes 1036. The same step serves both ways.
Vec2 Flipped(Vec2 point) { return {point.x, Engine::Get().ScreenSize().y - point.y}; }

// A finger may slide off the screen, but cannot come down beside it.
Vec2 OnScreen(Vec2 point) {
  const Vec2 screen = Engine::Get().ScreenSize();
  return {std::clamp(point.x, 1.f, screen.x - 1), std::clamp(point.y, 1.f, screen.y - 1)};
}

std::string TopPopup() {
  const Ref<Popup> popup = PopupManager::Instance().GetCurrentPopup();
  return popup ? popup->Object().Name() : "";
}

// The rows of a list, and the cells of the line, count as one control.
std::string KindOf(const Driver::Control& control) {
  // Without a slash, rfind gives npos and adding one wraps to 0, which keeps the whole path.
  // SurvivorCard_0 and SurvivorCard_12 both become SurvivorCard_, and the popup in front keeps
  // equal names on different popups apart.
  std::string name = control.path.substr(control.path.rfind('/') + 1);
  std::erase_if(name, [](char c) { return c >= '0' && c <= '9'; });
  return fmt::format("{}/{} {}", TopPopup(), name, control.handler);
}

// What undoes the way to a place is tapped less, or the far places would hardly be seen.
double Appeal(const Driver::Control& control) {
  // Rarer still than leaving, because one tap here would end the lessons for good.
  if (control.handler == "SkipTutorial") return 0.01;
  const bool leaves =
      control.handler == "Close" || control.handler == "ClickTown" || control.handler == "ClickInitialize";
  return leaves ? 0.2 : 1;
}

void CheckHoldings() {
  // Before the game has loaded a record there is nothing to check.
  if (!GameManager::HasInstance() || !Rules().playerData) return;
  const PlayerData& record = *Rules().playerData;
  const auto check = [](const char* what, int count) {
    if (count < 0) throw std::runtime_error(fmt::format("{} stands at {}", what, count));
  };
  check("coin", record.coin);
  check("remainSellCost", record.remainSellCost);
  for (const auto& [type, count] : record.hasResources) check("a resource", count);
  for (const auto& [type, count] : record.hasSkill) check("a skill", count);
  for (const auto& [seconds, count] : record.hasBuildingBooster) check("a booster", count);
  for (const auto& [id, building] : record.buildingDatas) check("workerCount", building->workerCount);
  for (const auto& [type, levels] : record.hasCharacterItems) {
    for (const auto& [level, count] : levels) check("an item", count);
  }
}

}  // namespace

void RandomPlayer::Act() {
  // The shares must add up to 100, or a high roll would pass them all and make no input.
  static constexpr std::pair<int, void (RandomPlayer::*)()> kPercentages[] = {
      {60, &RandomPlayer::TapControl},  {4, &RandomPlayer::TapTwoAtOnce}, {8, &RandomPlayer::TapAnywhere},
      {6, &RandomPlayer::DragControl},  {3, &RandomPlayer::DragAnywhere}, {3, &RandomPlayer::Hold},
      {1, &RandomPlayer::Zoom},         {3, &RandomPlayer::Back},         {2, &RandomPlayer::StepAway},
      {1, &RandomPlayer::JumpClock},    {1, &RandomPlayer::Resize},       {1, &RandomPlayer::SwitchLanguage},
      {7, &RandomPlayer::PlayInEarnest}};
  int roll = Below(100);
  for (const auto& [percentage, input] : kPercentages) {
    // The old roll is compared, then reduced. A roll of 62 is not below 60 and becomes 2, which is
    // below 4, so two controls are tapped at once.
    if (std::exchange(roll, roll - percentage) >= percentage) continue;
    (this->*input)();
    break;
  }
  Linger();
  if (IsTutorial() && Below(3) == 0) FollowTutorial();
  // The input may have closed the game, and the managers must not be asked after that.
  if (game.HasQuit()) return;
  CheckHoldings();
  ++met["scene " + EnumName(Rules().CurrentScene()) + (IsFighting() ? " battle" : "")];
  ++met["popup " + TopPopup()];
}

Vec2 RandomPlayer::Anywhere() {
  const Vec2 screen = Engine::Get().ScreenSize();
  // Values in braces are evaluated from left to right, so x is drawn before y on any compiler.
  return {static_cast<float>(Below(RoundToInt(screen.x))), static_cast<float>(Below(RoundToInt(screen.y)))};
}

Vec2 RandomPlayer::AnyControl() {
  const std::vector<Driver::Control> controls = game.Controls();
  if (controls.empty()) return Anywhere();
  std::vector<std::string> kinds;
  for (const Driver::Control& control : controls) kinds.push_back(KindOf(control));
  std::vector<double> weights;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const auto alike = std::ranges::count(kinds, kinds[i]);
    // Rows alike share their weight, and it falls with each tap: four untouched rows weigh 1/2
    // each, as much as a single button tapped three times.
    weights.push_back(Appeal(controls[i]) / std::sqrt(alike * (1 + met[kinds[i]])));
  }
  // One weight more than there are controls: drawing this last index means a tap anywhere. Outside
  // the tutorial it is zero and cannot be drawn.
  weights.push_back(IsTutorial() ? 0.2 : 0);
  const auto chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(chance);
  if (chosen == controls.size()) return Anywhere();
  ++met[kinds[chosen]];
  Note(controls[chosen].path + " " + controls[chosen].handler);
  return controls[chosen].point;
}

Vec2 RandomPlayer::AnyUnit() {
  const List<Ref<HPObject>> units = FindComponents<HPObject>();
  // Without a main camera a unit's place in the world has no point on the screen.
  if (units.empty() || !Camera::Main()) return Anywhere();
  return game.PointOf(units[Below(units.Count())]->GetCenterPosition());
}

// True means only that the tap was made. The frames afterwards let its effect show before the next
// control is looked for.
bool RandomPlayer::TryTap(const std::string& name) {
  if (!game.CanTap(name)) return false;
  Note(name);
  game.Tap(name);
  game.Frames(12);
  return true;
}

void RandomPlayer::Note(std::string line) {
  journal.push_back(fmt::format("{:8.2f}  {}", Time::Unscaled(), line));
  if (journal.size() > kJournalLength) journal.pop_front();
}

std::string RandomPlayer::Journal() const { return fmt::format("{}", fmt::join(journal, "\n")); }

// ---- The inputs

void RandomPlayer::TapControl() {
  // The point is chosen once, so repeated taps hit the same spot even if the first one changes the
  // screen.
  const Vec2 point = AnyControl();
  // Five is the knock that opens the developer's panel.
  const int taps = Below(10) > 0 ? 1 : Below(3) > 0 ? 2 : 5;
  if (taps > 1) Note(fmt::format("  {} times", taps));
  for (int i = 0; i < taps; ++i) game.Tap(point);
}

void RandomPlayer::TapTwoAtOnce() {
  Note("two fingers:");
  const Vec2 first = AnyControl();
  const Vec2 second = Flipped(AnyControl());
  // The second finger goes straight to the input under its own number, since the driver's press
  // and release handle a single one. It must be lifted on both paths below, or it would stay down
  // for later inputs.
  Input::Get().Report({1, Touch::Phase::Began, second});
  game.Press(first);
  const bool together = Below(2) == 0;
  // In half of the cases both fingers rise together; otherwise the second stays down for a while
  // after the first.
  if (together) Input::Get().Report({1, Touch::Phase::Ended, second});
  game.Release();
  if (together) return;
  Linger();
  Input::Get().Report({1, Touch::Phase::Ended, second});
}

void RandomPlayer::TapAnywhere() {
  Note("tap anywhere");
  // A unit may stand outside the view, so its point is brought back onto the screen.
  game.Tap(Below(3) == 0 ? OnScreen(AnyUnit()) : Anywhere());
}

void RandomPlayer::DragControl() {
  Note("drag:");
  const Vec2 from = AnyControl();
  // Two drags in three aim at a unit.
  const Vec2 to = Below(3) == 0 ? AnyControl() : AnyUnit();
  game.Drag(from, to, 3);
}

void RandomPlayer::DragAnywhere() {
  Note("drag anywhere");
  // Drawn in a statement of its own: the order in which arguments are evaluated is not fixed, and
  // start and end could swap for the same random numbers.
  const Vec2 from = Anywhere();
  game.Drag(from, Anywhere(), 3);
}

// The finger stays down until the next one comes.
void RandomPlayer::Hold() {
  Note("hold:");
  game.Press(AnyControl());
  if (Below(2) == 0) game.Move(Anywhere());
}

void RandomPlayer::Zoom() {
  Note("wheel");
  // From -10 to 10, with zero among them.
  Input::Get().ReportWheel(static_cast<float>(Below(21) - 10));
  game.Frames(1);
}

void RandomPlayer::Back() {
  Note("back");
  game.Back();
}

void RandomPlayer::StepAway() {
  Note("pause");
  game.Pause();
  // Two times in three the clock jumps while the game is paused, as if the player had been away.
  if (Below(3) > 0) JumpClock();
  game.Resume();
}

void RandomPlayer::JumpClock() {
  const double leap = kLeaps[Below(std::size(kLeaps))];
  // One leap in three goes backwards, as when the device's clock is set back.
  const double seconds = Below(3) == 0 ? -leap : leap;
  Note(fmt::format("skip {}", seconds));
  game.Skip(seconds);
}

void RandomPlayer::Resize() {
  // The first size is listed twice to make it twice as likely, and it is the one that Settle
  // restores. The others include shapes far from any phone's.
  const Vec2 sizes[] = {{640, 1136}, {640, 1136}, {1080, 2400}, {1536, 2048}, {1920, 1080}, {64, 64}, {200, 1400}};
  const Vec2 size = sizes[Below(std::size(sizes))];
  Note(fmt::format("resize {} {}", size.x, size.y));
  game.Resize(size);
}

void RandomPlayer::SwitchLanguage() {
  Note("language");
  TextManager& texts = TextManager::Instance();
  texts.ChangeLocale(texts.locale == Locale::EN ? Locale::KOR : Locale::EN);
}

void RandomPlayer::PlayInEarnest() {
  Note("in earnest");
  // The first branch that fits is taken, each with the steps that random taps would seldom make in
  // the right order. Where none fits, nothing but the note is left.
  if (TopPopup() == "explore") {
    for (const char* name : {"slots/Seat_0", "rows/SurvivorCard_0", "footer/start"}) TryTap(name);
  } else if (IsFighting() && Time::Scale() > 0) {
    game.WaitUntil([] { return !IsFighting(); }, 8);
  } else if (ExploreManager::HasInstance() && game.CanTap("joystick")) {
    TripPilot(game).Play(12);
  } else if (game.CanTap("ClickEvent")) {
    VisitBuilding();
  }
}

void RandomPlayer::VisitBuilding() {
  // Names listed twice are drawn twice as often: two in nine each for hq and factory.
  const char* names[] = {"hq", "hq", "factory", "factory", "hospital", "warehouse", "farm", "mine", "sawmill"};
  if (TryTap(names[Below(std::size(names))])) TryTap("ClickBuilding");
}

void RandomPlayer::FollowTutorial() {
  Note("follow");
  // The marker's centre is flipped for the driver, then clamped, as it may lie beyond the edge.
  if (const std::optional<Rect> marker = TutorialManager::Instance().focus->TargetArea()) {
    game.Tap(OnScreen(Flipped(marker->Center())));
  } else if (!TryTap("ClickNo") && !TryTap("Next")) {
    // With neither a marker nor a button, the lesson may be between two steps, so some time passes
    // instead.
    game.Frames(15);
  }
}

// In a hurry, the next input falls into whatever motion this one began.
void RandomPlayer::Linger() {
  // The mood turns about once in 25 inputs, so hurried and calm stretches alternate.
  if (Below(25) == 0) hurried = !hurried;
  // When calm, about every second input is followed by a pause, in a hurry one in twelve. A pause
  // lasts up to 19 frames, or now and then up to 89.
  if (Below(hurried ? 12 : 2) == 0) game.Frames(Below(Below(12) == 0 ? 90 : 20));
}

// ---- The way home

void RandomPlayer::Settle() {
  Note("settle");
  // The size comes first, because an odd one left by Resize could put controls out of reach.
  game.Resize({640, 1136});
  // A finger may still be down, and a tap lifts it.
  game.Tap(Vec2{1, 1});
  game.Wait(0.5);
}

void RandomPlayer::GoHome() {
  Settle();
  for (int steps = 0; !game.HasQuit(); ++steps) {
    // Each round counts as a step, including those whose last check fails, so a game that is stuck
    // ends in an exception and not in an endless loop.
    if (steps == kStepsHome) throw std::runtime_error("there is no way back to the town");
    if (!IsHome()) {
      StepHomewards();
      continue;
    }
    // A button that can be reached may still be deaf.
    game.Tap("ClickOption");
    // The option popup is the proof that the town takes input. If it has not opened, the round
    // starts again.
    if (TopPopup() != "option") continue;
    game.Back();
    game.Wait(0.5);
    // Asked once more, since something may have come up while the popup was closing.
    if (IsHome()) return;
  }
}

void RandomPlayer::FinishLesson() {
  if (!IsTutorial()) return;
  Settle();
  if (game.CanTap("ClickNo") && !game.CanTap("SkipTutorial")) TryTap("ClickNo");
  // Declining may already have ended the tutorial, so it is asked again. From any step of lesson 3
  // the goal is {4, 0}, the start of the next one.
  if (IsTutorial()) TutorialPlayer(game).PlayUntil({TutorialPlayer::Here().first + 1, 0});
}

void RandomPlayer::StepHomewards() {
  const std::vector<Driver::Control> controls = game.Controls();
  // Works on the list taken above and tells whether it tapped. The chains below stop at the first
  // success, so a step makes at most one tap and their order is the order of preference.
  const auto tap = [&](const char* handler) {
    const auto found = std::ranges::find(controls, handler, &Driver::Control::handler);
    if (found == controls.end()) return false;
    Note(found->path);
    game.Tap(found->point);
    return true;
  };
  // A question over a sheet, such as whether to restore a copy, hides the sheet's own way out until it is declined.
  const bool tapped = IsTutorial()
                          ? tap("ClickYes") || tap("SkipTutorial") || tap("Cancel") || tap("AnswerNo")
                          : tap("ClickTown") || tap("Skip") || tap("ClickTitle") || tap("Cancel") || tap("AnswerNo");
  // In the bare town the back key would only ask to quit.
  const bool isAway = Rules().CurrentScene() == Scene::EXPLORE || IsFighting();
  // The back key is the last resort, used only when no known button was found and there is
  // something to leave.
  if (!tapped && (isAway || PopupManager::Instance().HasPopup())) Back();
  game.Wait(0.5);
}

bool RandomPlayer::IsHome() const {
  // The scene is checked first, because the town's display is read only after it.
  if (Rules().CurrentScene() != Scene::TOWN || IsTutorial() || IsFighting()) return false;
  const GameUIManager& hud = *Rules().gameUIManager;
  // Any time scale other than 1 means that the game is held or sped up and has not come to rest.
  if (PopupManager::Instance().HasPopup() || hud.IsBattle() || hud.IsCameraFocusing() || Time::Scale() != 1)
    return false;
  // Even with no popup, all four of the town's main buttons must be among the controls; a single
  // one out of reach means not home yet.
  const std::vector<Driver::Control> controls = game.Controls();
  return std::ranges::all_of(
      std::array{"ClickOption", "ClickBattle", "ClickExplore", "ClickShopButton"},
      [&](const char* handler) { return std::ranges::count(controls, handler, &Driver::Control::handler) > 0; });
}

}  // namespace vosk
