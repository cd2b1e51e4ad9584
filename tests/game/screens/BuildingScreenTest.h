// A town with plenty of everything, and the taps that lead to its buildings' screens.
#pragma once

#include "game/battle/ObstacleManager.h"
#include "game/presentation/PopupManager.h"
#include "game/town/TownTest.h"
#include "game/units/CharacterManager.h"

namespace vosk {

class BuildingScreenTest : public TownTest {
 protected:
  using Stock = Resource::Type;
  using Item = CharacterItemType;

  void SetUp() override {
    EnterTown();
    Furnish();
  }

  static void Furnish(int level = 3) {
    StandAll(level);
    for (const Stock type : {Stock::FOOD, Stock::WOOD, Stock::IRON}) Record().hasResources[type] = 2000;
    Record().hasCharacterItems.clear();
    Record().coin = 5000;
  }

  static CharacterCurrentData& Survivor(int id) { return *Record().characterDatas.at(id); }
  static void ReloadRoster() { CharacterManager::Instance().SetData(*Rules().gameData, Record()); }
  static void RecruitAll() {
    for (const auto& model : Rules().gameData->characterDatas) {
      if (!Rules().HasCharacter(model->id)) Rules().GetCharacter(*model);
      Survivor(model->id).level = 1;
    }
    ReloadRoster();
  }
  static int Held(Item type, int level) { return Record().hasCharacterItems.ValueOr(type).ValueOr(level); }

  void OpenScreen(Type type) {
    TapBuilding(type);
    Tap("ClickBuilding");
  }
  // Taps an empty slot and then a row of its picker.
  void Pick(const std::string& slot, int row = 0) {
    Tap(slot);
    Tap("ItemRow_" + std::to_string(row));
  }

  // Reads the bottom dialogue to its end and closes it; true if it said exactly this.
  testing::AssertionResult Hears(const std::string& words) {
    if (const Names open = Popups(); open.empty() || open.front() != "dialogue_bottom")
      return testing::AssertionFailure() << "no dialogue";
    const bool said = game->WaitUntil([&] { return std::ranges::count(game->Texts(), words) > 0; });
    const std::string shown = testing::PrintToString(game->Texts());
    game->Wait(0.3);
    Tap("Next");
    return said ? testing::AssertionSuccess() : testing::AssertionFailure() << shown;
  }
};

}  // namespace vosk
