#include "engine/core/Random.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/progression/QuestManager.h"
#include "game/rules/GameManager.h"
#include "game/services/FBANManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

int CostAt(const List<int>& costs, int level) {
  return costs.empty() ? 0 : costs[std::clamp(level, 0, costs.Count() - 1)];
}

}  // namespace

// ---- The roster

std::shared_ptr<CharacterCurrentData> GameManager::Recruit(const CharacterModelData& model) {
  auto survivor = std::make_shared<CharacterCurrentData>(model);
  survivor->level = 1;
  return GetPlayerData().characterDatas[model.id] = survivor;
}

bool GameManager::HasCharacter(int id) const {
  const auto survivor = GetCharacterCurrentData(id);
  return survivor && survivor->level > 0;
}

bool GameManager::IsUnlockCharacter(int id) const { return GetPlayerData().characterDatas.contains(id); }

int GameManager::GetHasCharacterCount() const {
  const auto isEmployed = [](const auto& entry) { return entry.second->level > 0; };
  return static_cast<int>(std::ranges::count_if(GetPlayerData().characterDatas, isEmployed));
}

std::shared_ptr<CharacterCurrentData> GameManager::GetCharacterCurrentData(int id) const {
  return GetPlayerData().characterDatas.ValueOr(id);
}

void GameManager::GetCharacter(const CharacterModelData& model) {
  if (IsUnlockCharacter(model.id)) return;
  playerData->characterDatas[model.id] = std::make_shared<CharacterCurrentData>(model);
}

void GameManager::InitPlayerCharacterDatas() {
  if (!GetPlayerData().characterDatas.empty()) return;
  int placed = 0;
  for (const auto& model : gameData->characterDatas) {
    if (model->cost != 0 || IsUnlockCharacter(model->id)) continue;
    Recruit(*model);
    if (deckOrder.HasIndex(placed)) DeployCharacter(deckOrder[placed++], model->id);
  }
}

void GameManager::BuyCharacter(const CharacterModelData& model) {
  const auto survivor = GetCharacterCurrentData(model.id);
  if (survivor && survivor->level == 0 && UseCoin(model.cost)) {
    survivor->level = 1;
    PopupManager& popups = PopupManager::Instance();
    popups.UpdateAllPopup();
    if (model.cost > 0)
      popups.MessageDialogue(TextManager::Format("success_buy_character", TextManager::Get(model.name)));
  }
  QuestManager::Instance().CheckQuest(Quest::Type::COLLECT_CHARACTER, 0, GetHasCharacterCount());
}

std::shared_ptr<CharacterCurrentData> GameManager::LevelupCharacter(std::shared_ptr<CharacterCurrentData> data) {
  const List<int>& costs = CharacterManager::Instance().levelupCosts;
  if (!data || data->level >= costs.Count()) return data;
  if (data->level != data->levelItems.Count() + 1) {
    if (DEBUG) Log::Error("character.levelitem length error");
    return data;
  }
  if (!UseCoin(costs[data->level])) return data;

  FBANManager::Instance().CharacterLevelup(data->id, data->level + 1, data->itemATK, data->itemHP, data->itemCRI);
  data->levelItems.push_back({{CharacterItemType::ATK, std::exchange(data->itemATK, 0)},
                              {CharacterItemType::HP, std::exchange(data->itemHP, 0)},
                              {CharacterItemType::CRI, std::exchange(data->itemCRI, 0)}});
  ++data->level;
  QuestManager::Instance().CheckDailyQuest(Quest::Type::CHARACTER_LEVELUP, 0, 1);
  return data;
}

void GameManager::ResetCharacter(int id) {
  if (!UseCoin(characterResetCost)) return;
  if (const auto model = FindRow(gameData->characterDatas, &CharacterModelData::id, id)) Recruit(*model);
  CharacterManager::Instance().SetData(*gameData, *playerData);
}

// ---- Equipment

void GameManager::ChargeCharacterItem(CharacterItemType type, int level, int amount) {
  int& count = GetPlayerData().hasCharacterItems[type][level];
  count = Util::SaturatingAdd(count, amount);
  SaveGame();
}

bool GameManager::UseCharacterItem(CharacterItemType type, int level) {
  auto* levels = GetPlayerData().hasCharacterItems.Find(type);
  int* count = levels ? levels->Find(level) : nullptr;
  if (!count || *count <= 0) {
    SaveGame();
    return false;
  }
  --*count;
  return true;
}

std::shared_ptr<CharacterCurrentData> GameManager::CharacterEquipItem(int id, CharacterItemType type, int level) {
  const auto survivor = GetCharacterCurrentData(id);
  int* slot = survivor ? survivor->ItemSlot(type) : nullptr;
  if (slot && UseCharacterItem(type, level)) *slot = level;
  return survivor;
}

std::shared_ptr<CharacterCurrentData> GameManager::CharacterUnEuqipItem(int id, CharacterItemType type) {
  const auto survivor = GetCharacterCurrentData(id);
  int* slot = survivor ? survivor->ItemSlot(type) : nullptr;
  // The slot empties first, or the save would hold the item twice.
  if (slot && *slot > 0) ChargeCharacterItem(type, std::exchange(*slot, 0), 1);
  return survivor;
}

List<CharacterItemData> GameManager::GetCharacterItemDatas(CharacterItemType type) const {
  List<CharacterItemData> items;
  for (const auto& [level, count] : GetPlayerData().hasCharacterItems.ValueOr(type)) {
    if (count > 0) items.push_back({type, level, count});
  }
  return items;
}

int GameManager::GetItemBuyCost(int level) const { return CostAt(itemBuyCosts, level); }

int GameManager::GetItemSellCost(int level) const { return CostAt(itemSellCosts, level); }

int GameManager::GetItemCraftCost(int level) const { return CostAt(itemCraftCosts, level); }

int GameManager::GetRemainSellCost() const { return GetPlayerData().remainSellCost; }

void GameManager::SellItem(const CharacterItemData& item) {
  const int price = GetItemSellCost(item.level);
  if (GetRemainSellCost() < price || !UseCharacterItem(item.type, item.level)) return;
  playerData->remainSellCost -= price;
  ChargeCoin(price);
  FBANManager::Instance().SellCharacterItem(item.type, item.level);
}

std::optional<CharacterItemData> GameManager::CraftItem(const CharacterItemData& first, const CharacterItemData& second,
                                                        const CharacterItemData& third) {
  if (!UseCoin(GetItemCraftCost(first.level) + GetItemCraftCost(second.level) + GetItemCraftCost(third.level))) {
    return std::nullopt;
  }
  CharacterItemData result;
  result.type = Random::Range(0, 2) == 0 ? first.type : second.type;
  if (Random::Range(0, 3) != 0) result.type = third.type;
  // One above the mean level, whose fraction is the chance of one more.
  const int sum = first.level + second.level + third.level;
  result.level = sum / 3 + 1;
  if (sum % 3 > 0 && Random::Range(0, 3) < sum % 3) ++result.level;

  FBANManager::Instance().CraftItem(first.type, first.level, second.type, second.level, third.type, third.level,
                                    result.type, result.level);
  QuestManager::Instance().CheckDailyQuest(Quest::Type::CRAFT_ITEM, 0, 1);
  return result;
}

}  // namespace vosk
