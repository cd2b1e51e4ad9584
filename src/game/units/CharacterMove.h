// Moves a unit in a straight line to a target, or by the joystick. Short rays probe ahead, and a unit that is blocked
// on one axis slides along the other.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace vosk {

class Character;
class Collider;
struct CharacterModelData;

class CharacterMove : public Component {
 public:
  bool isDebug = false;
  float defaultSpeed = 0;  // a unit with a record takes it from there
  // The rays start in the middle of `hitCollider`, which must not lie on `hitLayer` itself.
  Ref<Collider> hitCollider;
  LayerMask hitLayer;
  Vec2 hitGap;
  Vec2 hitDistance;
  int horizontalHitNum = 3;
  int verticalHitNum = 5;

  bool IsLock = false;
  bool IsConfusion = false;   // inverts every step
  float speedResistance = 1;  // of the ground underfoot
  // What the last probe found. Forward is down the screen.
  bool hitRight = false;
  bool hitLeft = false;
  bool hitForward = false;
  bool hitBack = false;

  void SetStat(const CharacterModelData& data);
  // Followers walk at twice the leader's speed.
  void SetExplore(float speed, bool leader);
  void Init();

  bool IsMoving() const { return moveValue < 1; }
  // The speed is fixed as the move starts.
  void Moving(Vec2 target);
  // Ends the move where the unit stands, and leaves the lock as it is.
  void EndMove() { moveValue = 1; }
  void Stop();
  void Resume() { IsLock = false; }
  // One frame's step by the joystick. From then on the unit takes no other orders.
  void SetSpeed(Vec2 input);
  // A knock-back, which nothing blocks.
  void Force(Vec2 force, float duration);

  float MovingSpeed() const { return movingSpeed; }
  void ChangeSpeed(float speed);
  void DefaultSpeed();
  void SetMovingSpeed();

 private:
  void OnFrame() override;

  void Restart();
  void Probe();
  bool Blocked(Vec2 origin, Vec2 direction, float length, Vec2 gap, int rays) const;
  void CorrectTarget();
  Vec2 Unblocked(Vec2 step) const;
  Routine CroudControl(Vec2 force, float duration);

  Ref<Character> character;
  bool init = false;
  float conditionSpeed = 1;
  float itemSpeed = 1;
  float movingSpeed = 0;
  Vec2 currentFrom;
  Vec2 currentTarget;
  float moveValue = 1;  // the share of the way behind it
  float currentMoveSpeed = 0;
};

}  // namespace vosk
