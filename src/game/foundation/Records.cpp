/*
 * Describes small records by listing the members that count as their settings. A listed name has
 * to be a member of the struct, and a member left off the list is not part of the description.
 */
#include "game/foundation/Records.h"

#include "engine/content/Describe.h"
#include "game/foundation/GameData.h"

namespace vosk {

RECORD(RewardItemData) { SETTINGS(type, id, level, amount, active); }
RECORD(SalePackageData) { SETTINGS(id, name, desc, rewardDatas, duration, sale); }
RECORD(DailyReward) { SETTINGS(day, rewards); }
RECORD(TutorialPageData) { SETTINGS(targetTransform, message); }
RECORD(DialogueData) { SETTINGS(id, index, leftCharacter, rightCharacter, focus, name, message); }
RECORD(CharacterModelData) {
  SETTINGS(id, name, path, cost, hp, attackRange, damage, attackCool, cri, recognizeRange, nightRange, speed,
           chaseSpeed, desc, coin);
}

}  // namespace vosk
