/*
 * Describes the weapon records to the engine and rolls critical hits.
 */
#include "game/battle/WeaponData.h"

#include "engine/content/Describe.h"
#include "engine/core/Random.h"

namespace vosk {

RECORD(AttackData) {
  SETTINGS(damage, range, cool, cri, attackDelay, moving, sound, soundVol, maxAmmo, reloadingDuration, atkNum,
           projectile, targeting, numPerShot, angleRange, projectileAngles, ranAngle, spawnRange);
}

RECORD(WeaponData) { SETTINGS(id, name, path); }

// Draws 0 to 99, so a `cri` of 0 never succeeds and 100 always does.
bool AttackData::RollCritical() const { return Random::Range(0, 100) < cri; }

}  // namespace vosk
