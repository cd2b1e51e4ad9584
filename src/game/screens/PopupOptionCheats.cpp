/*
 * Runs the developer panel of the options: a tap counter that reveals it, and the handlers behind
 * its controls. ClickCheat counts the taps, while CountCheatClicks, started by the first of them,
 * waits for enough and then shows the panel. The handlers act on the game through GameManager, and
 * the stage controls step from the wave that was read when the panel appeared.
 */
#include "engine/ui/Text.h"
#include "game/foundation/DataHandler.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupOption.h"

namespace vosk {
namespace {

constexpr char kTestRecord[] = "player1";
constexpr int kResourceCharge = 10'000;

}  // namespace

void PopupOption::ClickCheat() {
  if (!GameManager::Instance().TESTMODE) return;
  // The count is zeroed before the routine starts, because a full count left from the last reveal
  // would satisfy its loop at once. The tap that opens the window then counts as the first.
  if (!cheatWindow.IsRunning()) {
    currentCheatClickCount = 0;
    cheatWindow = Start(CountCheatClicks());
  }
  ++currentCheatClickCount;
}

Routine PopupOption::CountCheatClicks() {
  // With the defaults, the fifth tap within a second ends the loop early and reveals the panel;
  // after four taps the time runs out and nothing is shown.
  for (float elapsed = 0; elapsed < cheatCheckTime && currentCheatClickCount < cheatCount; elapsed += Time::Delta()) {
    co_await EndOfFrame();
  }
  if (currentCheatClickCount < cheatCount) co_return;
  cheatObj->SetActive(true);
  currentStage = GameManager::Instance().GetCurrentWave();
  stageText->text = std::to_string(currentStage);
}

void PopupOption::Toggle(Cheat::Type type) { GameManager::Instance().ToggleCheat(type); }

void PopupOption::SetStage(int stage) {
  // Stages start at 1: stepping down from 1 asks for 0 and stays at 1.
  currentStage = std::max(stage, 1);
  stageText->text = std::to_string(currentStage);
  GameManager::Instance().SetCurrentWave(currentStage);
}

void PopupOption::ClickTestDailyReward() { GameManager::Instance().TestRewardDay(); }

void PopupOption::ClickCheatBuildingLevelup() { GameManager::Instance().CheatBuildingLevelup(); }

void PopupOption::ClickCharacterUpgrade() { GameManager::Instance().TestCharacterUpgrade(); }

void PopupOption::ClickChargeItem(SceneObject& control) {
  // A control named 2_3 gives one item of kind 2 at level 3. Both parts must be there and be
  // numbers.
  const List<std::string> numbers = Util::Split(control.Name(), '_');
  const auto type = static_cast<CharacterItemType>(Util::ParseInt(numbers[0]).value());
  const int level = Util::ParseInt(numbers[1]).value();
  GameManager::Instance().ChargeCharacterItem(type, level, 1);
  PopupManager::Instance().SimpleMessage(Util::Format("Charge {0}_{1}", type, level));
}

void PopupOption::ClickChargeSkill(SceneObject& control) {
  const auto skill = static_cast<SkillType>(Util::ParseInt(control.Name()).value());
  GameManager::Instance().ChargeSkill(skill, 1);
  PopupManager::Instance().SimpleMessage(Util::Format("Charge {0}", skill));
}

void PopupOption::ClickResourceCharge() {
  for (const Resource::Type type : {Resource::Type::WOOD, Resource::Type::IRON, Resource::Type::FOOD}) {
    GameManager::Instance().ChargeResource(type, kResourceCharge);
  }
}

void PopupOption::ClickSaveTest() { DataHandler::saveData(GameManager::Instance().GetPlayerData(), kTestRecord); }

void PopupOption::ClickLoadTest() {
  const std::shared_ptr<PlayerData> record = DataHandler::loadData(kTestRecord);
  // Without a saved test record the current game stays as it is.
  if (!record) {
    PopupManager::Instance().SimpleMessage(TextManager::Get("cheat_no_record"));
    return;
  }
  // The record has to be in place before InitGameData, so that the game is set up from it.
  GameManager::Instance().SetPlayerData(record);
  GameManager::Instance().InitGameData();
}

void PopupOption::ClickInitialize() {
  GameManager::Instance().SetPlayerData(std::make_shared<PlayerData>());
  Close();
  GameManager::Instance().InitGameData();
}

}  // namespace vosk
