// The hit points of a unit, with its gauge and the effects of being hit. It lives from `SetHP` until `Dead`, which runs
// once a life.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/foundation/Kinds.h"

namespace vosk {

class BoxCollider;
class Character;
class ExplosionObject;
class SpriteRenderer;

enum class DamageType { NONE, NORMAL, FIRE, TOXIC };

using DamageEvent = Event<float>;  // the share of hit points left
using DeadEvent = Event<DamageType>;

class HPObject : public Component {
 public:
  using Side = vosk::Side;

  bool isDebug = false;
  Side side = Side::NONE;
  std::string ID;  // attackers file their targets by side and ID
  int defaultHP = 0;
  int currentHP = 0;
  Ref<SpriteRenderer> hpGauge;
  Vec2 hpDefaultScale{0.2f, 0.035f};
  Ref<SceneObject> hpFrame;
  bool hideDeadGuage = false;
  float damageInvincibleTime = 0;
  std::string hitEffect;
  std::string deadEffect;
  std::string damageSound;
  std::string deadSound;
  Ref<BoxCollider> bodyCollider;
  Ref<ExplosionObject> deadExplosion;
  float deadExplosionDamageRate = 0;  // times the unit's attack
  DamageEvent damageEvent;
  vosk::DeadEvent DeadEvent;

  bool Alive() const { return alive; }

  // All three bring it to life.
  void SetHP(float ratio);
  void SetHP(int maximum, float ratio);
  void SetExactHP(int maximum, int current);
  // The share that is left.
  float GetHP() const;
  void ChargeHP(int amount);
  // Heals the unit, revives it if need be, and shields it for a moment.
  void ChargeFull();

  void Damage(int damage, bool critical = false) { Damage(damage, DamageType::NORMAL, critical); }
  void Damage(int damage, DamageType type, bool critical);
  void Dead(DamageType type);
  void Invincible(float seconds);

  // A method is never held twice.
  void SetDamageEvent(auto* owner, auto method) { damageEvent.AddOnce(owner, method); }
  void SetDeadEvent(auto* owner, auto method) { DeadEvent.AddOnce(owner, method); }
  void RemoveDeadEvent(auto* owner, auto method) { DeadEvent.Remove(owner, method); }

  void SetEnableCollider(bool enable);
  void SetBodyCollider(Ref<BoxCollider> collider) { bodyCollider = std::move(collider); }
  Vec2 GetCenterPosition() const;
  Vec2 GetClosestPostion(Vec2 point) const;
  // The unit on the same object.
  const Ref<Character>& GetCharacter();

 private:
  void OnCreate() override;
  void OnDisable() override;

  Rect BodyBounds() const;
  void PlaySound(const std::string& name, float volume);
  void UpdateGauge();
  void ShowHit(bool critical);
  void WriteBack();
  Routine StayInvincible(float seconds);

  Ref<Character> character;
  RoutineHandle invincibleCoroutine;
  bool invincible = false;
  bool alive = false;
};

}  // namespace vosk
