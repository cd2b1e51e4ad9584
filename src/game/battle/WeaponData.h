// The tuning of a weapon or a turret, and the name under which a spare weapon is found.
#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vosk {

struct AttackData {
  // These four come from the unit's record.
  int damage = 0;
  float range = 0;
  float cool = 0;
  int cri = 0;  // percent

  float attackDelay = 0;  // from the start of the animation to the hit or the shot
  bool moving = false;    // the unit may walk on while it attacks
  std::string sound;
  float soundVol = 1;
  int maxAmmo = 0;  // attacks before a reload; 0 never reloads
  float reloadingDuration = 0;

  int atkNum = 0;  // how many a blow hits

  std::string projectile;  // without one it strikes directly
  bool targeting = false;  // the projectile is given its target instead of an angle
  int numPerShot = 0;
  float angleRange = 0;          // the spread of those, in degrees either way
  List<float> projectileAngles;  // a fixed fan in their place
  float ranAngle = 0;            // how far any shot may stray
  Vec2 spawnRange;               // scatters the start: x up and down, y sideways

  bool RollCritical() const;
};

struct WeaponData {
  int id = 0;
  std::string name;
  std::string path;  // its template
};

}  // namespace vosk
