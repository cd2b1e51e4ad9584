// A place on the map that yields what it holds once the leader has searched it. Meanwhile the leader cannot attack.
#pragma once

#include "game/explore/ExploreDrop.h"
#include "game/explore/LeaderZone.h"

namespace vosk {

class Character;
class Indicator;
class SpriteRenderer;
struct Sprite;

class ExploreCheckPoint : public LeaderZone {
 public:
  using Type = CheckPointType;
  using Data = CheckPointData;

  Ref<SceneObject> boxObj;
  Ref<SceneObject> openBoxObj;
  Ref<SceneObject> cageObj;  // in place of the box, around a survivor
  Ref<SceneObject> openCageObj;

  void SetData(Data newData);
  const Data& GetData() const { return data; }
  // Whether the trip needs it opened.
  bool HoldsReward() const { return ExploreDrop::GetRewardItemData(data).type != RewardType::NONE; }

 private:
  void OnStart() override;
  void OnLeaderEnter(Collider& leader) override;
  void OnLeaderExit() override;
  void Complete() override;

  void PlaceSurvivor();
  void FreeSurvivor();
  void SpringTrap() const;
  const Sprite* PictureOf(const RewardItemData& reward) const;
  void ReleaseWeapon();

  Data data;
  Ref<Character> targetCharacter;
  Ref<Character> colliderCharacter;
  Ref<Indicator> indicator;
};

// The picture of a find, which rises from its check point.
class ExploreFieldItem : public Component {
 public:
  Ref<SpriteRenderer> itemSprite;

  void SetSprite(const Sprite* sprite);
  void EffectComplete() { SetActive(false); }
};

}  // namespace vosk
