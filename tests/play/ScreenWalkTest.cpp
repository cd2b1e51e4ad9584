// Walks every screen and panel by taps, in each shape of window and each language, and asks of each that no text is
// cut off and that nothing lies over what can be tapped.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "game/battle/BattleFixture.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "support/TripPilot.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

struct Shape {
  int width;
  int height;
  const char* language;
};

class ScreenWalk : public BattleFixture, public testing::WithParamInterface<Shape> {
 protected:
  void SetUp() override {
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.language = GetParam().language;
    EnterRichTown();
  }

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

  // Also from the sheets of the outside services, which lie over everything.
  void GoHome() {
    PopupManager::Instance().CloseAll();
    Hud().ResetCurrentIndicators();
    game->Wait(0.7);
    for (int tries = 0; tries < 3 && !game->CanTap("ClickQuest"); ++tries) game->Back(), game->Wait(0.7);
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
  // The battle and the line have a walk of their own.
  const std::set<std::string> elsewhere = {"ClickBattle"};
  for (const Driver::Control& control : InterfaceControls()) {
    if (elsewhere.contains(control.handler)) continue;
    game->Tap(control.point);
    Look(control.path);
    LookAtTabs(control.path);
    GoHome();
  }

  for (const auto& [type, building] : BuildingManager::Instance().buildingDatas) {
    if (!building->obj) continue;
    const std::string name = BuildingManager::Instance().GetName(type);
    const std::vector<Driver::Control> before = InterfaceControls();
    game->Tap(game->PointOf(building->obj->Position()));
    Look(name);
    for (const Driver::Control& control : InterfaceControls()) {
      if (std::ranges::count(before, control.path, &Driver::Control::path)) continue;
      game->Tap(control.point);
      Look(name + " > " + control.path);
      LookAtTabs(name + " > " + control.path);
      break;
    }
    GoHome();
  }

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
  Battle().ClearWave();
  LookAtResult("won");
  Tap("onward/town");
  OpenLine();
  StartQuietWave();
  Battle().FailWave(true);
  LookAtResult("lost");
  Tap("onward/town");

  // A trip, as it is played.
  TripPilot(*game).SetOut(1, {101, 102});
  Look("trip");
  TripPilot(*game).Play(8);
  Look("trip under way");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenWalk,
                         testing::Values(Shape{640, 1136, "en"}, Shape{640, 1136, "ko"}, Shape{720, 1600, "en"},
                                         Shape{720, 1600, "ko"}, Shape{900, 1200, "en"}, Shape{900, 1200, "ko"}),
                         [](const auto& info) {
                           return fmt::format("{}x{}_{}", info.param.width, info.param.height, info.param.language);
                         });

}  // namespace
}  // namespace vosk
