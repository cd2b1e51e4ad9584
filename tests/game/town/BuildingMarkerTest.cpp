/*
 * Drives the markers that float over the town's buildings: names, upgrade menus, finish and
 * booster panels, and countdowns. A typical test puts a building into a chosen state, taps it or a
 * control, and compares what the screen shows with the saved record. The last argument of Raise is
 * the number of seconds until the work is due, so 0 gives a building that waits only to be
 * collected. Waiting and skipping move the clock on, and the expected times are worked out from
 * that.
 */
#include <regex>

#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/town/BuildingIndicator.h"
#include "game/town/BuildingUpgradeIndicator.h"
#include "game/town/CoinCompleteIndicator.h"
#include "game/town/TownTest.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

class BuildingMarkerTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // Runs after the base SetUp, since it needs the town to exist. The tests count on buildings
    // that stand idle at level 1 unless they change one themselves.
    StandAll();
  }
};

TEST_F(BuildingMarkerTest, APressBesideAMarkerDismissesItAndBringsTheNameBack) {
  TapBuilding(Type::MINE);
  EXPECT_TRUE(game->CanTap("ClickUpgrade"));
  EXPECT_FALSE(game->Shows("Mine Lv.1"));

  // The factory serves as the place beside the marker: pressing it has to close the mine's menu
  // and restore the mine's name.
  TapBuilding(Type::FACTORY);
  EXPECT_FALSE(game->CanTap("ClickUpgrade"));
  EXPECT_TRUE(game->Shows("Mine Lv.1"));
}

TEST_F(BuildingMarkerTest, AMenuStandsAloneAndTheOtherMarkersComeBackWhenItCloses) {
  Raise(Type::FACTORY, 2, 0);
  Raise(Type::FARM, 2, 600);
  game->Wait(0.5);
  ASSERT_TRUE(ShowsText("building_done"));
  for (const char* menu : {"ClickUpgrade", "ClickBoosting"}) {
    SCOPED_TRACE(menu);
    // The comparison goes through std::string so that the text is compared and not the pointers.
    // The idle hospital offers the upgrade, while the farm, with 600 seconds of work left, offers
    // boosters.
    TapBuilding(menu == std::string("ClickUpgrade") ? Type::HOSPITAL : Type::FARM);
    ASSERT_TRUE(game->CanTap(menu));
    EXPECT_FALSE(ShowsText("building_done")) << "under the menu of the building beside it";
    EXPECT_FALSE(game->Shows(Buildings().GetName(Type::MINE)));
    Tap("outside");
    EXPECT_TRUE(ShowsText("building_done"));
    EXPECT_TRUE(game->Shows(Buildings().GetName(Type::MINE)));
  }
}

TEST_F(BuildingMarkerTest, EveryMarkerTakesUpANewLanguageAtOnce) {
  Raise(Type::WAREHOUSE, 2, 3600);
  Raise(Type::HOSPITAL, 2, 3600);
  Record().hasBuildingBooster = {{600, 2}};
  // The English words left among the Korean; "Lv" and the like are the same in both.
  const auto english = [this] {
    Names left;
    // Kept in a local so that the state outlives the loop over its texts.
    const auto state = game->State();
    for (const std::string text : state["texts"]) {
      // Three Latin letters in a row mark a leftover: "Farm" is caught, while "Lv" is too short to
      // match.
      if (std::regex_search(text, std::regex("[A-Za-z]{3,}"))) left.push_back(text);
    }
    return left;
  };
  const std::pair<const char*, Action> markers[] = {
      {"names", [] {}},
      {"work", [&] { TapBuilding(Type::FARM); }},
      {"production",
       [&] {
         TapBuilding(Type::FARM);
         Tap("ClickBuilding");
       }},
      {"finish now", [&] { TapBuilding(Type::WAREHOUSE); }},
      {"boosters",
       [&] {
         TapBuilding(Type::HOSPITAL);
         Tap("ClickBoosting");
       }},
      {"locked line",
       [&] {
         Tap("ClickBattle");
         game->Wait(2);
       }},
  };
  for (const auto& [name, bringUp] : markers) {
    // The marker is brought up in English and the language changed while it is showing, so it
    // passes only if it renews its own text. One frame is all it gets.
    TextManager::Instance().ChangeLocale(Locale::EN);
    bringUp();
    game->Wait(0.5);
    TextManager::Instance().ChangeLocale(Locale::KOR);
    game->Frames(1);
    EXPECT_EQ(english(), Names{}) << name;
    // Goes back to the town, which also leaves the battle view of the last case, so that the next
    // marker starts from the same place.
    Hud().ClickTown();
    game->Wait(2);
  }
}

TEST_F(BuildingMarkerTest, TheLastLevelCannotBeUpgraded) {
  // The size of the level list is the highest level, so no further one exists to upgrade to. The
  // refusal must leave the state at COMPLETE.
  Stand(Type::FARM, Buildings().GetLevelList(Type::FARM).Count());
  TapBuilding(Type::FARM);
  Tap("ClickUpgrade");
  EXPECT_TRUE(game->WaitUntil([&] { return ShowsText("need_update"); }));
  EXPECT_EQ(Saved(Type::FARM).state, State::COMPLETE);
}

TEST_F(BuildingMarkerTest, BuildingsNeverShareAMarkerThatTheHudTookBack) {
  // So that the pool hands them out in another order.
  Data(Type::MINE).obj->CloseNameIndicator();
  Rules().gameUIManager->ResetCurrentIndicators();
  Buildings().UpdateBuildings();
  // Two buildings holding the same marker would leave one of these names off the screen.
  for (const auto& [type, data] : Buildings().buildingDatas) {
    EXPECT_TRUE(game->Shows(Buildings().GetName(type) + " Lv.1")) << EnumName(type);
  }
}

TEST_F(BuildingMarkerTest, FinishingNowChargesWhatItShowsOrStaysOpen) {
  // This is 4680 seconds, or 78 minutes, for which the marker asks 77 coins.
  Raise(Type::WAREHOUSE, 2, 60 + 77 * 60);
  // One coin short: the tap must neither finish the work nor close the marker, which is used again
  // below once the popups are gone.
  Record().coin = 76;
  TapBuilding(Type::WAREHOUSE);
  EXPECT_TRUE(game->Shows("77"));
  Tap("ClickCoinComplete");
  EXPECT_EQ(Saved(Type::WAREHOUSE).state, State::BUILDING);
  ClosePopups();

  Record().coin = 77;
  Tap("ClickCoinComplete");
  EXPECT_EQ(Record().coin, 0);
  EXPECT_TRUE(game->Shows("Warehouse Lv.2"));
  EXPECT_FALSE(game->CanTap("ClickCoinComplete"));
}

// How high the object's rectangle reaches on its canvas, and how low.
std::pair<float, float> Span(const SceneObject& object) {
  // Both corners are taken to world space, so that objects under different parents can be compared
  // by height.
  const Rect rect = object.LocalRect();
  return {object.ToWorld()(rect.Max()).y, object.ToWorld()(rect.Min()).y};
}

class WideBuildingMarkerTest : public BuildingMarkerTest {
 protected:
  void SetUp() override {
    // The window size has to be in the options before the base SetUp starts the game with them.
    options.width = 1280;
    options.height = 720;
    BuildingMarkerTest::SetUp();
  }
};

// A wide window shows the factory low, and its marker is held at the edge of the HUD.
TEST_F(WideBuildingMarkerTest, AFinishMarkerHeldAtTheBottomKeepsClearOfTheBattleButton) {
  Raise(Type::FACTORY, 2, 3600);
  TapBuilding(Type::FACTORY);
  const auto marker = FindComponent<CoinCompleteIndicator>();
  ASSERT_TRUE(marker && marker->IsActiveAndEnabled());
  const auto [top, bottom] = Span(*Hud().battleButton);
  // The panel's lower edge must lie more than 8 units above the button's upper edge.
  EXPECT_GT(Span(*marker->Object().FindChild("panel")).second, top + 8);
}

TEST_F(BuildingMarkerTest, TheFinishMarkerTurnsFreeAndClosesWhenTheWorkIsDue) {
  // With 64 seconds left the finish still costs coins; after the wait of 5 about 59 remain, and
  // under a minute it is free. The further 60 seconds carry it past the due time.
  Raise(Type::FARM, 2, 64);
  TapBuilding(Type::FARM);
  EXPECT_FALSE(ShowsText("free"));
  EXPECT_FALSE(game->CanTap("ClickBuilding"));
  game->Wait(5);
  EXPECT_TRUE(ShowsText("free"));
  game->Wait(60);
  EXPECT_FALSE(game->CanTap("ClickCoinComplete"));
  EXPECT_TRUE(ShowsText("building_done"));
}

TEST_F(BuildingMarkerTest, ACountdownKeepsToTheClockThroughAPause) {
  Raise(Type::FARM, 2, 7200);
  // 7200 less 120 whole seconds is 7080, which reads 01:58:00. The extra half second keeps the
  // check away from the moment the text changes.
  game->Wait(120.5);
  EXPECT_TRUE(game->Shows("01:58:00"));
  game->Pause();
  // An hour passes while no frames run, so a countdown that only added up frame times would still
  // show nearly two hours.
  game->Skip(3600);
  game->Resume();
  EXPECT_TRUE(game->Shows(Util::GetTimeDayString(Data(Type::FARM).RemainTime())));
}

TEST_F(BuildingMarkerTest, TheFinishMarkersVideoCountsOnlyWhenWatchedToItsEnd) {
  Raise(Type::MINE, 2, 7200);
  const auto due = Saved(Type::MINE).finishTime;
  TapBuilding(Type::MINE);
  Tap("FastShowRewardVideo");
  Tap("skip");
  ClosePopups();
  EXPECT_EQ(Saved(Type::MINE).finishTime, due);
  Tap("FastShowRewardVideo");
  // Long enough for the clip to play out, in contrast to the skipped one, which left the finish
  // time alone.
  game->Wait(9);
  EXPECT_EQ(Saved(Type::MINE).finishTime, due - Buildings().advertiseFastTime);
}

TEST_F(BuildingMarkerTest, ARefusedUpgradeCanLeadToTheBuildingInItsWay) {
  // At level 0 the mine stands in the way of the headquarters' upgrade, and the refusal moves the
  // camera to it.
  Stand(Type::MINE, 0);
  TapBuilding(Type::HQ);
  const auto marker = FindComponent<BuildingUpgradeIndicator>();
  EXPECT_FALSE(marker->CheckUpgradeAvailable());
  marker->UpgradeFail();
  game->Wait(1);
  EXPECT_NEAR(Camera::Main()->Position().x, Data(Type::MINE).obj->Position().x, 0.1);
}

TEST_F(BuildingMarkerTest, TheFinishMarkerCanPayForThePatientsInsteadOfABuilding) {
  const auto patient = CharacterManager::Instance().GetCurrentCharacters().front();
  patient->currentData->currentHp = 1;
  ASSERT_TRUE(CharacterManager::Instance().HealCharacter(*patient, 0));
  const auto marker = Rules().gameUIManager->GetIndicator<CoinCompleteIndicator>("building_coin_complete");
  // The marker is given the total healing time and no building, so paying has to heal the
  // patients.
  marker->SetData(Rules().GetHealTotalTime());
  // ClickCoinComplete comes last because it closes the marker; the three buttons before it must
  // leave the marker usable.
  for (const char* button : {"ClickBoosting", "FastShowRewardVideo", "ClickBuilding", "ClickCoinComplete"}) Tap(button);
  EXPECT_EQ(patient->currentData->currentHp, patient->statData.hp);
  EXPECT_FALSE(marker->IsActive());
}

TEST_F(BuildingMarkerTest, AVideoTakesTenMinutesOffAndFinishesWhatIsThenDue) {
  // A video takes off 600 of the 900 seconds. The 300 left keep the mine in BUILDING, and the
  // second cut, made directly at the end, covers them and completes it.
  Raise(Type::MINE, 2, 900);
  const TimeStamp finish = Saved(Type::MINE).finishTime;
  TapBuilding(Type::MINE);
  Tap("FastShowRewardVideo");
  ASSERT_TRUE(game->WaitUntil([&] { return Saved(Type::MINE).finishTime == finish - 600; }, 60));
  game->Wait(1);
  EXPECT_EQ(Saved(Type::MINE).state, State::BUILDING);
  EXPECT_FALSE(game->CanTap("FastShowRewardVideo"));

  TapBuilding(Type::MINE);
  EXPECT_FALSE(ShowsText("view_advertise"));
  Tap("FastShowRewardVideo");
  EXPECT_TRUE(game->CanTap("FastShowRewardVideo")) << "no second video during the cool-down";

  Buildings().FastProcessing(Data(Type::MINE));
  EXPECT_EQ(Saved(Type::MINE).state, State::COMPLETE);
}

TEST_F(BuildingMarkerTest, BoostersAreSpentOneAtATimeOrAsManyAsFit) {
  // Maps the seconds a booster saves to the number held. The rows show them by length, so row 0 is
  // 300, row 1 is 600 with none held, and row 2 is 3600.
  Record().hasBuildingBooster = {{3600, 1}, {300, 9}, {600, 0}};
  Raise(Type::SAWMILL, 2, 1700);
  const TimeStamp finish = Saved(Type::SAWMILL).finishTime;
  TapBuilding(Type::SAWMILL);
  Tap("ClickBoosting");
  EXPECT_FALSE(game->CanTap("ClickMax"));
  const auto tapRow = [&](int row) {
    auto rows = game->Controls();
    // ClickItem alone does not single out the booster rows, so the path is checked too. The
    // controls are read afresh on each call, and sorting by height turns them into row numbers.
    std::erase_if(rows, [](const auto& control) {
      return control.handler != "ClickItem" || control.path.find("booster") == std::string::npos;
    });
    std::ranges::sort(rows, {}, [](const auto& control) { return control.point.y; });
    game->Tap(rows.at(row).point);
  };

  tapRow(1);
  EXPECT_EQ(Saved(Type::SAWMILL).finishTime, finish) << "none of those is held";
  tapRow(0);
  Tap("ClickMax");
  // Five boosters of 300 take 1500 off the 1700 seconds; a sixth would overshoot. That leaves 4 of
  // the 9, and with about 200 seconds to go no further one fits, so the button for the maximum is
  // gone.
  EXPECT_EQ(Record().hasBuildingBooster.at(300), 4);
  EXPECT_EQ(Saved(Type::SAWMILL).finishTime, finish - 1500);
  EXPECT_FALSE(game->CanTap("ClickMax"));

  tapRow(2);
  EXPECT_TRUE(ShowsText("building_done"));
  // A booster longer than the remaining time only makes the work due. The state stays BUILDING
  // until the building is tapped.
  EXPECT_EQ(Saved(Type::SAWMILL).state, State::BUILDING);
}

TEST_F(BuildingMarkerTest, TheBoosterThatFinishesABuildIsTheOnlyThingItsTapReaches) {
  Record().hasBuildingBooster = {{60, 1}};
  // The 60-second booster outlasts the 30 seconds left, so a single tap on its row ends the build
  // and removes the panel from under the finger. That tap must not also collect the building or
  // open its menu.
  Raise(Type::HQ, 2, 30);
  TapBuilding(Type::HQ);
  Tap("ClickBoosting");
  const std::vector<Driver::Control> controls = game->Controls();
  const auto row = std::ranges::find_if(controls, [](const Driver::Control& control) {
    return control.handler == "ClickItem" && control.path.find("booster") != std::string::npos;
  });
  ASSERT_NE(row, controls.end());
  game->Tap(row->point);
  game->Wait(1);
  EXPECT_LE(Saved(Type::HQ).finishTime, Util::CurrentTime());
  EXPECT_TRUE(game->CanTap("Canvas/building")) << "its bubble says it is done";
  EXPECT_FALSE(game->CanTap("ClickUpgrade")) << "the headquarters beneath has opened its menu";
  EXPECT_EQ(Popups(), Names{});
}

// A finished upgrade sends the workers of a farm, a mine or a sawmill back to rest; the name says no more of it.
TEST_F(BuildingMarkerTest, ANameMarkerReadsTheNameAndTheLevelAlone) {
  const auto words = [&](Type type) {
    Names shown;
    for (const auto& marker : FindComponents<BuildingNameIndicator>()) {
      // Markers are matched by the object they point at, so another building's texts are not mixed
      // in.
      if (marker->Target() != &Data(type).obj->Object()) continue;
      for (const auto& text : marker->Object().GetComponentsInChildren<Text>()) shown.push_back(text->text);
    }
    return shown;
  };
  for (const Type type : {Type::HQ, Type::MINE}) {
    SCOPED_TRACE(Buildings().GetName(type));
    Raise(type, 2, 0);
    TapBuilding(type);
    ASSERT_EQ(Saved(type).state, State::COMPLETE);
    EXPECT_EQ(Saved(type).workerCount, 0);
    // Comparing the whole list also fails on an extra text beside the name, not just on a wrong
    // one.
    EXPECT_EQ(words(type), Names{Buildings().GetName(type) + " Lv.2"});
  }
}

TEST_F(BuildingMarkerTest, AFarmsFullTimeGrowsWithTheWarehouseAtOnce) {
  const auto fullIn = [&] {
    const int remain = Data(Type::FARM).obj->RemainTimeFullCharge();
    EXPECT_GT(remain, 0);
    return Util::GetTimeDayString(remain);
  };
  // The warehouse is finished in two ways, by the finish button and by a tap after the due time,
  // and either must refresh the farm's countdown. In the first way no wait is added, so the new
  // time there comes from the raised cap.
  for (const bool paid : {false, true}) {
    SCOPED_TRACE(paid ? "finished now" : "tapped once due");
    Record().hasResources[Resource::Type::FOOD] = 100;
    Put(Type::FARM, {.state = State::PRODUCING, .workerCount = 1, .startTime = Util::CurrentTime(), .level = 1});
    Raise(Type::WAREHOUSE, 2, 30);
    game->Wait(0.5);
    const int cap = Buildings().MaxResource(Resource::Type::FOOD);
    const std::string before = fullIn();
    ASSERT_TRUE(game->Shows(before));

    // One second past the 30 of the build, so the tap below collects it instead of opening the
    // finish marker.
    if (!paid) game->Wait(31);
    TapBuilding(Type::WAREHOUSE);
    if (paid) Tap("ClickCoinComplete");
    ASSERT_EQ(Saved(Type::WAREHOUSE).state, State::COMPLETE);
    ASSERT_GT(Buildings().MaxResource(Resource::Type::FOOD), cap);
    EXPECT_NE(fullIn(), before);
    EXPECT_TRUE(game->Shows(fullIn())) << "still counting down to the old cap";
  }
}

TEST_F(BuildingMarkerTest, AFactoryOrderIsCollectedByATapOnceDue) {
  // Stocks enough of each resource to pay for the order before it is placed.
  Record().hasResources = {{Resource::Type::FOOD, 900}, {Resource::Type::WOOD, 900}, {Resource::Type::IRON, 900}};
  const ObstacleModelData& model = *Rules().gameData->obstacleDatas.front();
  Buildings().StartProduceObstacle(Data(Type::FACTORY), model);
  game->Skip(model.produceTime);
  TapBuilding(Type::FACTORY);
  // The collected model is recorded under its path with its level. The tap also brings the
  // factory's name back and sends the workers to rest.
  EXPECT_EQ(Record().researchObjects.ValueOr(model.path), model.level);
  EXPECT_TRUE(game->Shows("Factory Lv.1"));
  EXPECT_EQ(Town().GetDefaultWorkerRestCount(), 3);
}

TEST_F(BuildingMarkerTest, TheHospitalDischargesItsPatientWhenItsCountdownEnds) {
  const auto patient = CharacterManager::Instance().GetCurrentCharacters().front();
  patient->currentData->currentHp -= 5;
  ASSERT_TRUE(CharacterManager::Instance().HealCharacter(*patient, 0));
  Buildings().UpdateBuildings();
  // The name gives way while a patient is being treated.
  EXPECT_FALSE(game->Shows("Hospital Lv.1"));

  // Two seconds beyond the total healing time, with no tap, so the discharge has to happen by
  // itself.
  game->Wait(Rules().GetHealTotalTime() + 2);
  EXPECT_EQ(patient->currentData->currentHp, patient->statData.hp);
  EXPECT_TRUE(game->Shows("Hospital Lv.1"));
}

}  // namespace
}  // namespace vosk
