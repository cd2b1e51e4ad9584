/*
 * Redraws the HUD's bar from the player record and handles the game speed button and the list of
 * days. `UpdateState` is the full pass: it fills the resource slots, skill buttons, coins and days
 * through narrower updates, some of which are also called alone. Picking a day stores it and runs
 * the full pass again. The boost sign has its own routine, which rewrites the remaining time once
 * a second until the boost ends.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleManager.h"
#include "game/battle/DeployIndicator.h"
#include "game/battle/SkillButton.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/ResourceListItem.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/progression/TutorialManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/StageSelectList.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"
#include "platform/Preferences.h"

namespace vosk {

namespace {

template <class T>
std::string Fraction(const T& part, const T& whole) {
  return fmt::format("{}/{}", part, whole);
}

// Obstacles and workers are counted and printed in full, while the other kinds are shortened: 1234
// held of 5000 reads "1.23K/5K".
std::string HoldingText(const PlayerData& player, Resource::Type type) {
  const GameManager& game = GameManager::Instance();
  const BuildingManager& buildings = BuildingManager::Instance();
  if (type == Resource::Type::MECHANIC) return Fraction(player.obstacleDatas.Count(), buildings.MaxMechanic());
  if (type == Resource::Type::WORKER) return Fraction(game.GetRestWorkerCount(), game.GetTotalWorkerCount());
  return Fraction(GameUIManager::GetResourceNum(player.hasResources.ValueOr(type)),
                  GameUIManager::GetResourceNum(buildings.MaxResource(type)));
}

void ShowKits(SkillButton& button, Resource::Type kit) {
  button.SetData(GameManager::Instance().GetResource(kit), BuildingManager::Instance().MaxResource(kit));
}

}  // namespace

void GameUIManager::UpdateState(const PlayerData& playerData) {
  const GameManager& game = GameManager::Instance();
  questButtonObj->SetActive(!TutorialManager::Instance().isTutorial);
  battleText->text = TextManager::Format("current_battle_state", playerData.currentWaves);
  exploreText->text = TextManager::Format("current_explore_state", game.GetCurrentExploreName());
  UpdateResourceBar(playerData);
  UpdateStageList();

  skillButtonAirDrop->SetData(playerData.hasSkill.ValueOr(SkillType::AIR_DROP));
  skillButtonPig->SetData(playerData.hasSkill.ValueOr(SkillType::PIG));
  skillButtonGround->SetData(playerData.hasSkill.ValueOr(SkillType::GROUND_FLAME));
  ShowKits(*skillButtonHP, Resource::Type::HP_KIT);
  ShowKits(*skillButtonMechanic, Resource::Type::MECHANIC_KIT);
  ShowKits(*skillButtonExploreHP, Resource::Type::HP_KIT);

  UpdateCoin(playerData.coin);
  // In other views the boost sign is left as it was; `ShowTownUI` checks it again on the way back
  // to the town view.
  if (game.CurrentScene() == GameManager::Scene::TOWN && currentTownCam == TownCamera::TOWN) CheckResourceBoosting();
}

void GameUIManager::UpdateCoin(int coin) { coinText->text = Util::GroupDigits(coin); }

// 12345 gives whole 12 and the remainder 345, which divided by 10 is 34; two whole digits leave
// room for one decimal, so it reads "12.3K". The padding to two digits matters for 1050, whose
// remainder gives "05" and so "1.05K" instead of "1.5K".
std::string GameUIManager::GetResourceNum(int num) {
  if (num < 1000) return std::to_string(num);
  const int unit = num < 1'000'000 ? 1000 : 1'000'000;
  const int whole = num / unit;
  std::string decimals = fmt::format("{:02}", num % unit / (unit / 100));
  decimals.resize(whole < 10 ? 2 : whole < 100 ? 1 : 0);
  // Drops trailing zeros. When there is nothing but zeros, or no decimals, the search returns
  // npos, which plus one wraps to 0 and empties the string, so 5000 reads "5K".
  decimals.erase(decimals.find_last_not_of('0') + 1);
  return fmt::format("{}{}{}{}", whole, decimals.empty() ? "" : ".", decimals, unit == 1000 ? 'K' : 'M');
}

void GameUIManager::ResourceActiveBling(Resource::Type type, bool on) {
  if (const Ref<ResourceListItem> slot = SlotOf(type)) slot->Bling(on);
}

// A kind missing from the list has index -1 and yields an empty Ref, which `ResourceActiveBling`
// ignores. A kind listed twice would resolve to its first slot both times.
Ref<ResourceListItem> GameUIManager::SlotOf(Resource::Type type) const {
  const int index = topResources.IndexOf(type);
  return index < 0 ? nullptr : resourceParent->Child(index).GetComponent<ResourceListItem>();
}

void GameUIManager::UpdateResourceBar(const PlayerData& playerData) {
  for (const Resource::Type type : topResources) SlotOf(type)->SetData(type, HoldingText(playerData, type));

  const GameManager& game = GameManager::Instance();
  const int extraWorkers = game.GetExtendWorkerCount();
  extendWorkerResourceItem->SetActive(extraWorkers > 0);
  // Without a `TownManager` these two items keep their last text; only the visibility of the extra
  // workers' item is still updated above.
  if (TownManager::HasInstance()) {
    const TownManager& town = TownManager::Instance();
    workerResourceItem->SetData(Resource::Type::WORKER, Fraction(town.GetDefaultWorkerRestCount(), game.defaultWorker));
    extendWorkerResourceItem->SetData(Resource::Type::WORKER_EXTEND,
                                      Fraction(town.GetExtendWorkerRestCount(), extraWorkers));
  }
  UpdateRepairOffer();
}

void GameUIManager::UpdateRepairOffer() {
  constexpr auto kKit = Resource::Type::REPAIR_KIT;
  const int held = GameManager::Instance().GetResource(kKit);
  repairTicketText->text =
      TextManager::Format("heal_pack_num", Fraction(held, BuildingManager::Instance().MaxResource(kKit)));
  repairDisableObj->SetActive(held <= 0);
}

void GameUIManager::CheckResourceBoosting() {
  GameManager& game = GameManager::Instance();
  // Stopped before anything else, so that repeated calls never leave two countdowns writing the
  // same text, and an ended boost leaves none.
  boostCountdown.Stop();
  resourceBoostingObj->SetActive(game.IsBoostingResource());
  if (!resourceBoostingObj->ActiveSelf()) return;
  resourceBoostingImage->sprite =
      GameManager::GetResourceSprite(Resource::Type::BOOSTER, game.GetBoostingResourceRate());
  resourceBoostingImage->SetNativeSize();
  boostCountdown = Start(CheckBoostingRemain());
}

Routine GameUIManager::CheckBoostingRemain() {
  // Asks the game for the time left on every pass instead of counting down itself, so a boost that
  // is prolonged meanwhile shows correctly. With nothing left at the start, the sign is hidden at
  // once.
  for (int remain; (remain = GameManager::Instance().GetBoostingRemain()) > 0;) {
    resourceBoostingRemain->text = Util::GetTimeString(remain);
    co_await Seconds(1);
  }
  resourceBoostingObj->SetActive(false);
}

void GameUIManager::ClickGameSpeed() {
  BattleManager::Instance().ToggleGameSpeed();
  // The scale is read after the toggle, so that the speed now in force is the one stored.
  Preferences::Get().SetFloat("GAME_SPEED", Time::Scale());
}

void GameUIManager::UpdateGameSpeedUI() {
  const bool isFast = Time::Scale() > 1;
  // Rounded up to a whole number: a scale of 1.5 reads "X2".
  currentGameSpeedText->text = fmt::format("X{}", CeilToInt(Time::Scale()));
  gameSpeedAni->SetEnabled(isFast);
  // Disabling the animation may leave it on any frame, so the first one is put back by hand;
  // `frames` must not be empty.
  if (!isFast) gameSpeedImage->sprite = gameSpeedAni->frames.front();
}

void GameUIManager::ClickStageSelect() {
  // The days give way to the deploy picker, and it to them.
  for (const Ref<Indicator>& marker : currentIndicators) {
    const Ref<DeployIndicator> picker = marker.As<DeployIndicator>();
    // Returns straight out of the loop, so a `Close` that alters `currentIndicators` cannot upset
    // the iteration.
    if (picker && picker->IsActive()) return picker->Close(), ShowStageSelectList();
  }
  stageSelectObj->ActiveSelf() ? stageSelectObj->SetActive(false) : ShowStageSelectList();
}

void GameUIManager::ShowStageSelectList() {
  stageSelectObj->SetActive(true);
  UpdateStageList();
}

void GameUIManager::UpdateStageList() {
  const GameManager& game = GameManager::Instance();
  const List<StageSelectData> stages = game.GetStageSelectData();
  stageSelectList->UpdateList(stages);
  stageSelectList->SetEvent(Bind(this, &GameUIManager::ClickStageSelectItem));
  // Clears the focus first; if no day matches the current wave, this remains the last word.
  stageSelectList->Focus(nullptr);
  for (int i = 0; i < stages.Count(); ++i) {
    if (stages[i].stage == game.GetCurrentWave()) stageSelectList->Focus(i);
  }
}

void GameUIManager::ClickStageSelectItem(const StageSelectData& data) {
  GameManager& game = GameManager::Instance();
  // `data` is not touched after this call, since `UpdateState` refills the very list that the
  // click came from.
  game.SetCurrentStage(data);
  UpdateState(game.GetPlayerData());
}

}  // namespace vosk
