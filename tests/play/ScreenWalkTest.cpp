// Walks every screen and panel by taps, in each shape of window and each language, and asks of each that no text is
// cut off and that nothing lies over what can be tapped.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <regex>
#include <set>

#include "game/battle/BattleFixture.h"
#include "game/explore/ExploreManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "support/TripPilot.h"
#include "support/WindowShapes.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

class ScreenWalk : public BattleFixture, public testing::WithParamInterface<WindowShape> {
 protected:
  void SetUp() override {
    PlayIn(GetParam(), options);
    GetParam().atTheEnd ? EnterTownAtTheEnd() : EnterRichTown();
  }

  // Every building, survivor and research at its top and the last wave behind it, so that nothing on a screen may
  // ask for more. Its many quests are announced as a player would see them.
  void EnterTownAtTheEnd() { EnterEndGameTown(); }

  // Only the result can be tapped, besides the pause button.
  void LookAtResult(const std::string& where) {
    Look(where);
    for (const Driver::Control& control : InterfaceControls()) {
      EXPECT_TRUE(control.path.find("result") != std::string::npos || control.handler == "ClickOption")
          << where << ": " << control.path;
    }
  }

  void Look(const std::string& where) {
    game->Wait(0.7);
    const Json state = game->State();
    EXPECT_EQ(state["covered"], Json::array()) << where;
    EXPECT_EQ(state["clipped"], Json::array()) << where;
    EXPECT_EQ(state["tiny"], Json::array()) << where;
  }

  static bool IsInterface(const Driver::Control& control) { return control.path.starts_with("Canvas/"); }

  std::vector<Driver::Control> InterfaceControls() const {
    std::vector<Driver::Control> controls = game->Controls();
    std::erase_if(controls, [](const Driver::Control& control) { return !IsInterface(control); });
    return controls;
  }

  // Each tab of the screen that is open.
  void LookAtTabs(const std::string& where) {
    static const std::set<std::string> kTabs = {"ClickTab", "ClickDailyTab", "ClickQuestTab"};
    for (const Driver::Control& control : InterfaceControls()) {
      if (!kTabs.contains(control.handler)) continue;
      game->Tap(control.point);
      Look(where + " > " + control.path);
    }
  }

  using Opener = std::function<void()>;

  // Opens a screen from the town, then taps the controls along the way; false where one of them is gone.
  bool Reach(const Opener& open, const std::vector<std::string>& taps) {
    GoHome();
    open();
    game->Wait(0.7);
    for (const std::string& path : taps) {
      if (!game->CanTap(path)) return false;
      game->Tap(game->Locate(path));
      game->Wait(0.7);
    }
    return true;
  }

  // Looks at what each control of the screen opens, and on from there, as deep as asked. Of a list it taps the first
  // row alone, and it leaves out what would take the walk away from the town.
  void LookBeyond(const Opener& open, std::vector<std::string> taps, const std::string& where, int depth) {
    static const std::set<std::string> kAway = {"Close",     "ClickBattle", "ClickExplore",  "ClickAutoExplore",
                                                "ClickTown", "ClickTab",    "ClickDailyTab", "ClickQuestTab",
                                                "ClickYes",  "ClickNo",     "ClickLocaleEN", "ClickLocaleKR"};
    static const std::regex kLaterRow{".*_[1-9][0-9]*(/.*)?$"};
    if (depth == 0) return;
    std::vector<std::string> paths;
    for (const Driver::Control& control : InterfaceControls()) {
      // A quest's way to its work leads out of the town's view.
      if (kAway.contains(control.handler) || std::regex_match(control.path, kLaterRow)) continue;
      if (control.path.ends_with("/go")) continue;
      if (seen.contains(control.path)) continue;
      paths.push_back(control.path);
    }
    for (const std::string& path : paths) seen.insert(path);
    for (const std::string& path : paths) {
      taps.push_back(path);
      if (Reach(open, taps)) {
        const std::string here = where + " > " + path;
        Look(here);
        LookAtTabs(here);
        LookBeyond(open, taps, here, depth - 1);
      }
      taps.pop_back();
    }
  }

  static constexpr const char* kAnswers[] = {"message/frame/footer/choice/no", "message/frame/footer/ok"};

  // Controls already walked from, so that each screen is opened from the first way to it alone.
  std::set<std::string> seen;

  // Also from the sheets of the outside services, which lie over everything.
  void GoHome() {
    PopupManager::Instance().CloseAll();
    Hud().ResetCurrentIndicators();
    game->Wait(0.7);
    if (game->CanTap("ClickTown")) game->Tap("ClickTown"), game->Wait(1.5);
    for (int tries = 0; tries < 4 && !game->CanTap("ClickQuest"); ++tries) {
      // A message box answers no to the back key.
      const auto answer = std::ranges::find_if(kAnswers, [&](const char* name) { return game->CanTap(name); });
      answer != std::end(kAnswers) ? game->Tap(game->Locate(*answer)) : game->Back();
      game->Wait(0.7);
    }
  }
};

TEST_P(ScreenWalk, NothingIsCutOffOrLiesOverAControl) {
  Look("town");
  // The offer's badge beside the headquarters' countdown.
  Rules().OpenBeginnerPackage();
  Record().buildingDatas.at(static_cast<int>(Building::Type::HQ))->state = Building::State::BUILDING;
  Record().buildingDatas.at(static_cast<int>(Building::Type::HQ))->finishTime = Util::CurrentTime() + 3600;
  BuildingManager::Instance().SetData(*Rules().gameData, Record());
  Look("town with an offer");
  // The town's own controls are no screen to walk on from.
  std::set<std::string> town;
  for (const Driver::Control& control : InterfaceControls()) town.insert(control.path);
  for (const Driver::Control& control : InterfaceControls()) {
    // The battle, the line and the buildings' bubbles have a walk of their own.
    if (control.handler == "ClickBattle" || control.path == "Canvas/building") continue;
    seen = town;
    const Opener open = [&] { game->Tap(control.point); };
    Reach(open, {});
    Look(control.path);
    LookAtTabs(control.path);
    LookBeyond(open, {}, control.path, 2);
  }

  for (const auto& [type, building] : BuildingManager::Instance().buildingDatas) {
    if (!building->obj) continue;
    const std::string name = BuildingManager::Instance().GetName(type);
    const Opener open = [&] { game->Tap(game->PointOf(building->obj->Position())); };
    seen = town;
    Reach(open, {});
    Look(name);
    LookBeyond(open, {}, name, 3);
  }
  GoHome();

  // Each building's menu, among the bubbles of buildings whose work is done.
  for (const auto& [type, building] : BuildingManager::Instance().buildingDatas) {
    if (!building->obj) continue;
    for (const auto& [other, saved] : Record().buildingDatas) {
      saved->state = other == static_cast<int>(type) ? Building::State::COMPLETE : Building::State::BUILDING;
      saved->finishTime = Util::CurrentTime() - 1;
    }
    BuildingManager::Instance().SetData(*Rules().gameData, Record());
    game->Wait(0.5);
    game->Tap(game->PointOf(building->obj->Position()));
    Look(BuildingManager::Instance().GetName(type) + " among bubbles");
    GoHome();
  }

  // At the end no wave is left to fight.
  if (GetParam().atTheEnd) return;
  OpenLine();
  Look("line");
  for (const char* cell : {"0_2", "3_2", "4_2", "6_2"}) {
    Tap(cell);
    Look(cell);
    LookAtTabs(cell);
    Tap("ClickStageSelect");
    Look(fmt::format("{} > days", cell));
  }
  StartQuietWave();
  Look("wave");
  Tap("gauges/pause");
  Look("wave paused");
  Tap("pause/frame/footer/resume");
  Battle().ClearWave();
  LookAtResult("won");
  Tap("onward/town");
  OpenLine();
  StartQuietWave();
  Battle().FailWave(true);
  LookAtResult("lost");
  Tap("onward/town");

  // A trip, from the party's picking to its result.
  GoHome();
  Tap("town_controls/explore");
  Tap("free/list/view/rows/SurvivorCard_0");
  Look("party picked");
  Tap("explore/frame/footer/start");
  ASSERT_TRUE(game->WaitUntil([] {
    return ExploreManager::HasInstance() && ExploreManager::Instance().GetState() == ExploreManager::State::RUNNING;
  }));
  Look("trip");
  Tap("trip_state/pause");
  Look("trip paused");
  Tap("pause/frame/footer/resume");
  TripPilot pilot(*game);
  pilot.Play(8);
  Look("trip under way");
  pilot.Play();
  LookAtResult("trip's result");
}

// And the town at its end, in a tall and a wide window of each language.
std::vector<WindowShape> WalkedShapes() {
  std::vector<WindowShape> shapes = EveryWindowShape();
  for (const WindowShape end : {WindowShape{640, 1136, "en", true}, WindowShape{640, 1136, "ko", true},
                                WindowShape{1280, 720, "en", true}, WindowShape{480, 800, "ko", true}}) {
    shapes.push_back(end);
  }
  return shapes;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenWalk, testing::ValuesIn(WalkedShapes()),
                         [](const auto& info) { return ShapeName(info.param); });

}  // namespace
}  // namespace vosk
