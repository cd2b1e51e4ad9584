/*
 * Stages a fight in steps that build on one another: the town with test mode on, then the line,
 * then a wave, which the quiet variant empties of zombies and takes the survivors out of. Each
 * step acts on the screen the step before it left, so their order matters. The unit helpers work
 * on the battle directly and leave the grid alone.
 */
#include "BattleFixture.h"

#include "engine/content/Content.h"
#include "game/battle/DeployFieldItem.h"
#include "game/battle/DeployManager.h"
#include "game/battle/Weapon.h"
#include "game/units/CharacterManager.h"
#include "game/units/CharacterPatrol.h"

namespace vosk {

Ref<Character> BattleFixture::UnitOn(const std::string& cell) {
  return DeployManager::Instance().currentDeployFieldItems.at(cell)->GetCurrentCharacter();
}

void BattleFixture::EnterRichTown(std::vector<std::string> settings) {
  settings.push_back("TESTMODE=true");
  EnterTown(settings);
}

void BattleFixture::OpenLine() {
  Record().dragTutorial = true;
  Tap("ClickBattle");
  game->Wait(1);
}

void BattleFixture::StartWave() {
  game->Tap("ClickBattle");
  // A failed ASSERT leaves only this helper; the calling test runs on.
  ASSERT_TRUE(Battle().isStartGame);
}

void BattleFixture::StartQuietWave() {
  StartWave();
  Zombies().GameOver();
  Zombies().Init();
  for (const Ref<Character>& survivor : DeployManager::Instance().GetCharacters()) survivor->BattleMode(false);
  game->Wait(2.5);
}

void BattleFixture::StageQuietWave() {
  EnterRichTown();
  OpenLine();
  StartQuietWave();
}

void BattleFixture::FinishWave() {
  ASSERT_TRUE(game->WaitUntil([] { return !Battle().isStartGame; }, 200));
  game->Wait(1);
}

void BattleFixture::PlaceNew(int modelId, const std::string& cell) {
  Rules().ChargeObstacle(modelId);
  Tap(cell);
  Tap("frame/obstacle_current");
  Tap("OwnedMechanicCard_0");
}

Ref<Character> BattleFixture::Spawn(const std::string& path, Vec2 position) {
  Zombies().SpawnZombie(path, position, FaceDirection::LEFT);
  // Relies on SpawnZombie adding the newcomer at the end of the list.
  return Zombies().currentZombies.back();
}

Ref<Character> BattleFixture::Dummy(Vec2 position) {
  const Ref<Character> zombie = Spawn("zombie_normal", position);
  zombie->Patrol()->StopPatrol();
  zombie->CurrentWeapon()->Active(false);
  zombie->GetHPObj()->SetHP(kDummyHp, 1);
  return zombie;
}

Ref<Character> BattleFixture::Fighter(int id, Vec2 position, int cri) {
  // A fresh CharacterData over the shared model, so the critical chance set below does not reach
  // the survivor in the record.
  const auto data = std::make_shared<CharacterData>(CharacterManager::Instance().GetData(id)->modelData, 1);
  data->statData.cri = cri;
  const std::string path = "Prefabs/Battle/Character/" + data->modelData->path;
  const Ref<Character> fighter = Instantiate(path, Battle().battleTransform)->GetComponent<Character>();
  fighter->SetPosition(position);
  fighter->SetID("fighter");
  fighter->SetCharacterData(data);
  fighter->Init();
  // Stopped after Init, as the last step, so that the fighter stays at the given position.
  fighter->Patrol()->StopPatrol();
  return fighter;
}

}  // namespace vosk
