// The plane of a skill. It crosses the field through `centerPosition` from a random side, and drops rows of missiles
// on whatever part of its way lies in `dropArea`. Its places are in its parent's space.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vosk {

struct MissileData {
  std::string missilePath;
  int lineNum = 1;  // missiles side by side
  float lineDistance = 0;
  float startDelay = 0;  // of flight, before the first row
  float dropDelay = 0;   // from letting go to the missiles showing
};

class AirDrop : public Component {
 public:
  Rect spawnRect;  // it starts on the left, right or bottom edge
  Vec2 centerPosition;
  float distance = 0;  // how far beyond the centre it flies
  float speed = 0;     // the share of its way that it covers in a second
  Rect dropArea;
  float dropTerm = 0;
  MissileData missileData;
  int damage = 0;

  // During a flight it starts over.
  void Fly();
  void StartFly(int missileDamage);

 private:
  void OnPhysicsStep() override;

  Routine Drop(Vec2 position);

  Vec2 currentFrom;
  Vec2 currentTarget;
  float currentAngle = 0;
  float moveValue = 0;
  float flyTime = 0;  // since the start or the last row
  bool fly = false;
  bool isStartDrop = false;
};

}  // namespace vosk
