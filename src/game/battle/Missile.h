// A pooled bomb of a skill's plane: it falls onto its shadow, explodes, and may leave a fire behind.
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "game/battle/ItemData.h"

namespace vosk {

class ExplosionDamage;
class FlameProjectile;
class SpriteRenderer;
class UI2DSpriteAnimation;

class Missile : public Component {
 public:
  Ref<SceneObject> missile;  // the falling body
  float fallHeight = 0;
  float fallDuration = 0;
  Ease fallEase = Ease::Default;
  Ref<SpriteRenderer> shadowSprite;
  float shadowInitAlpha = 0;
  float shadowInitScale = 1;
  float shadowTargetScale = 1;

  Ref<UI2DSpriteAnimation> explosionAnimation;
  Ref<Collider> explosionCollider;
  Ref<ExplosionDamage> explosionDamage;
  float explosionDuration = 0.3f;
  std::string explosionEffect;  // its sound
  float shakeStrength = 0;

  Ref<FlameProjectile> fireObj;
  float fireDuration = 0;

  void Init(Vec2 position, int damage);
  // What its blast throws out.
  void SetDropItems(List<ItemData> cargo) { items = std::move(cargo); }
  void End();

 private:
  void OnDisable() override { fall.Kill(); }

  void ShowFall(float share);
  void Explode();
  Routine OpenBlast();
  Routine WatchAnimation();

  List<ItemData> items;
  Tween fall;
};

}  // namespace vosk
