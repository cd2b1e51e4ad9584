/*
 * Works out a unit's attack, hit points and critical value from its model, its level and the items
 * gained per level. The constructor with a saved record builds on the one with a plain level;
 * obstacles get a small record of their own.
 */
#include "game/units/CharacterData.h"

#include "game/foundation/Util.h"

namespace vosk {
namespace {

constexpr float kLevelStatRate = 0.1f;

int AtLevel(int base, int level) {
  // Levels 0 and 1 give the base value. A base of 50 at level 4 gives 50 + 50 * 0.1 * 3 = 65.
  if (level < 2) return base;
  return Util::SaturatingAdd(base,
                             RoundToInt(static_cast<float>(base) * kLevelStatRate * static_cast<float>(level - 1)));
}

}  // namespace

CharacterData::CharacterData(std::shared_ptr<CharacterModelData> model, int level)
    : id(model->id),
      level(level),
      modelData(std::move(model)),
      statData{AtLevel(modelData->damage, level), AtLevel(modelData->hp, level), AtLevel(modelData->cri, level)} {}

CharacterData::CharacterData(std::shared_ptr<CharacterModelData> model, std::shared_ptr<CharacterCurrentData> current)
    : CharacterData(std::move(model), current ? current->level : 0) {
  currentData = std::move(current);
  if (!currentData) return;
  if (level >= 2) Util::Debug("Character.Data   ", id, "//", statData.atk, "//", statData.hp, "//", statData.cri);
  // Items come on top of the grown value and are not multiplied: 100 hit points at level 3 make
  // 120, and an item of 5 makes 125.
  for (const LevelItems& items : currentData->levelItems) {
    statData.atk += items.ValueOr(CharacterItemType::ATK);
    statData.hp += items.ValueOr(CharacterItemType::HP);
    statData.cri += items.ValueOr(CharacterItemType::CRI);
  }
}

CharacterData::CharacterData(const ObstacleModelData& model, const ObstacleCurrentData& current)
    : id(current.id),
      modelData(std::make_shared<CharacterModelData>()),
      currentData(std::make_shared<CharacterCurrentData>()),
      statData{model.damage, model.hp, model.cri} {
  modelData->attackRange = model.attackRange;
  modelData->attackCool = model.attackCool;
  modelData->damage = model.damage;
  currentData->currentHp = current.currentHp;
}

}  // namespace vosk
