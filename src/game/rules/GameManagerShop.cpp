#include "engine/core/Random.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/RewardItem.h"
#include "game/progression/Quest.h"
#include "game/progression/QuestManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupReward.h"
#include "game/services/FBANManager.h"
#include "game/town/BuildingManager.h"

namespace vosk {
namespace {

using enum Resource::Type;

constexpr int kNoRefreshLeft = -1;

// One of the shop's three lists: its table and settings, and its share of the record.
struct ShopList {
  ShopItemTab tab;
  const List<ShopItemData>& table;
  int slots;
  int freeRefreshes;
  const List<int>* refreshCosts;  // null where every paid refresh costs `flatRefreshCost`
  int flatRefreshCost;
  List<ShopItemData>& offers;
  List<int>& bought;
  int& refreshCount;

  int RefreshCost() const {
    const int paid = refreshCount - freeRefreshes;
    if (paid < 0) return 0;
    if (!refreshCosts) return flatRefreshCost;
    return refreshCosts->HasIndex(paid) ? (*refreshCosts)[paid] : kNoRefreshLeft;
  }

  int RefreshesLeft() const { return freeRefreshes + refreshCosts->Count() - refreshCount; }

  std::string RefreshText() const {
    if (refreshCount < freeRefreshes) return TextManager::Get("free");
    if (!refreshCosts) return std::to_string(RefreshCost());
    return TextManager::Format("shop_refresh", RefreshCost(), RefreshesLeft(), refreshCosts->Count());
  }

  // Null when the roll falls beyond the rates.
  const ShopItemData* Roll() const {
    int roll = Random::Range(0, 100);
    for (const ShopItemData& row : table) {
      if (tab == ShopItemTab::ITEM && row.refresh != refreshCount) continue;
      if (roll < row.rate) return &row;
      roll -= row.rate;
    }
    return nullptr;
  }

  void Draw() const {
    offers.clear();
    bought.clear();
    for (int slot = 0; slot < slots; ++slot) {
      const ShopItemData* row = Roll();
      if (!row) continue;
      ShopItemData& offer = offers.emplace_back(*row);
      offer.id = slot;
      offer.tab = tab;
      offer.refresh = offer.rate = 0;
    }
  }

  // Past the last refresh, which only the test mode offers, the day's count starts over.
  void Refresh(GameManager& game) const {
    const int cost = RefreshCost();
    if (cost >= 0 && !game.UseCoin(cost)) return;
    refreshCount = cost < 0 ? 0 : refreshCount + 1;
    Draw();
  }
};

ShopList Items(const GameManager& game) {
  PlayerData& record = game.GetPlayerData();
  return {.tab = ShopItemTab::ITEM,
          .table = game.gameData->shopItemDatas,
          .slots = game.shopItemNum,
          .freeRefreshes = game.itemRefreshFreeCount,
          .refreshCosts = &game.itemRefreshCosts,
          .offers = record.currentShopItems,
          .bought = record.currentShopBuyItems,
          .refreshCount = record.shopRefreshCount};
}

ShopList RepairGoods(const GameManager& game) {
  PlayerData& record = game.GetPlayerData();
  return {.tab = ShopItemTab::REPAIR,
          .table = game.gameData->shopRepairItemDatas,
          .slots = game.shopRepairItemNum,
          .freeRefreshes = game.repairItemRefreshFreeCount,
          .refreshCosts = &game.repairItemRefreshCosts,
          .offers = record.currentShopRepairItems,
          .bought = record.currentShopBuyRepairItems,
          .refreshCount = record.shopRefreshCountRepair};
}

ShopList Resources(const GameManager& game) {
  PlayerData& record = game.GetPlayerData();
  return {.tab = ShopItemTab::RESOURCE,
          .table = game.gameData->shopResourceItemDatas,
          .slots = game.shopResourceItemNum,
          .freeRefreshes = game.resourceItemRefreshFreeCount,
          .flatRefreshCost = game.resourceItemRefreshCosts,
          .offers = record.currentShopResourceItems,
          .bought = record.currentShopBuyResourceItems,
          .refreshCount = record.shopRefreshCountResource};
}

// Where an offer is marked as sold, if anywhere.
List<int>* BoughtList(PlayerData& record, const ShopItemData& offer) {
  switch (offer.type) {
    case ShopItemType::CHARACTER_ITEM:
    case ShopItemType::SKILL:
    case ShopItemType::BUILDING_BOOSTER: return &record.currentShopBuyItems;
    case ShopItemType::REPAIR: return &record.currentShopBuyRepairItems;
    case ShopItemType::RESOURCE:
    case ShopItemType::BOOST:
      if (offer.tab == ShopItemTab::ITEM) return &record.currentShopBuyItems;
      return offer.tab == ShopItemTab::RESOURCE ? &record.currentShopBuyResourceItems : nullptr;
    default: return nullptr;
  }
}

// The current level of the building that makes a resource; PRODUCT stands for the highest of the three.
const Building::LevelData* ProducerLevel(Resource::Type type) {
  std::shared_ptr<Building::Data> best;
  for (const auto& [product, producer] :
       {std::pair{FOOD, Building::Type::FARM}, {WOOD, Building::Type::SAWMILL}, {IRON, Building::Type::MINE}}) {
    const auto building = type == product || type == PRODUCT ? BuildingManager::Instance().GetData(producer) : nullptr;
    if (building && (!best || building->currentData->level > best->currentData->level)) best = building;
  }
  return best ? best->currentLevelData.get() : nullptr;
}

// In single precision, which the prices depend on.
int Hundredths(int count, int whole) { return FloorToInt(static_cast<float>(count) / 100 * static_cast<float>(whole)); }

int Times(int price, int amount) { return ClampToInt(static_cast<double>(price) * amount); }

}  // namespace

// ---- Rewards

void GameManager::ChargeReward(const RewardItemData& data, bool force) {
  switch (data.type) {
    case RewardType::COIN: return ChargeCoin(data.amount);
    case RewardType::CHARACTER:
      if (const auto model = FindRow(gameData->characterDatas, &CharacterModelData::id, data.id)) GetCharacter(*model);
      return;
    case RewardType::CHARACTER_ITEM:
      return ChargeCharacterItem(static_cast<CharacterItemType>(data.id), data.level, data.amount);
    case RewardType::SKILL: return ChargeSkill(static_cast<SkillType>(data.id), data.amount);
    case RewardType::RESOURCE:
      if (data.IsBoost()) return UseBoosting(data.level, data.amount);
      return ChargeResource(static_cast<Resource::Type>(data.id), data.amount, force);
    case RewardType::BUILDING_BOOSTER: {
      int& count = GetPlayerData().hasBuildingBooster[data.level];
      count = Util::SaturatingAdd(count, data.amount);
      return;
    }
    default: return;
  }
}

List<RewardItemData> GameManager::ChargeRewards(const List<RewardItemData>& rewards, bool force) {
  List<RewardItemData> leftOut;
  for (const RewardItemData& reward : rewards) {
    const bool capped = reward.type == RewardType::RESOURCE && !reward.IsBoost();
    const auto type = static_cast<Resource::Type>(reward.id);
    const int before = capped ? GetResource(type) : 0;
    ChargeReward(reward, force);
    if (!capped) continue;
    const int kept = GetResource(type) - before;
    if (kept < reward.amount) leftOut.push_back({RewardType::RESOURCE, reward.id, 0, reward.amount - kept});
  }
  return RewardKinds(leftOut);
}

void GameManager::RewardQuest(std::shared_ptr<Quest::Data> quest) {
  if (quest->currentData->rewarded) return;
  const bool overflows = std::ranges::any_of(quest->rewardData, [this](const RewardItemData& reward) {
    return reward.type == RewardType::RESOURCE && !reward.IsBoost() &&
           IsOverChargeResource(static_cast<Resource::Type>(reward.id), reward.amount);
  });
  if (!overflows) return ForceRewardQuest(quest);
  PopupManager::Instance().Message(TextManager::Get("not_enough_storage"), true, Bind(this, [this, quest](bool yes) {
                                     if (yes) ForceRewardQuest(quest);
                                   }));
}

void GameManager::ForceRewardQuest(std::shared_ptr<Quest::Data> quest) {
  if (quest->currentData->rewarded) return;
  SaveOnce([&] {
    quest->currentData->rewarded = true;
    for (const RewardItemData& reward : quest->rewardData) {
      ChargeReward(reward, false);
      for (int i = 0; reward.type == RewardType::MECHANIC && i < reward.amount; ++i) ChargeObstacle(reward.id);
    }
    QuestManager::Instance().UpdateQuest();
    ShowRewards(TextManager::Get("reward_message"), quest->rewardData);
  });
}

Ref<PopupReward> GameManager::ShowRewards(const std::string& message, const List<RewardItemData>& rewards) {
  const Ref<PopupReward> popup = PopupManager::Instance().Open<PopupReward>("reward");
  popup->SetData({message, rewards});
  return popup;
}

void GameManager::SetPlayerQuestData(std::shared_ptr<Quest::CurrentData> data) {
  GetPlayerData().questDatas[data->id] = data;
}

void GameManager::SetPlayerDailyQuestData(std::shared_ptr<Quest::CurrentData> data) {
  GetPlayerData().dailyQuestDatas[data->id] = data;
}

// ---- Prices

int GameManager::GetSaleCost(int cost, int sale) const { return sale <= 0 ? cost : cost - Hundredths(cost, sale); }

int GameManager::GetResourceCost(Resource::Type type, bool buy) const {
  const auto found = std::ranges::find(resourceCosts, type, &ResourceCost::type);
  if (found == resourceCosts.end()) return 0;
  return buy ? found->buy : found->sell;
}

int GameManager::GetBoostingCost(int seconds) const {
  return Times(boostingCostPerMinute, seconds / DateTime::kMinute);
}

int GameManager::GetProductResourceAmount(Resource::Type type, int percent) const {
  if (type == AUTO_TICKET) return percent;
  const Building::LevelData* level = ProducerLevel(type);
  return level ? Hundredths(percent, level->productAmount) : 0;
}

int GameManager::GetProductResourceCost(Resource::Type type, int percent) const {
  const Building::LevelData* level = ProducerLevel(type);
  if (!level) return 0;
  const int cost = BuildingManager::Instance().GetCoinCompleteCost(Hundredths(percent, level->productTime));
  return Times(cost, type == PRODUCT ? 3 : 1);
}

int GameManager::GetRandomSkillItemNum() const {
  const int roll = Random::Range(0, 100);
  const auto found = std::ranges::find_if(numRates, [&](const AmountRate& entry) { return entry.rate > roll; });
  return found == numRates.end() ? 1 : found->num;
}

int ShopItemData::GetCost() const {
  const GameManager& game = GameManager::Instance();
  const auto discounted = [&](int cost) { return game.GetSaleCost(cost, sale); };
  switch (type) {
    case ShopItemType::CHARACTER_ITEM: return discounted(game.GetItemBuyCost(itemLevel));
    case ShopItemType::SKILL: return Times(discounted(game.GetItemBuyCost(itemLevel)), amount);
    case ShopItemType::RESOURCE:
      if (resourceType != AUTO_TICKET) return discounted(game.GetProductResourceCost(resourceType, amount));
      [[fallthrough]];
    case ShopItemType::REPAIR: return discounted(Times(game.GetResourceCost(resourceType, true), amount));
    case ShopItemType::BOOST: return discounted(game.GetBoostingCost(amount));
    case ShopItemType::BUILDING_BOOSTER:
      return Times(discounted(BuildingManager::Instance().GetCoinCompleteCost(itemLevel)), amount);
    default: return 0;
  }
}

std::string ShopItemData::GetName() const {
  const auto counted = [](const std::string& name, int count) { return Util::Format("{0} x{1}", name, count); };
  switch (type) {
    case ShopItemType::CHARACTER_ITEM: return counted(CharacterItemName(itemType, itemLevel), amount);
    case ShopItemType::SKILL: return counted(TextManager::Get(EnumName(skillType)), amount);
    case ShopItemType::REPAIR: return counted(ResourceName(resourceType), amount);
    case ShopItemType::RESOURCE:
      return counted(ResourceName(resourceType),
                     GameManager::Instance().GetProductResourceAmount(resourceType, amount));
    case ShopItemType::BOOST:
      return TextManager::Format("resource_booster", itemLevel) + " " + Util::GetTimeHourString(amount);
    case ShopItemType::BUILDING_BOOSTER:
      return TextManager::Get("building_booster") + " " + Util::GetTimeAmount(itemLevel);
    default: return {};
  }
}

// ---- The lists

List<ShopItemData> GameManager::GetShopItemData() {
  PlayerData& record = GetPlayerData();
  const std::string today = Util::GetToday();
  if (record.shopUpdateDay != today) {
    record.shopUpdateDay = today;
    record.shopRefreshCountBoost = 0;
    record.currentShopBuyBoostItems.clear();
    for (const ShopList& list : {Resources(*this), RepairGoods(*this), Items(*this)}) {
      list.refreshCount = 0;
      list.Draw();
    }
  }
  return record.currentShopItems;
}

List<ShopItemData> GameManager::GetShopRepairItemData() const { return RepairGoods(*this).offers; }
List<ShopItemData> GameManager::GetShopResourceItemData() const { return Resources(*this).offers; }

void GameManager::RefreshShopItems() { Items(*this).Refresh(*this); }
void GameManager::RefreshShopRepairItems() { RepairGoods(*this).Refresh(*this); }
void GameManager::RefreshShopResourceItems() { Resources(*this).Refresh(*this); }

int GameManager::GetShopItemRefreshCost() const { return Items(*this).RefreshCost(); }
int GameManager::GetShopRepairItemRefreshCost() const { return RepairGoods(*this).RefreshCost(); }
int GameManager::GetShopResourceItemRefreshCost() const { return Resources(*this).RefreshCost(); }

int GameManager::GetShopItemRefreshRemainTime() const { return Items(*this).RefreshesLeft(); }
int GameManager::GetShopRepairItemRefreshRemainTime() const { return RepairGoods(*this).RefreshesLeft(); }

std::string GameManager::GetShopItemRefreshText() const { return Items(*this).RefreshText(); }
std::string GameManager::GetShopRepairItemRefreshText() const { return RepairGoods(*this).RefreshText(); }
std::string GameManager::GetShopResourceItemRefreshText() const { return Resources(*this).RefreshText(); }

bool GameManager::isBuyItem(int slot) const { return Items(*this).bought.Contains(slot); }
bool GameManager::isBuyRepairItem(int slot) const { return RepairGoods(*this).bought.Contains(slot); }
bool GameManager::isBuyResourceItem(int slot) const { return Resources(*this).bought.Contains(slot); }
bool GameManager::isBuyBoostItem(int slot) const { return GetPlayerData().currentShopBuyBoostItems.Contains(slot); }

void GameManager::BuyShopItem(ShopItemData data) {
  if (!UseCoin(data.GetCost())) return;
  FBANManager::Instance().BuyShopItem(data);
  SaveOnce([&] { Deliver(data); });
}

void GameManager::Deliver(const ShopItemData& data) {
  if (List<int>* bought = BoughtList(*playerData, data)) bought->push_back(data.id);
  switch (data.type) {
    case ShopItemType::CHARACTER_ITEM: ChargeCharacterItem(data.itemType, data.itemLevel, data.amount); break;
    case ShopItemType::SKILL: ChargeSkill(data.skillType, data.amount); break;
    case ShopItemType::REPAIR: ChargeResource(data.resourceType, data.amount, true); break;
    case ShopItemType::RESOURCE: {
      const int amount = GetProductResourceAmount(data.resourceType, data.amount);
      const auto kinds = data.resourceType == PRODUCT ? List<Resource::Type>{FOOD, WOOD, IRON}
                                                      : List<Resource::Type>{data.resourceType};
      for (const Resource::Type kind : kinds) ChargeResource(kind, amount, true);
      break;
    }
    case ShopItemType::BOOST: UseBoosting(data.itemLevel, data.amount); break;
    case ShopItemType::BUILDING_BOOSTER:
      ChargeReward({.type = RewardType::BUILDING_BOOSTER, .level = data.itemLevel, .amount = data.amount}, true);
      break;
    default: break;
  }
  QuestManager::Instance().CheckDailyQuest(Quest::Type::BUY_SHOP_ITEM, 0, 1);
}

}  // namespace vosk
