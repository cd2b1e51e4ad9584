/*
 * Works out a hit's damage and deals it, placing the marker of a critical one before the target is
 * hurt.
 */
#include "game/battle/Critical.h"

#include "engine/graphics/Camera.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"
#include "game/units/HPObject.h"

namespace vosk {

int HitDamage(int damage, bool critical) {
  // The fraction is dropped: at a rate of 1.5, a damage of 5 gives 7.
  return critical ? FloorToInt(GameManager::criDamageRate * static_cast<float>(damage)) : damage;
}

void DealHit(HPObject& target, Vec2 from, int damage, DamageType type, bool critical) {
  if (critical) {
    const Ref<Indicator> marker = Hud().GetIndicator("cri");
    marker->SetTarget(target.GetClosestPostion(from), Camera::Main());
  }
  target.Damage(HitDamage(damage, critical), type, critical);
}

}  // namespace vosk
