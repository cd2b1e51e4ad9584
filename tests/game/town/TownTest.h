// The real game in the town, with short ways to the state of its buildings.
#pragma once

#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "game/town/TownManager.h"
#include "support/RecordTest.h"

namespace vosk {

class TownTest : public RecordTest {
 protected:
  using State = Building::State;
  using Type = Building::Type;

  void SetUp() override { EnterTown(); }

  static BuildingManager& Buildings() { return BuildingManager::Instance(); }
  static TownManager& Town() { return TownManager::Instance(); }
  static Building::Data& Data(Type type) { return *Buildings().GetData(type); }
  static Building::CurrentData& Saved(Type type) { return *Data(type).currentData; }

  // Puts a building into the record, as a loaded save would.
  static void Put(Type type, Building::CurrentData saved) {
    Record().buildingDatas[static_cast<int>(type)] = std::make_shared<Building::CurrentData>(std::move(saved));
    Buildings().SetData(*Rules().gameData, Record());
  }
  static void Stand(Type type, int level = 1) { Put(type, {.state = State::COMPLETE, .level = level}); }
  static void StandAll(int level = 1) {
    for (int type = 1; type <= 7; ++type) Stand(static_cast<Type>(type), level);
  }
  static void Raise(Type type, int level, int secondsLeft) {
    Put(type,
        {.state = State::BUILDING, .workerCount = 1, .finishTime = Util::CurrentTime() + secondsLeft, .level = level});
  }

  // On the picture, clear of the markers above and below it.
  void TapBuilding(Type type) {
    game->Tap(game->PointOf(Data(type).obj->Position() + Vec2{0, 0.5f}));
    game->Wait(0.3);
  }
};

}  // namespace vosk
