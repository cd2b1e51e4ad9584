// The spine of the game: it holds the tables and the player's record for the whole run, and carries every rule that
// changes the record. Each section below is one GameManager<Topic>.cpp. Nothing here ticks.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Content.h"
#include "engine/scene/Layers.h"
#include "game/foundation/DateTime.h"
#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/Singleton.h"

namespace vosk {

class GameUIManager;
class Material;
class PopupReward;
struct Sprite;

class GameManager : public Singleton<GameManager> {
 public:
  // The value is the scene's place in the setting `scenes`; NONE while one is loading.
  enum class Scene { NONE = -1, TITLE, TOWN, EXPLORE };

  struct ResourceCost {
    Resource::Type type = Resource::Type::NONE;
    int sell = 0;
    int buy = 0;
  };
  struct AmountRate {
    int num = 0;
    int rate = 0;
  };
  struct DeployLineData {
    int line = 0;
    int hqLevel = 0;
  };
  using DailyReward = vosk::DailyReward;

  static constexpr float criDamageRate = 3;
  static constexpr float raycastDistanceRate = 0.65f;  // the share of `nightRange` that units see and shoot
  static constexpr int coinDropRateMin = 30;
  static constexpr int coinDropRateMax = 100;
  static constexpr int maxHqLevel = 20;
  static constexpr float resourceLevelRate = 1.4f;
  static constexpr std::size_t errorLogLimit = 16 * 1024;  // bytes of "ERROR_LOG"; the oldest entries go first

  // ---- Shell: launch, scenes, pause, the clock and saving

  Ref<GameUIManager> gameUIManager;
  List<Ref<SceneObject>> dontDestroies;
  bool DEBUG = false;
  bool deleteSave = false;
  bool TUTORIAL = false;
  bool TESTMODE = false;   // the test record, the device's clock and the developer panel
  bool NOCONNECT = false;  // the device's clock, and no sign-in
  Color criColor{0.7f, 0, 0, 1};

  std::shared_ptr<GameData> gameData;
  std::shared_ptr<PlayerData> playerData;  // null until one is installed

  // `*playerData`; throws while there is none.
  PlayerData& GetPlayerData() const;
  void LoadData();
  // Installs a record and brings it up to date. It saves nothing.
  void SetPlayerData(std::shared_ptr<PlayerData> data);
  // Hands the tables and the record to the managers.
  void InitGameData();
  // Rolls the day over, if it has changed, and renews the quests then.
  void CheckDailyQuest();
  void ResetSellCost() { GetPlayerData().remainSellCost = totalSellCost; }
  void ResetDailyQuest() { GetPlayerData().dailyQuestDatas.clear(); }
  // Redraws the HUD from the record, if there is one.
  void UpdateHud() const;

  void GoScene(Scene scene);
  void GameStart() { GoScene(Scene::TOWN); }
  Scene CurrentScene() const { return currentScene; }
  Scene TargetScene() const { return targetScene; }
  void LoadCurrentScene();
  void LoadSceneComplete();
  void OnEscapeKey();

  void SaveGame();
  // Runs `change` and then saves once: the saves that it asks for wait until it is over, so that a kill finds all
  // that an operation gave and took, or none of it.
  void SaveOnce(const Action& change);
  void UpdatePlayTime();
  // Whole seconds since it was last asked.
  std::int64_t GetPlayTime();
  DateTime GetNetworkTime() const;
  void SetNetworkTime(DateTime time);
  // From a resume until the time has arrived, retries included.
  bool IsGetNetworkTime() const { return isGetNetworkTime; }

  // ---- Economy: coins, resources, workers, orders, mechanic items and boosts

  int defaultWorker = 3;

  void ChargeCoin(int amount);
  // Tells the player when there are too few.
  bool UseCoin(int price);
  int GetResource(Resource::Type type) const;
  bool CheckResource(Resource::Type type, int amount) const;
  bool UseResource(Resource::Type type, int amount);
  bool IsFullResource(Resource::Type type) const;
  bool IsOverChargeResource(Resource::Type type, int amount) const;
  // Up to the warehouse's cap unless forced. Saves.
  void ChargeResource(Resource::Type type, int amount, bool force = false);
  void ProductResource(Resource::Type type, int amount);

  int GetTotalWorkerCount() const;
  int GetDefaultWorkerCount() const { return defaultWorker; }
  int GetExtendWorkerCount() const;
  int GetRestWorkerCount() const;

  // An order takes all of its costs or none, and saves.
  bool Build(Building::Data& data);
  bool Build(Building::Data& data, const SharedList<CharacterData>& builders);
  void CompleteBuild(Building::Data& data);
  // One worker, or one survivor, more or less.
  void Produce(Building::Data& data);
  void RemoveProduce(Building::Data& data);
  void Produce(Building::Data& data, CharacterData& survivor);
  void RemoveProduce(Building::Data& data, CharacterData& survivor);
  bool Produce(Building::Data& data, const SharedList<CharacterData>& survivors, const ProductTimeData& time);
  bool Produce(Building::Data& data, const ObstacleModelData& model);
  bool Produce(Building::Data& data, const ObstacleModelData& model, const SharedList<CharacterData>& survivors);
  void CompleteProduce(Building::Data& data);
  // Back to the cell that the survivor last stood in, if that is free and they stand on no other.
  void ReturnDeployCharacter(const CharacterData& unit);

  const SharedList<ObstacleCurrentData>& GetCurrentObstacleDatas() const;
  std::shared_ptr<ObstacleCurrentData> GetCurrentObstacleData(int id) const;
  int GetObstacleAmount(int modelId) const;
  // Collects what the factory has made.
  void ChargeObstacle();
  // Null for an unknown model.
  std::shared_ptr<ObstacleCurrentData> ChargeObstacle(int modelId);
  void UpdateMechanicItem(const ObstacleCurrentData& item);
  int GetMechanicSellCost(const ObstacleCurrentData& item) const;
  // Takes this very item out of the record and off the line. Coins and the count are the caller's.
  void SellMechanicItem(const ObstacleCurrentData& item);
  void RemoveMechanic(int id);

  int GetBoostingResourceRate() const;
  int GetBoostingRemain();
  bool IsBoostingResource() { return GetBoostingRemain() > 0; }
  void UseBoosting(int rate, int seconds);
  List<BuildingBoosterData> GetBuildingBoosterList() const;
  bool UseBuildingBooster(int seconds, int amount);

  // ---- Survivors: the roster and its equipment

  List<int> itemBuyCosts;  // these three by item level; the last entry serves all higher ones
  List<int> itemSellCosts;
  List<int> itemCraftCosts;
  int totalSellCost = 0;  // what item sales may earn in a day
  int characterResetCost = 1000;

  bool HasCharacter(int id) const;
  bool IsUnlockCharacter(int id) const;
  int GetHasCharacterCount() const;
  std::shared_ptr<CharacterCurrentData> GetCharacterCurrentData(int id) const;
  // Adds the survivor to the roster, not yet employed.
  void GetCharacter(const CharacterModelData& model);
  void InitPlayerCharacterDatas();
  void BuyCharacter(const CharacterModelData& model);
  std::shared_ptr<CharacterCurrentData> LevelupCharacter(std::shared_ptr<CharacterCurrentData> data);
  int GetCharacterResetCost() const { return characterResetCost; }
  void ResetCharacter(int id);

  void ChargeCharacterItem(CharacterItemType type, int level, int amount);
  bool UseCharacterItem(CharacterItemType type, int level);
  std::shared_ptr<CharacterCurrentData> CharacterEquipItem(int id, CharacterItemType type, int level);
  std::shared_ptr<CharacterCurrentData> CharacterUnEuqipItem(int id, CharacterItemType type);
  List<CharacterItemData> GetCharacterItemDatas(CharacterItemType type) const;
  int GetItemBuyCost(int level) const;
  int GetItemSellCost(int level) const;
  int GetItemCraftCost(int level) const;
  int GetRemainSellCost() const;
  void SellItem(const CharacterItemData& item);
  // Takes the price alone: the ingredients and the result are the caller's. Nothing when it is not paid.
  std::optional<CharacterItemData> CraftItem(const CharacterItemData& first, const CharacterItemData& second,
                                             const CharacterItemData& third);

  // ---- Hospital

  const SharedList<BedData>& GetBedDatas();
  // True when the survivor got a bed; without a free one the survivor joins the queue, if that has room.
  bool HealCharacter(const CharacterData& unit, int food);
  void RemoveHealWaitCharacter(const CharacterData& unit);
  bool IsHealCharacter(int id) const;
  List<int> GetHealingCharacters() const;
  const List<int>& GetHealWaitCharacters() const;
  void CheckBedState();
  void UpdateBedState();
  // Seconds until the beds and the queue are done.
  int GetHealTotalTime() const;
  // At the price of the moment, or at one that the player has agreed to.
  void CompleteHeal();
  void CompleteHeal(int price);
  void FastHealing();

  // ---- Shop: rewards, prices and the three lists

  int shopItemNum = 0;
  int shopRepairItemNum = 0;
  int shopResourceItemNum = 0;
  List<int> itemRefreshCosts;
  List<int> repairItemRefreshCosts;
  int resourceItemRefreshCosts = 0;
  int itemRefreshFreeCount = 0;
  int repairItemRefreshFreeCount = 0;
  int resourceItemRefreshFreeCount = 0;
  List<ResourceCost> resourceCosts;
  int boostingCostPerMinute = 0;
  List<AmountRate> numRates;

  // Grants nothing for MECHANIC and BOX.
  void ChargeReward(const RewardItemData& data, bool force);
  // Grants each in turn and gives back what the storage caps left out of them, one line a kind.
  List<RewardItemData> ChargeRewards(const List<RewardItemData>& rewards, bool force);
  // Asks first when the warehouse cannot hold it all.
  void RewardQuest(std::shared_ptr<Quest::Data> quest);
  void ForceRewardQuest(std::shared_ptr<Quest::Data> quest);
  void SetPlayerQuestData(std::shared_ptr<Quest::CurrentData> data);
  void SetPlayerDailyQuestData(std::shared_ptr<Quest::CurrentData> data);

  int GetSaleCost(int cost, int sale) const;
  int GetResourceCost(Resource::Type type, bool buy) const;
  int GetBoostingCost(int seconds) const;
  int GetProductResourceAmount(Resource::Type type, int percent) const;
  int GetProductResourceCost(Resource::Type type, int percent) const;
  int GetRandomSkillItemNum() const;

  // Draws all three lists anew on a new day, so ask for this one first.
  List<ShopItemData> GetShopItemData();
  List<ShopItemData> GetShopRepairItemData() const;
  List<ShopItemData> GetShopResourceItemData() const;
  void RefreshShopItems();
  void RefreshShopRepairItems();
  void RefreshShopResourceItems();
  // -1 when no refresh is left today.
  int GetShopItemRefreshCost() const;
  int GetShopRepairItemRefreshCost() const;
  int GetShopResourceItemRefreshCost() const;
  // Refreshes left today.
  int GetShopItemRefreshRemainTime() const;
  int GetShopRepairItemRefreshRemainTime() const;
  std::string GetShopItemRefreshText() const;
  std::string GetShopRepairItemRefreshText() const;
  std::string GetShopResourceItemRefreshText() const;
  bool isBuyItem(int slot) const;
  bool isBuyRepairItem(int slot) const;
  bool isBuyResourceItem(int slot) const;
  bool isBuyBoostItem(int slot) const;
  void BuyShopItem(ShopItemData data);

  // ---- Offers: sale packages, video allowances and the daily check-in

  SalePackageData beginnerPackage;
  SalePackageData levelupPackage;
  SalePackageData repairPackage;
  List<int> coinRewardAdvertise;  // the coins of each video of a day
  int boostingRewardTotalCount = 0;
  RewardItemData advertiseRewardData;
  int coinRewardAdvertiseTerm = 0;
  int boostingRewardAdvertiseTerm = 0;
  int buildingRewardAdvertiseTerm = 0;
  List<DailyReward> dailyCheckRewards;
  DailyReward dailyCheckTotalReward;

  int GetPackageRemainTime(const SalePackageData& package) const;
  void OpenBeginnerPackage();
  void OpenLevelupPackage();
  void OpenRepairPackage();
  // Null unless it is on offer.
  const SalePackageData* GetPackageData(const SalePackageData& package) const;
  List<SalePackageData> GetCurrentSalePackageData() const;
  bool IsPackageSkip(const std::string& id) const;
  void SkipPackageToggle(const std::string& id);
  void BuyPackage(const std::string& id);

  int GetCoinRewardRemainTime() const;
  int GetBoostingRewardRemainTime() const;
  int GetBuildingRewardRemainTime() const;
  void SetBuildingAdReawrdTime();
  int GetCoinRewardTotalCount() const { return coinRewardAdvertise.Count(); }
  int GetBoostingRewardTotalCount() const { return boostingRewardTotalCount; }
  int GetCoinRewardCurrentCount() const;
  int GetBoostingRewardCurrentCount() const;
  int GetCoinRewardCurrentCoin() const;
  int GetBoostringRewardCurrent() const;
  // These two pay for a video that was watched at that time.
  void SetCoinRewardAdTime(TimeStamp time);
  void SetBoostingRewardAdTime(TimeStamp time);
  void UpdateCoinRewardAdvertise();
  TimeStamp GetAdRewardTime() const;
  void SetAdRewardTime(TimeStamp time);
  const RewardItemData& GetAdvertiseRewardData() const { return advertiseRewardData; }
  TimeStamp GetPlayerGameStartTime() const;

  // A missed day starts the ladder over, and so does the day after its last step.
  void UpdateDailyCheckCount();
  // The same, and then opens the check-in or the package offer.
  void CheckDailyCheck();
  // Whether today's step has been claimed.
  bool IsRewardDailyCheck() const;
  // Whether the ladder's total reward is claimed, or not yet open.
  bool IsRewardTotalDailyCheck() const;
  bool IsAvailableTotalDailCheckReward() const { return !IsRewardTotalDailyCheck(); }
  int GetCurrentDailyCheckCount() const;
  const List<DailyReward>& GetDailyRewards() const { return dailyCheckRewards; }
  void RewardDailyCheck();
  void RewardTotalDailyCheck();
  void TestRewardDay();

  // ---- Battle: waves, the defence line, skills and zombies

  List<std::string> deckOrder;           // the cells of the first survivors
  List<DeployLineData> deployLineDatas;  // by rising `hqLevel`
  int stageSelectMax = 5;
  int airDropDamage = 30;
  int pigDamage = 15;
  int pigHP = 10;
  int flameDamage = 5;
  float flameDuration = 3;
  int skillCostAirDrop = 0;
  int skillCostPig = 0;
  int skillCostGroundFlame = 0;
  List<int> continueCost;
  int continueAd = 0;
  List<TutorialPageData> battleDragTutorialDatas;

  int GetCurrentWave() const;
  void ClearWave();
  void FailWave();
  // Null past the last wave.
  std::shared_ptr<ZombieWaveData> GetZombieWaveData() const;
  // The tutorial's timed list; without its file the player is told, and there is none.
  std::optional<List<EnemySpawnData>> GetCurrentWaveData() const;
  std::shared_ptr<ZombieCreateData> GetCurrentWaveZombieDatas() const;
  List<StageSelectData> GetStageSelectData() const;
  void SetCurrentStage(const StageSelectData& data);

  std::shared_ptr<DeployData> SetBattleDeploy(const std::string& key, std::shared_ptr<DeployData> deploy);
  // The cell without anyone who cannot fight; a blank one, not stored, for a new key.
  std::shared_ptr<DeployData> GetBattleDeploy(const std::string& key);
  void CheckDestoryedDeploy();
  // Whether any cell of the deck holds it, shown or not.
  bool IsDeployed(DeployType type, int id) const;
  void DeployCharacter(const std::string& key, int characterId);
  void DeployObstacle(const std::string& key, int index);
  int GetCurrentDeployLineCount() const;
  int NextUnlockDeployLineHQLevel() const;

  bool UseSkill(SkillType type);
  void ChargeSkill(SkillType type, int num);
  int GetSkillCost(SkillType type) const;
  int GetAirDropDamage() const;
  int GetPigDamage() const;
  int GetFlameDamage() const;
  int GetPigHP() const { return pigHP; }
  float GetFlameDuration() const { return flameDuration; }

  // A new record each time; null for an unknown kind.
  std::shared_ptr<CharacterData> GetZombieData(const std::string& path, int level) const;
  std::shared_ptr<CharacterData> GetZombieData(int id, int level) const;
  SharedList<CharacterData> GetAllZombieDatas() const;
  void KilledZombie();
  void UpdateCoinDropRate();
  int CurrentCoinDropRate() const { return currentCoinDropRate; }
  bool IsCoinDrop() const;
  const List<TutorialPageData>& GetBattleDragTutorialDatas() const { return battleDragTutorialDatas; }
  Prefab GetCharacterItemFocusObj() const { return {"Prefabs/Battle/items/item_focus"}; }

  bool IsContinueAd() const { return continueCount < continueAd; }
  void GameContinue() { ++continueCount; }
  int GetContinueCost() const;
  void GameResult() { continueCount = 0; }

  // ---- Explore: the trips' progress

  int exploreMax = 17;
  int exploreTime = 0;
  LayerMask exploreHitLayerMask;  // what stops sight
  int exploreHitCount = 0;        // sight rays

  std::shared_ptr<ExplorePointData> currentExploreData;  // of the trip that was started last

  // Pays the food and remembers the point and the party, leader first.
  bool GoExplore(std::shared_ptr<ExplorePointData> data, int needFood, const List<int>& characters);
  void ClearExplore(int exploreId, int clearTime);
  void ClearExplore(int exploreId);
  bool isClearExplore(int exploreId) const;
  std::shared_ptr<ExplorePointData> GetExplorePointData(int id) const;
  std::shared_ptr<ExplorePointData> GetCurrentExplorePointData() const { return currentExploreData; }
  int GetcurrentExplore() const;
  void SetCurrentExplore(int exploreId);
  const List<int>& GetExploreCharacters() const;
  int GetExploreStar(int id) const;
  int GetExploreTime() const { return exploreTime; }
  std::string GetCurrentExploreName() const;
  LayerMask GetHitLayerMask() const { return exploreHitLayerMask; }
  int GetHitCount() const { return exploreHitCount; }

  // ---- Tutorial: the story, and the record as each lesson needs it

  // A player who skips the tutorial finds the buildings from the headquarters on to this many standing at level 1,
  // and holds these coins, and this much of each resource that the town produces.
  static constexpr int buildingsAfterSkip = 7;
  static constexpr int coinsAfterSkip = 1000;
  static constexpr int resourcesAfterSkip = 0;

  // Null for an id without lines.
  const List<DialogueData>* GetDialogueData(int id) const { return dialogueDatas.Find(id); }
  void SetTutorial(int idx);
  void CompleteTutorial();
  void TutorialCompletePlayerData();
  void TutorialProduceMechanicReady();
  void TutorialBattleReady();
  void TutorialWinBattleReady();
  void TutorialEmployReady();
  void TutorialHealReady();
  // The lesson heals in the hospital like anyone else, so this only finds the patient.
  std::shared_ptr<CharacterCurrentData> TutorialHealing(int id, int /*seconds*/) const {
    return GetCharacterCurrentData(id);
  }
  void TutorialExploreReady();
  void TutorialLevelupReady();
  // Tops the holding of coins, a resource or a skill up to that amount.
  void TutorialSupply(const RewardItemData& need);
  bool IsTutorialRescued() const;

  // ---- Device: screen fit, colour filter, error log, version check, support mail and pictures

  Vec2 defaultScreen{640, 1136};
  List<Color> screenColorTints;  // the first is the unfiltered choice
  std::string PlayStoreURL;
  std::string supportMail;

  void UpdateScreenSize();
  // The canvas that fits the screen, its half, and its units to a pixel.
  Vec2 CurrentScreen() const { return currentScreen; }
  Vec2 HalfScreen() const { return currentScreen / 2; }
  Vec2 CurrentScreenRate() const { return currentScreenRate; }
  Vec2 ScreenToCanvas(Vec2 pixel) const { return pixel * currentScreenRate - HalfScreen(); }

  Material* GrayscaleMaterial() const;
  Color CurrentScreenColor() const;
  int ScreenColor() const { return screenColor; }
  void SetScreenColor(int index);
  void NextScreenColor();

  void HandleLog(const std::string& message, const std::string& stack, LogKind kind);
  void RemoteSettingsUpdated();
  void CheckLatestVersion();
  void SendingBugReport() const;
  static std::string EscapeURL(const std::string& text);

  // Null when there is no such picture.
  static const Sprite* GetCharacterStatSprite(CharacterItemType type);
  static const Sprite* GetCharacterItemSprite(CharacterItemType type, int level);
  static const Sprite* GetSkillSprite(SkillType type);
  static const Sprite* GetResourceSprite(Resource::Type type);
  static const Sprite* GetResourceSprite(Resource::Type type, int level);
  static const Sprite* GetResourceSprite(const ShopItemData& data);
  static const Sprite* GetResourceSprite(const RewardItemData& data);
  static List<const Sprite*> GetResourceSprites(Resource::Type type);

  // ---- Cheats: the developer switches, none of which is stored

  bool IsCheat(Cheat::Type type) const { return currentCheats.Contains(type); }
  void ToggleCheat(Cheat::Type type);
  void CheatBuildingLevelup();
  void TestCharacterUpgrade();
  void SetCurrentWave(int stage);

 private:
  // Shell
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;
  void Suspend();
  void Resume();
  Routine LoadScene(Scene scene);
  bool CheckUpdateDay();
  // The roster of the developer switch must never reach the save.
  bool MaySave() const { return playerData && !IsCheat(Cheat::Type::CHARACTER_ALL_UNLOCK); }
  void SaveNow();
  void SaveBeforeLeaving();
  // What the save has to tell the player, once a town or a trip is up to show it.
  void TellOfTheSave();

  // Shared by the topics
  Building::CurrentData Headquarters() const;
  // Puts a fresh survivor of level 1 into the roster, in place of any with that id.
  std::shared_ptr<CharacterCurrentData> Recruit(const CharacterModelData& model);
  void ReplaceOnLine(int survivorId);
  static Ref<PopupReward> ShowRewards(const std::string& message, const List<RewardItemData>& rewards);

  OrderedMap<int, List<DialogueData>> dialogueDatas;
  Scene preScene = Scene::TITLE;
  Scene targetScene = Scene::TITLE;
  Scene currentScene = Scene::TITLE;
  DateTime currentDateTime;
  double setTime = 0;  // when `currentDateTime` arrived, in real time since the start
  bool isGetNetworkTime = false;
  double currentPlayTime = 0;
  int heldSaves = 0;  // by `SaveOnce`, which may be nested

  // Shop: the goods of an offer that has been paid for.
  void Deliver(const ShopItemData& data);

  // Battle
  int currentCoinDropRate = 0;
  int continueCount = 0;

  // Device
  Vec2 fittedScreen;  // in pixels
  Vec2 currentScreen;
  Vec2 currentScreenRate;
  int screenColor = 0;
  bool isCheckingLatestVersion = false;

  // Cheats
  List<Cheat::Type> currentCheats;
  OrderedMap<int, std::shared_ptr<CharacterCurrentData>> originCharacterData;
};

}  // namespace vosk
