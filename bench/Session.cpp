/*
 * Starts a game in a temporary folder, brings it to a grown town by writing straight into the
 * player's record, and times how long a screen takes to open. The constructor only creates the
 * driver, so EnterTown comes before the other two methods.
 */
#include "Session.h"

#include <chrono>

#include "engine/graphics/Graphics.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {

Session::Session(std::vector<std::string> settings) {
  settings.insert(settings.begin(), "TUTORIAL=false");
  game = std::make_unique<Driver>(Options{dataFolder.Path(), std::move(settings)});
}

void Session::EnterTown() {
  game->Launch();
  game->EnterTown();
}

void Session::GrowTown(int level) {
  GameManager& rules = GameManager::Instance();
  PlayerData& record = rules.GetPlayerData();
  for (const auto& row : rules.gameData->characterDatas) rules.GetCharacter(*row);
  for (const auto& row : rules.gameData->buildingDatas) {
    record.buildingDatas[row->id] = std::make_shared<Building::CurrentData>(
        Building::CurrentData{.state = Building::State::COMPLETE, .level = level});
  }
  // The loop above put new objects into the record, so the managers are given it again; a pointer
  // taken earlier would still lead to the old state.
  CharacterManager::Instance().SetData(*rules.gameData, record);
  BuildingManager::Instance().SetData(*rules.gameData, record);
}

double Session::TimeOpening(const std::function<void()>& open) {
  // Built once before the clock starts, so that drawing work left over from earlier is not charged
  // to the opening.
  Graphics::Get().BuildDrawList();
  const auto start = std::chrono::steady_clock::now();
  open();
  game->Frames(1);
  Graphics::Get().BuildDrawList();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace vosk
