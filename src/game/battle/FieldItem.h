// A pooled drop: it throws its collectible to a spot nearby, and once that is taken or lost it goes back to the pool.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "game/battle/ItemData.h"

namespace vosk {

class BlingSprite;
class EffectTween;
class Image;
class IndicatorObject;

// The collectible. It can be tapped, picked up or pulled by a magnet, and completes once.
class ItemObject : public Component {
 public:
  ItemData itemData;
  float warningTime = 0;  // it blinks from then on; never at 0
  float lifeTime = 0;     // for good at 0
  bool autoGet = false;   // when its time is up it is taken, not lost
  Ref<BlingSprite> bling;
  float magneticSpeed = 0.3f;

  void Init();
  void SetData(ItemData data) { itemData = std::move(data); }
  const ItemData& GetData() const { return itemData; }
  // The action is told whether the item was taken.
  void SetCompleteAction(std::function<void(bool)> action) { completeAction = std::move(action); }
  void Complete(bool getItem);
  void ClickItem() { Complete(true); }

 private:
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;

  Routine Warn();
  Routine Expire();
  Routine BePulled(Ref<SceneObject> magnet);

  std::function<void(bool)> completeAction;
  Ref<IndicatorObject> indicator;
  bool complete = false;
};

class FieldItem : public Component {
 public:
  Ref<ItemObject> item;
  Ref<EffectTween> initEffect;
  Ref<EffectTween> getEffect;  // without one, a coin flies to the HUD
  Rect spawnPosition;          // where the collectible may land, from the drop point

  void Init(Vec2 initPosition);
  void Init(Vec2 initPosition, Vec2 targetPosition);
  void SetData(ItemData data) { item->SetData(std::move(data)); }
  // Finishes it at once, also in mid-throw.
  void Complete(bool isGet);
  // A coin that flies to the HUD by itself when its time is up is put into the record now, and its flight brings
  // nothing more. Anything else is left as it is.
  void CreditAhead();

 private:
  void ShowItem();
  void GetComplete(bool success);
  void PutAway();

  bool creditedAhead = false;
};

// A small icon that is lit while an item is in effect.
class ItemStateIcon : public Component {
 public:
  Ref<Image> frameSprite;
  Ref<SceneObject> enableObj;
  float disableAlpha = 0;

  void On() { Show(true); }
  void Off() { Show(false); }
  void Show(bool on);
};

}  // namespace vosk
