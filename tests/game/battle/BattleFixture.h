// The real game on its defence line, with ways to stage a fight there.
#pragma once

#include <string>

#include "game/battle/BattleManager.h"
#include "game/battle/ZombieManager.h"
#include "game/units/Character.h"
#include "support/RecordTest.h"

namespace vosk {

class BattleFixture : public RecordTest {
 protected:
  static constexpr int kDummyHp = 10000;

  static int Held(Resource::Type type) { return Rules().GetResource(type); }
  static BattleManager& Battle() { return BattleManager::Instance(); }
  static ZombieManager& Zombies() { return *Battle().zombieManager; }
  static Ref<Character> UnitOn(const std::string& cell);
  static int Lost(Character& unit) { return unit.GetHPObj()->defaultHP - unit.GetHPObj()->currentHP; }
  static void Kill(Character& unit) { unit.GetHPObj()->Damage(unit.GetHPObj()->currentHP); }

  // The test record: six survivors on four lines, wave 12, and plenty of everything.
  void EnterRichTown(std::vector<std::string> settings = {});
  void OpenLine();
  void StartWave();
  // A wave to which no zombie comes, and in which the survivors on the grid only watch.
  void StartQuietWave();
  void StageQuietWave();
  void FinishWave();
  // Through the picker.
  void PlaceNew(int modelId, const std::string& cell);

  static Ref<Character> Spawn(const std::string& path, Vec2 position);
  // A zombie that stands still and takes a long time to kill.
  static Ref<Character> Dummy(Vec2 position);
  // A survivor off the grid, who stands still and has that critical chance.
  static Ref<Character> Fighter(int id, Vec2 position, int cri = 0);
};

}  // namespace vosk
