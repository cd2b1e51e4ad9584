// The pools of whatever fighting leaves about, and the object it all goes under. The town's battle and a trip each
// have one, so units, weapons and drops need not know which scene they are in.
#pragma once

#include <string>

#include "game/foundation/ObjectPooler.h"

namespace vosk {

class Effect;
class FieldItem;
class FlameDamageCharacter;
class Projectile;

class Battlefield {
 public:
  // The trip's while there is one, otherwise the town's.
  static Battlefield& Current();

  Ref<SceneObject> battleTransform;
  ObjectPooler<Effect> effectPooler{"Prefabs/Battle/Effect/"};
  ObjectPooler<Projectile> projectilePooler{"Prefabs/Battle/Projectile/"};
  ObjectPooler<FlameDamageCharacter> flamePooler{"Prefabs/Battle/Projectile/Flame/"};
  ObjectPooler<FieldItem> itemPooler{"Prefabs/Battle/Items/"};
  List<Ref<FieldItem>> currentFieldItems;  // handed out and not yet back

  // Plays an effect, which returns to the pool by itself.
  Ref<Effect> PlayEffect(const std::string& name, Vec2 position);
  // The same in two steps, for an effect that must be set up first.
  Ref<Effect> GetEffect(const std::string& name);
  void PlayEffect(Effect& effect, Vec2 position);

  Ref<Projectile> GetProjectile(const std::string& name, Vec2 position);
  // Empty when there is no such drop.
  Ref<FieldItem> GetItem(const std::string& path);
  void PutItem(FieldItem& item);

 protected:
  ~Battlefield() = default;
};

}  // namespace vosk
