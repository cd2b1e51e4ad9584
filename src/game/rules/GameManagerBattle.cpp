/*
 * Applies the battle rules to the player's record: wave progress, the cells of the defence line,
 * skill charges and the chance of a coin. The tables in `gameData` are only read, while the record
 * is reached through `GetPlayerData()`, which throws until one is installed. A cell names its
 * occupant by type and id, so the fallen are cleared out when a cell is read or the whole deck is
 * swept. The level of the headquarters drives the number of lines, the skill damage and the coin
 * rate. That rate is cached and starts at 0, so `UpdateCoinDropRate` has to run before
 * `IsCoinDrop` can mean anything.
 */
#include "engine/core/Random.h"
#include "game/foundation/RecordJson.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"
#include "game/units/CharacterData.h"

namespace vosk {
namespace {

// Up to this lesson, the tutorial's battle is the one that is lost.
constexpr int kLastLosingCategory = 4;
constexpr float kReplayCoinShare = 0.1f;

// Empties a cell whose survivor is down, or whose item is destroyed; such an item leaves the record.
void ClearFallen(PlayerData& record, DeployData& cell) {
  if (cell.type == DeployType::CHARACTER) {
    const auto survivor = record.characterDatas.ValueOr(cell.deployId);
    // Only the cell is emptied; the survivor stays in the roster. An id that the roster lacks
    // leaves the cell untouched.
    if (survivor && survivor->currentHp <= 0) cell.type = DeployType::NONE;
  } else if (cell.type == DeployType::MECHANIC) {
    const auto isWreck = [&](const auto& item) { return item->id == cell.deployId && item->currentHp < 1; };
    // Nothing removed means that the item still has health or is not in the record, and the cell
    // then keeps its type.
    if (record.obstacleDatas.RemoveIf(isWreck) == 0) return;
    cell.type = DeployType::NONE;
    // The count of owned items goes down with it, or it would fill up with items that no longer exist.
    if (int* owned = record.hasResources.Find(Resource::Type::MECHANIC)) {
      *owned = std::min(*owned, record.obstacleDatas.Count());
    }
  }
}

void Occupy(PlayerData& record, const std::string& key, DeployType type, int occupant) {
  // A new key gets a null entry from the lookup, which must be filled at once because the deck's
  // sweeps dereference each cell.
  std::shared_ptr<DeployData>& cell = record.currentDeck[key];
  if (!cell) cell = std::make_shared<DeployData>(key);
  cell->type = type;
  cell->deployId = occupant;
}

std::shared_ptr<CharacterData> Zombie(std::shared_ptr<CharacterModelData> model, int level) {
  return model ? std::make_shared<CharacterData>(std::move(model), level) : nullptr;
}

}  // namespace

// ---- Waves

int GameManager::GetCurrentWave() const { return GetPlayerData().currentWaves; }

void GameManager::ClearWave() {
  PlayerData& record = GetPlayerData();
  // Only a wave beyond the best one moves progress. With 4 cleared and wave 5 won, `clearWaves`
  // becomes 5 and `currentWaves` 6; winning wave 3 again changes neither.
  if (record.clearWaves < record.currentWaves) record.clearWaves = record.currentWaves++;
  UpdateHud();
  QuestManager::Instance().CheckQuest(Quest::Type::BATTLE_CLEAR, 0, record.currentWaves - 1);
  QuestManager::Instance().CheckQuest(Quest::Type::KILL_ENEMY, 0, record.comulativeKills);
  SaveGame();
}

// Reports the running total of kills, so those made in a lost battle count as well. Unlike
// `ClearWave`, it asks for no save itself.
void GameManager::FailWave() {
  QuestManager::Instance().CheckQuest(Quest::Type::KILL_ENEMY, 0, GetPlayerData().comulativeKills);
}

std::shared_ptr<ZombieWaveData> GameManager::GetZombieWaveData() const {
  return FindRow(gameData->zombieWaveData, &ZombieWaveData::wave, GetCurrentWave());
}

std::optional<List<EnemySpawnData>> GameManager::GetCurrentWaveData() const {
  const TutorialManager& tutorial = TutorialManager::Instance();
  const std::string path = tutorial.isTutorial && tutorial.currentCategory <= kLastLosingCategory
                               ? "Data/Wave/Tutorial"
                               : Util::Format("Data/Wave/Wave_{0:0000}", GetCurrentWave());
  const std::optional<std::string> text = Content::Get().LoadText(path);
  // An empty optional tells a missing file apart from a wave that has no spawns.
  if (!text) {
    PopupManager::Instance().Message(TextManager::Get("need_update"));
    return std::nullopt;
  }
  WaveData wave;
  FromJson(*text, wave);
  return wave.waveData;
}

std::shared_ptr<ZombieCreateData> GameManager::GetCurrentWaveZombieDatas() const {
  return FindRow(gameData->zombieCreateDatas, &ZombieCreateData::wave, GetCurrentWave());
}

List<StageSelectData> GameManager::GetStageSelectData() const {
  const int next = GetPlayerData().clearWaves + 1;
  List<StageSelectData> stages;
  // A sliding window that ends at the first uncleared stage. With `stageSelectMax` at 5, 7 cleared
  // waves offer stages 4 to 8, and 1 cleared wave offers just 1 and 2.
  for (int stage = std::max(next - stageSelectMax + 1, 1); stage <= next; ++stage) stages.push_back({stage});
  return stages;
}

void GameManager::SetCurrentStage(const StageSelectData& data) {
  const int stage = data.stage;  // spending redraws the list that holds `data`
  // The food is paid first, so a refusal leaves the current wave as it was.
  if (!UseResource(Resource::Type::FOOD, data.food)) return;
  playerData->currentWaves = stage;
  FBANManager::Instance().StageSelect(stage);
}

// ---- The defence line

std::shared_ptr<DeployData> GameManager::SetBattleDeploy(const std::string& key, std::shared_ptr<DeployData> deploy) {
  // Swaps the whole cell object, so a pointer fetched earlier for this key no longer reaches the
  // deck.
  return GetPlayerData().currentDeck[key] = std::move(deploy);
}

// Reading has a side effect: a stored cell is cleaned in place, so the record changes too.
std::shared_ptr<DeployData> GameManager::GetBattleDeploy(const std::string& key) {
  const auto cell = GetPlayerData().currentDeck.ValueOr(key);
  if (!cell) return std::make_shared<DeployData>(key);
  // Patients are taken off the line only here; `CheckDestoryedDeploy` leaves them standing.
  if (cell->type == DeployType::CHARACTER && IsHealCharacter(cell->deployId)) cell->type = DeployType::NONE;
  ClearFallen(*playerData, *cell);
  return cell;
}

void GameManager::CheckDestoryedDeploy() {
  for (const auto& [key, cell] : GetPlayerData().currentDeck) ClearFallen(*playerData, *cell);
}

// Scans without clearing, so a fallen occupant still counts until its cell has been cleaned.
bool GameManager::IsDeployed(DeployType type, int id) const {
  return std::ranges::any_of(GetPlayerData().currentDeck,
                             [&](const auto& entry) { return entry.second->Holds(type, id); });
}

// Links both sides: the survivor remembers the cell and the cell names the survivor. No other cell
// is touched.
void GameManager::DeployCharacter(const std::string& key, int characterId) {
  GetPlayerData().characterDatas.at(characterId)->deploy = key;
  Occupy(*playerData, key, DeployType::CHARACTER, characterId);
}

void GameManager::DeployObstacle(const std::string& key, int index) {
  GetPlayerData().obstacleDatas[index]->deploy = key;
  Occupy(*playerData, key, DeployType::MECHANIC, index);
}

// Returns a copy, or a default one when the building has no entry, so changes to it never reach
// the record.
Building::CurrentData GameManager::Headquarters() const {
  const auto saved = GetPlayerData().buildingDatas.ValueOr(static_cast<int>(Building::Type::HQ));
  return saved ? *saved : Building::CurrentData{};
}

int GameManager::GetCurrentDeployLineCount() const {
  const int level = Headquarters().EffectiveLevel();
  int lines = 0;
  for (const DeployLineData& step : deployLineDatas) {
    // Stopping here relies on the rising `hqLevel`. With steps of 2 lines at level 1 and 3 lines
    // at level 4, level 3 gives 2 lines.
    if (step.hqLevel > level) break;
    lines = step.line;
  }
  return lines;
}

int GameManager::NextUnlockDeployLineHQLevel() const {
  const int level = Headquarters().EffectiveLevel();
  for (const DeployLineData& step : deployLineDatas) {
    if (step.hqLevel > level) return step.hqLevel;
  }
  // Getting the current level back means that no further line is left to unlock.
  return level;
}

// ---- Skills

bool GameManager::UseSkill(SkillType type) {
  // Looks the charge up without creating an entry for a skill that was never owned.
  int* charges = GetPlayerData().hasSkill.Find(type);
  if (!charges || *charges <= 0) return false;
  --*charges;
  return true;
}

void GameManager::ChargeSkill(SkillType type, int num) {
  int& charges = GetPlayerData().hasSkill[type];
  // Stops at the limit of the integer instead of overflowing.
  charges = Util::SaturatingAdd(charges, num);
  UpdateHud();
}

int GameManager::GetSkillCost(SkillType type) const {
  switch (type) {
    case SkillType::AIR_DROP: return skillCostAirDrop;
    case SkillType::PIG: return skillCostPig;
    case SkillType::GROUND_FLAME: return skillCostGroundFlame;
    default: return 0;
  }
}

// Grows linearly with the headquarters: a base of 30 at level 5 deals 150. The pig and the flame
// scale the same way.
int GameManager::GetAirDropDamage() const { return airDropDamage * Headquarters().level; }

int GameManager::GetPigDamage() const { return pigDamage * Headquarters().level; }

int GameManager::GetFlameDamage() const { return flameDamage * Headquarters().level; }

int GameManager::GetContinueCost() const {
  // The continues already used pick the price, and past the end of the list it is 0. `GameResult`
  // starts the count over.
  return continueCost.HasIndex(continueCount) ? continueCost[continueCount] : 0;
}

// ---- Zombies and their coins

std::shared_ptr<CharacterData> GameManager::GetZombieData(const std::string& path, int level) const {
  return Zombie(FindRow(gameData->zombieDatas, &CharacterModelData::path, path), level);
}

std::shared_ptr<CharacterData> GameManager::GetZombieData(int id, int level) const {
  return Zombie(FindRow(gameData->zombieDatas, &CharacterModelData::id, id), level);
}

SharedList<CharacterData> GameManager::GetAllZombieDatas() const {
  SharedList<CharacterData> zombies;
  // The current wave serves as the level of each zombie.
  for (const auto& model : gameData->zombieDatas) zombies.push_back(Zombie(model, GetCurrentWave()));
  return zombies;
}

// Just counts; the quests hear the total when the wave is cleared or failed.
void GameManager::KilledZombie() {
  int& kills = GetPlayerData().comulativeKills;
  kills = Util::SaturatingAdd(kills, 1);
}

void GameManager::UpdateCoinDropRate() {
  const float progress = static_cast<float>(Headquarters().level) * (1.f / maxHqLevel);
  // Interpolates between the two limits: level 10 of 20 gives 30 + 0.5 * 70 = 65, and level 20
  // gives 100. A change of level shows only after another call.
  currentCoinDropRate = RoundToInt(coinDropRateMin + progress * (coinDropRateMax - coinDropRateMin));
}

bool GameManager::IsCoinDrop() const {
  // A battle in town on a wave that is already cleared pays a tenth of the rate, so 100 falls to
  // 10. Other scenes keep the full rate.
  const bool isReplay = currentScene == Scene::TOWN && GetCurrentWave() <= playerData->clearWaves;
  const int replayRate = RoundToInt(static_cast<float>(currentCoinDropRate) * kReplayCoinShare);
  return Random::Range(0, 100) < (isReplay ? replayRate : currentCoinDropRate);
}

}  // namespace vosk
