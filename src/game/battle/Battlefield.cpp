/*
 * Hands out effects, projectiles and drops from pools, placed under battleTransform, and takes
 * back effects and drops. An effect returns through the callback given to its Init, while a drop
 * must be handed to PutItem, which also takes it off currentFieldItems.
 */
#include "game/battle/Battlefield.h"

#include "engine/content/Node.h"
#include "game/battle/BattleManager.h"
#include "game/battle/FieldItem.h"
#include "game/battle/Projectile.h"
#include "game/explore/ExploreManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/Effect.h"

namespace vosk {

Battlefield& Battlefield::Current() {
  // The trip is asked first: pausing one makes a bare battle manager, for its speed controls.
  if (ExploreManager::HasInstance()) return ExploreManager::Instance();
  return BattleManager::Instance();
}

Ref<Effect> Battlefield::PlayEffect(const std::string& name, Vec2 position) {
  Ref<Effect> effect = GetEffect(name);
  PlayEffect(*effect, position);
  return effect;
}

Ref<Effect> Battlefield::GetEffect(const std::string& name) { return effectPooler.Get(name, battleTransform); }

void Battlefield::PlayEffect(Effect& effect, Vec2 position) {
  // The callback keeps a reference to the effect, which must outlive its run. After that the pool
  // may hand it out again, so a caller should not hold on to it.
  effect.Init(position, position, [this, &effect] {
    effect.SetActive(false);
    effectPooler.Put(&effect);
  });
}

Ref<Projectile> Battlefield::GetProjectile(const std::string& name, Vec2 position) {
  return projectilePooler.Get(name, battleTransform, {1, 1}, position);
}

Ref<FieldItem> Battlefield::GetItem(const std::string& path) {
  try {
    // Get throws before anything is added, so a missing drop leaves no empty entry in the list.
    return currentFieldItems.emplace_back(itemPooler.Get(path, battleTransform));
  } catch (const ContentError& error) {
    Util::Debug("GetItem Exception ", path, "//e : ", error.what());
    return nullptr;
  }
}

void Battlefield::PutItem(FieldItem& item) {
  currentFieldItems.Remove(&item);
  itemPooler.Put(&item);
}

}  // namespace vosk
