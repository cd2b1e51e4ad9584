/*
 * Keeps the player's progress through the explore points: who is sent, which points are cleared,
 * the best times and the point selected next. GoExplore takes the food and notes the party;
 * ClearExplore records the result and moves the selection on if the next point's wave has been
 * reached.
 */
#include "game/foundation/TextManager.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"

namespace vosk {

bool GameManager::GoExplore(std::shared_ptr<ExplorePointData> data, int needFood, const List<int>& characters) {
  const bool isFree = IsCheat(Cheat::Type::EXPLORE);
  // UseResource stands last because it takes the food at once: a missing point or empty party must
  // fail before that.
  if (!data || characters.empty() || !(isFree || UseResource(Resource::Type::FOOD, needFood))) return false;
  currentExploreData = data;
  GetPlayerData().exploreCharacters = characters;
  if (!isFree) FBANManager::Instance().StartExplore(data->exploreId, characters.front(), characters.Count());
  return true;
}

void GameManager::ClearExplore(int exploreId, int clearTime) {
  auto& times = GetPlayerData().clearExploreTimes;
  // The default is the new time itself, so a first clear is stored as it is and later ones only
  // when faster.
  times[exploreId] = std::min(times.ValueOr(exploreId, clearTime), clearTime);
  const int selected = playerData->currentExplore;
  ClearExplore(exploreId);
  // From exploreMax on, the selection that ClearExplore may have moved is put back.
  if (exploreId >= exploreMax) playerData->currentExplore = selected;
}

void GameManager::ClearExplore(int exploreId) {
  PlayerData& record = GetPlayerData();
  if (!record.clearExplores.Contains(exploreId)) record.clearExplores.push_back(exploreId);
  const auto next = GetExplorePointData(exploreId + 1);
  if (next && record.currentWaves >= next->unlockWave) record.currentExplore = next->exploreId;
}

bool GameManager::isClearExplore(int exploreId) const {
  // Point 0 counts as cleared, so the first point has no unmet predecessor.
  return exploreId == 0 || GetPlayerData().clearExplores.Contains(exploreId);
}

std::shared_ptr<ExplorePointData> GameManager::GetExplorePointData(int id) const {
  return FindRow(gameData->explorePointData, &ExplorePointData::exploreId, id);
}

int GameManager::GetcurrentExplore() const { return std::max(GetPlayerData().currentExplore, 1); }

void GameManager::SetCurrentExplore(int exploreId) { GetPlayerData().currentExplore = exploreId; }

const List<int>& GameManager::GetExploreCharacters() const { return GetPlayerData().exploreCharacters; }

int GameManager::GetExploreStar(int id) const {
  const int* best = GetPlayerData().clearExploreTimes.Find(id);
  const auto point = GetExplorePointData(id);
  if (!best || !point) return 0;
  // With times of 60 and 30, a best of 60 earns 3 stars, 90 earns 2 and 91 earns 1.
  if (*best <= point->exploreTime[0]) return 3;
  return *best <= point->exploreTime[0] + point->exploreTime[1] ? 2 : 1;
}

std::string GameManager::GetCurrentExploreName() const {
  return TextManager::Format("area", GetPlayerData().currentExplore);
}

}  // namespace vosk
