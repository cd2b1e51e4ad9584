/*
 * Holds the player's record and the game's tables, and leads the game through launch, scene
 * changes, pauses and saves. Two paths end in InitGameData, which hands record and tables to the
 * other managers: entering the town, and a time answer that arrives there. A scene change runs
 * from GoScene through the fade-out, LoadScene and the fade-in to LoadSceneComplete, with
 * currentScene at NONE until the new scene has loaded. Saves asked for through SaveGame can be
 * held back; those on pausing or quitting go to SaveNow directly and pass over the holds.
 */
#include "game/rules/GameManager.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/content/Describe.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployManager.h"
#include "game/battle/ObstacleManager.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/Packaged.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/PopupCutScene.h"
#include "game/progression/QuestManager.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/RecordRepair.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"
#include "game/units/CharacterManager.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"
#include "platform/RemoteSettings.h"

namespace vosk {
namespace {

constexpr int kFirstKits = 3;

bool IsOnDefenceLine() { return TownManager::HasInstance() && TownManager::Instance().isBattle; }

void StoreTestRecord() {
  if (Preferences::Get().HasKey(PrefsKey::PLAYERDATA)) return;
  const std::string record = Content::Get().LoadText("Data/test_data").value_or("");
  if (!record.empty()) Preferences::Get().SetString(PrefsKey::PLAYERDATA, Util::Encrypt(record));
}

void ShowIntroOnce(GameUIManager* hud) {
  Preferences& preferences = Preferences::Get();
  if (preferences.HasKey(PrefsKey::INTRO)) return;
  // Stored before the cut scene opens, so that it does not come back if the player quits in the
  // middle of it.
  preferences.SetInt(PrefsKey::INTRO, 1);
  preferences.Save();
  if (hud) hud->CloseTitle();
  PopupManager::Instance().Open<PopupCutScene>("cut_scene")->SetData(0);
}

// A record from before research existed gets the first level of everything that its factory could make.
bool GrantMissingResearch(PlayerData& record, const GameData& tables) {
  const auto factory = record.buildingDatas.ValueOr(static_cast<int>(Building::Type::FACTORY));
  if (!factory || factory->level < 2 || !record.researchObjects.empty()) return false;
  for (const auto& model : tables.obstacleDatas) {
    // The first row of a path that the factory has unlocked sets its level; later rows find the
    // key taken. With factory level 3 and rows for level 1 (unlocked at 2) and then level 2
    // (unlocked at 3), the record gets 1.
    if (model->unlockLevel <= factory->level && !record.researchObjects.contains(model->path)) {
      record.researchObjects[model->path] = model->level;
    }
  }
  return true;
}

void ReleaseSurvivors(PlayerData& record) {
  for (const auto& [id, building] : record.buildingDatas) building->workCharacters.clear();
  for (const auto& [id, survivor] : record.characterDatas) survivor->working = survivor->building = 0;
}

// After the clock has been set back, what began in the future begins now: a lesson cannot wait for it.
void RestartFutureWork(PlayerData& record) {
  const TimeStamp now = Util::CurrentTime();
  for (const auto& [id, building] : record.buildingDatas) {
    // The length of the work is kept. With now at 400, a start of 1000 and a finish of 1600,
    // exchange sets the start to 400 and returns 1000, so the finish moves back by 600 to 1000.
    if (building->startTime > now) building->finishTime -= std::exchange(building->startTime, now) - now;
  }
  for (const auto& bed : record.bedDatas) bed->startTime = std::min(bed->startTime, now);
}

}  // namespace

RECORD(GameManager::ResourceCost) { SETTINGS(type, sell, buy); }
RECORD(GameManager::AmountRate) { SETTINGS(num, rate); }
RECORD(GameManager::DeployLineData) { SETTINGS(line, hqLevel); }

COMPONENT(GameManager, Component) {
  SETTINGS(gameUIManager, dontDestroies, DEBUG, deleteSave, TUTORIAL, TESTMODE, NOCONNECT, criColor, defaultWorker);
  SETTINGS(itemBuyCosts, itemSellCosts, itemCraftCosts, totalSellCost, characterResetCost);
  SETTINGS(shopItemNum, shopRepairItemNum, shopResourceItemNum, itemRefreshCosts, repairItemRefreshCosts,
           resourceItemRefreshCosts, itemRefreshFreeCount, repairItemRefreshFreeCount, resourceItemRefreshFreeCount,
           resourceCosts, boostingCostPerMinute, numRates);
  SETTINGS(beginnerPackage, levelupPackage, repairPackage, coinRewardAdvertise, boostingRewardTotalCount,
           advertiseRewardData, coinRewardAdvertiseTerm, boostingRewardAdvertiseTerm, buildingRewardAdvertiseTerm,
           dailyCheckRewards, dailyCheckTotalReward);
  SETTINGS(deckOrder, deployLineDatas, stageSelectMax, airDropDamage, pigDamage, pigHP, flameDamage, flameDuration,
           skillCostAirDrop, skillCostPig, skillCostGroundFlame, continueCost, continueAd, battleDragTutorialDatas);
  SETTINGS(exploreMax, exploreTime, exploreHitLayerMask, exploreHitCount);
  SETTINGS(defaultScreen, screenColorTints, PlayStoreURL, supportMail);
  HANDLERS(GameStart);
}

// ---- Launch

void GameManager::OnCreate() {
  Singleton::OnCreate();
  Object().KeepAcrossScenes();
  for (const Ref<SceneObject>& object : dontDestroies) object->KeepAcrossScenes();

  Preferences& preferences = Preferences::Get();
  // Deletion must come first: StoreTestRecord leaves an existing record alone, and the intro is
  // shown only while its key is missing.
  if (deleteSave) preferences.DeleteAll();
  if (TESTMODE) StoreTestRecord();
  if (!preferences.HasKey(PrefsKey::LOCAL_PUSH)) preferences.SetInt(PrefsKey::LOCAL_PUSH, 0);
  UpdateScreenSize();
  SetScreenColor(preferences.GetInt(PrefsKey::SCREEN_COLOR));
  if (TUTORIAL) ShowIntroOnce(gameUIManager);
}

void GameManager::OnEnable() { Log::Lines().AddOnce(this, &GameManager::HandleLog); }

void GameManager::OnDisable() { Log::Lines().RemoveAll(this); }

void GameManager::OnStart() {
  if (!gameUIManager) gameUIManager = FindComponent<GameUIManager>();
  // Must precede Resume: with TESTMODE or NOCONNECT the time is set within that call, and
  // InitGameData, which may follow at once, reads the tables.
  LoadData();
  Resume();
  if (!NOCONNECT) Platform::Get().remoteSettings->Fetch(Content::Get().Setting("remoteSettingsUrl").Text());
}

void GameManager::OnFrame() {
  if (Engine::Get().ScreenSize() != fittedScreen) UpdateScreenSize();
  if (Platform::Get().remoteSettings->PollUpdate()) RemoteSettingsUpdated();
  if (Input::Get().BackPressed()) OnEscapeKey();
}

void GameManager::LoadData() {
  Util::Debug("GameManager.LoadData");
  gameData = std::make_shared<GameData>();
  if (!LoadPackaged("Data/Data", *gameData)) return;

  dialogueDatas.clear();
  for (const DialogueData& line : gameData->dialogue) dialogueDatas[line.id].push_back(line);
  BuildingManager::Instance().SetWarehouseData(gameData->levelDataWAREHOUSE);
  for (const auto& point : gameData->explorePointData) {
    for (const DropItem& drop : gameData->exploreDrop) {
      if (drop.exploreId == point->exploreId) point->dropItems.push_back(drop);
    }
  }
}

// ---- The record

PlayerData& GameManager::GetPlayerData() const {
  if (!playerData) throw std::logic_error("no player record is installed");
  return *playerData;
}

void GameManager::SetPlayerData(std::shared_ptr<PlayerData> data) {
  if (!data) return;
  Util::Debug("SetPlayerData  ", data->id);
  playerData = std::move(data);
  PlayerData& record = *playerData;
  RepairRecord(record, *gameData);
  InitPlayerCharacterDatas();
  for (const Resource::Type kit : {Resource::Type::HP_KIT, Resource::Type::MECHANIC_KIT}) {
    // The test is for the key, not the amount: a player whose entry is down to 0 gets no new kits
    // at the next load.
    if (!record.dragTutorial && !record.hasResources.contains(kit)) record.hasResources[kit] = kFirstKits;
  }
  // Being in wave 8 implies that seven are cleared, so a clearWaves of 5 is raised to 7, while a
  // higher value stays.
  record.clearWaves = std::max(record.clearWaves, record.currentWaves - 1);
  if (record.tutorial) {
    if (GrantMissingResearch(record, *gameData)) OpenBeginnerPackage();
    ReleaseSurvivors(record);
  }
  CheckDestoryedDeploy();
}

void GameManager::InitGameData() {
  PlayerData& record = GetPlayerData();
  if (TUTORIAL && !record.tutorial) RestartFutureWork(record);
  // Comes before the quests get the record, since a new day resets the daily ones.
  CheckUpdateDay();
  QuestManager::Instance().SetData(*gameData, record);
  QuestManager::Instance().UpdateQuest();
  CharacterManager::Instance().SetData(*gameData, record);
  BuildingManager::Instance().SetData(*gameData, record);
  ObstacleManager::Instance().SetModelData(gameData->obstacleDatas);
  ObstacleManager::Instance().SetCurrentData(record.obstacleDatas);
  UpdateHud();
  UpdateCoinDropRate();
  TutorialManager& tutorial = TutorialManager::Instance();
  // InitGameData also runs when the app resumes in town, and isTutorial keeps a running tutorial
  // from being thrown back to the start of its category. The managers above need their data first,
  // as StartTutorial updates the buildings at once.
  if (TUTORIAL && !tutorial.isTutorial && !record.tutorial) tutorial.StartTutorial(record.currentTutorial);
  CheckDailyCheck();
}

bool GameManager::CheckUpdateDay() {
  PlayerData& record = GetPlayerData();
  const std::string today = Util::GetToday();
  // Compares for equality, so any other date counts as a new day, an earlier one too.
  if (record.updateDay == today) return false;
  record.updateDay = today;
  ResetSellCost();
  ResetDailyQuest();
  return true;
}

void GameManager::CheckDailyQuest() {
  if (CheckUpdateDay()) QuestManager::Instance().SetData(*gameData, *playerData);
}

void GameManager::UpdateHud() const {
  if (playerData && gameUIManager) gameUIManager->UpdateState(*playerData);
}

void GameManager::SaveGame() {
  // A call that is held back is dropped, not queued: SaveOnce saves at its own end, and what a
  // category's last tap did waits for a save after the next step has begun.
  if (heldSaves > 0 || TutorialManager::Instance().SavesWithNextStep()) return;
  SaveNow();
  TellOfTheSave();
}

void GameManager::SaveOnce(const Action& change) {
  // A count, not a flag, so that calls can nest: the inner one ends at 1 and its SaveGame does
  // nothing, the outer one ends at 0 and saves once for both.
  ++heldSaves;
  try {
    change();
  } catch (...) {
    // A change that failed half-way is not saved here: the next save takes whatever it left.
    --heldSaves;
    throw;
  }
  --heldSaves;
  SaveGame();
}

void GameManager::SaveNow() {
  if (!MaySave()) return;
  UpdatePlayTime();
  SaveManager::Instance().SaveData(*playerData);
}

void GameManager::TellOfTheSave() {
  // In other scenes the notices are not taken, so they wait in SaveManager until LoadSceneComplete
  // asks again.
  if (currentScene != Scene::TOWN && currentScene != Scene::EXPLORE) return;
  for (const std::string& notice : SaveManager::Instance().TakeNotices()) PopupManager::Instance().Message(notice);
}

void GameManager::UpdatePlayTime() {
  if (MaySave()) playerData->playTime += GetPlayTime();
}

std::int64_t GameManager::GetPlayTime() {
  // Reading the time also uses it up, as the mark moves to now: with the mark at 100 and the clock
  // at 130 this gives 30, and a second call at once gives 0. The result must therefore be added to
  // playTime.
  const double since = std::exchange(currentPlayTime, Time::RealSinceStart());
  return RoundToInt(currentPlayTime - since);
}

// ---- Scenes

void GameManager::GoScene(Scene scene) {
  // NONE means that a change is under way, so a second request is ignored. It also keeps a time
  // answer from running InitGameData in a half-loaded town.
  if (currentScene == Scene::NONE) return;
  preScene = std::exchange(currentScene, Scene::NONE);
  targetScene = scene;
  Engine::Get().ExpectScene(static_cast<int>(scene));
  gameUIManager->ResetCurrentIndicators();
  gameUIManager->HideUI();
  gameUIManager->FadeOut(Bind(this, &GameManager::LoadCurrentScene));
}

void GameManager::LoadCurrentScene() { Start(LoadScene(targetScene)); }

Routine GameManager::LoadScene(Scene scene) {
  Engine::Get().LoadScene(static_cast<int>(scene));
  while (Engine::Get().IsLoadingScene()) co_await NextFrame();
  currentScene = targetScene;
  // Whatever goes wrong, the screen must not stay black.
  if (currentScene == Scene::TOWN) Guarded("GameManager.InitGameData", [this] { InitGameData(); });
  gameUIManager->FadeIn(Bind(this, &GameManager::LoadSceneComplete));
}

void GameManager::LoadSceneComplete() {
  if (currentScene == Scene::TOWN && TutorialManager::Instance().isTutorial) {
    if (preScene == Scene::EXPLORE) TutorialManager::Instance().ReturnFromTrip();
    if (preScene == Scene::TITLE) gameUIManager->UpdatePackagePopup();
  }
  SoundManager::Instance().PlayCurrentSceneBGM();
  gameUIManager->ShowUI(GameUIManager::UIPosition::TOP, true);
  QuestManager::Instance().Alert();
  TellOfTheSave();
}

void GameManager::OnEscapeKey() {
  // The order matters: in the tutorial the key does nothing, otherwise it closes a popup, and only
  // with none to close does it reach the options or the question to quit.
  if (TutorialManager::Instance().isTutorial || PopupManager::Instance().ClosePopup()) return;
  if (currentScene != Scene::TOWN || (BattleManager::HasInstance() && BattleManager::Instance().isStartGame)) {
    return gameUIManager->ClickOption();
  }
  PopupManager::Instance().Message(TextManager::Get("quit"), true, [](bool yes) {
    if (yes) Engine::Get().RequestQuit();
  });
}

// ---- Pause, resume and quit

void GameManager::OnPause(bool paused) {
  if (!paused) return Resume();
  // A failure on the way must not cost the save.
  Guarded("GameManager.Suspend", [this] { Suspend(); });
  SaveBeforeLeaving();
}

void GameManager::OnQuit() {
  SaveBeforeLeaving();
  Singleton::OnQuit();
}

void GameManager::SaveBeforeLeaving() {
  // Whatever CreditFlights adds must be in the record before SaveNow writes it. Guarded, so that
  // an error there does not cost the save.
  if (gameUIManager) Guarded("GameUIManager.CreditFlights", [this] { gameUIManager->CreditFlights(); });
  SaveNow();
}

void GameManager::Suspend() {
  // The marker that the tutorial points at must still be there afterwards.
  if (currentScene == Scene::TOWN && TutorialManager::Instance().isTutorial) return;
  switch (currentScene) {
    case Scene::TOWN:
      if (!IsOnDefenceLine()) return gameUIManager->ResetCurrentIndicators();
      gameUIManager->ClickOption();
      return DeployManager::Instance().UpdateCharacterDatas();
    case Scene::EXPLORE: gameUIManager->ClickOption(); return ExploreManager::Instance().UpdateCurrentCharacters();
    case Scene::TITLE: return CheckLatestVersion();
    case Scene::NONE: return;
  }
}

void GameManager::Resume() {
  if (isGetNetworkTime) return;
  PopupManager::Instance().Loading();
  // Set before the time is asked for, because without a connection SetNetworkTime runs within this
  // call and clears it. While it is set, a further Resume neither asks again nor opens the loading
  // screen.
  isGetNetworkTime = true;
  if (TESTMODE || NOCONNECT) {
    SetNetworkTime({Platform::Get().clock->LocalNow()});
  } else {
    Start(Util::GetNetworkTime());
  }
}

DateTime GameManager::GetNetworkTime() const {
  // Counts on from the last answer by running time, so a change to the device's clock in between
  // has no effect. With 1000 seconds set at 20.5 and 83.2 now, floor(62.7) gives 1062.
  return {currentDateTime.seconds + static_cast<std::int64_t>(std::floor(Time::RealSinceStart() - setTime))};
}

void GameManager::SetNetworkTime(DateTime time) {
  isGetNetworkTime = false;
  currentDateTime = time;
  setTime = Time::RealSinceStart();
  Util::Debug("SetNetworkTime   ", time.DateText(), "//", time.TimeText());
  PopupManager::Instance().CloseLoading();
  // On the defence line the managers are left alone, since handing them the record anew would cut
  // into the battle. From other scenes, LoadScene does this on the way into town.
  if (currentScene == Scene::TOWN && !IsOnDefenceLine()) InitGameData();
}

}  // namespace vosk
