// The mind of a unit, on a child of it: it wanders until its sight touches a body, then chases or attacks until no
// target is left. The layers decide whom it can see.
#pragma once

#include "engine/scene/Component.h"
#include "game/units/CharacterSprite.h"
#include "game/units/TargetList.h"

namespace vosk {

class Character;
class CharacterMove;
class CircleCollider;
class RaycastHitCollider;
struct CharacterModelData;

class CharacterPatrol : public Component {
 public:
  enum class EnemyReacion { NONE, CHASE, RUN, ATTACK };

  bool isDebug = false;
  // The sight is a circle in the town, and elsewhere a polygon that walls cut short.
  bool autoCollider = false;
  Ref<RaycastHitCollider> recognizeCollider;
  Ref<CircleCollider> circleCollider;
  float recognizeRadiusDefault = 1;
  float recognizeRadiusActive = 1.5f;
  Ref<SceneObject> recognizeMark;
  DirectionSprite recognizeSprite;  // swapped with the unit's walk during a chase

  Rect patrolArea;  // around `patrolTransform`, if there is one
  Ref<Collider> patrolTarget;
  Ref<SceneObject> patrolTransform;
  float minPatrolTime = 0;
  float maxPatrolTime = 0;

  EnemyReacion enemyReaction = EnemyReacion::NONE;
  float enemyDistance = 0;  // it backs off from a target nearer than this
  float chaseDelay = 0;
  float chaseSpeed = 1;
  float chaseSpeedRandom = 0;
  bool isBattleMode = true;
  TargetList targetList;

  bool HasEnemy() const { return !targetList.Empty(); }
  void SetStat(const CharacterModelData& data);
  void SetRange(float range);
  void Init();

  void StartPatrol();
  void StartPatrol(Rect area);
  void StopPatrol();
  void BattleMode(bool isBattle);
  void SetEnableCollider(bool enable);
  void Dead();

  void SetPatrolTransform(Ref<SceneObject> followed);
  void SetPatrolTarget(Ref<Collider> target);
  void SetPatrolArea(Rect area) { patrolArea = area; }
  void SetPatrolArea(Vec2 point) { patrolArea = {point.x, point.y, 0, 0}; }
  void SetPatrolY(float y);

  void SetExploreLeader();
  void SetExploreCrew();
  void SetExploreWait();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  const Ref<Character>& Owner();
  void EnableSight(bool on);
  void SetSightRadius(float radius);
  void ShowMark(bool show);
  void UseChaseWalk(bool on);

  Routine Think();
  Routine Patrol();
  void Wander(CharacterMove& move);
  // Chasing and attacking differ only in that an attacker stands still while its weapon has something in reach.
  Routine Pursue(bool attack);
  Ref<HPObject> ChooseTarget();
  void Approach(const HPObject& target, bool attack);
  void MoveToTarget(Vec2 goal);

  Ref<Character> character;
  RoutineHandle routine;
  bool chaseWalk = false;
};

}  // namespace vosk
