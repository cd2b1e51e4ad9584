// The gun of a turret, on the child that carries its circle: it turns to the nearest body in that circle, aims, strikes
// or shoots, and cools down.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/battle/WeaponData.h"
#include "game/foundation/Kinds.h"
#include "game/units/TargetList.h"

namespace vosk {

class Character;
class CircleCollider;
class FieldObject;
struct CharacterData;

// Where the muzzle flashes, and turned which way, for each facing.
struct TurretAttackData {
  Ref<SceneObject> rightEffect;
  Ref<SceneObject> leftEffect;
  Ref<SceneObject> forwardEffect;
  Ref<SceneObject> backEffect;

  const Ref<SceneObject>& Facing(FaceDirection direction) const;
};

class Turret : public Component {
 public:
  AttackData attackData;
  std::string fireEffect;
  TurretAttackData turretAttackData;
  Ref<FieldObject> fieldObj;
  Ref<CircleCollider> attackCollider;
  TargetList attackTargets;

  // Starts the cycle over.
  void Init();
  void SetAttackData(int damage, float radius, float damageCool);
  void SetAttackData(const CharacterData& data);

  bool HasEnemy() const { return !attackTargets.Empty(); }
  void AddAttackTarget(HPObject& enemy);
  void RemoveAttackTarget(const HPObject& enemy) { attackTargets.Remove(enemy); }
  // An index; 0 when none is within 1000 units.
  int GetClosestCharacter(const List<Ref<Character>>& characters) const;

 private:
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  Routine Attack();
  void Aim(const HPObject& target);
  void Strike(HPObject& target);

  RoutineHandle cycle;
};

}  // namespace vosk
