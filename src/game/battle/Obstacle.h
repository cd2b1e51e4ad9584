// The parts that make a unit a mechanic item on the defence line.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/foundation/GameData.h"
#include "game/foundation/PlayerData.h"
#include "game/units/CharacterSprite.h"

namespace vosk {

class BoxCollider;
class HPObject;
class SpriteRenderer;

// The item's look and colliders. What it does to zombies, it does through `attackCollider`, and only while it stands.
class FieldObject : public Component {
 public:
  Ref<SpriteRenderer> sprite;
  DirectionSprite spriteInfo;
  DirectionSprite deadSprite;  // `forward` is the wreck
  FaceDirection direction = FaceDirection::NONE;
  Ref<BoxCollider> bodyCollider;
  Ref<Collider> attackCollider;
  std::shared_ptr<DeployData> data;

  const std::string& ID() const;
  void SetID(std::string id);
  void SetData(std::shared_ptr<DeployData> cell);
  void SetDirection(FaceDirection facing);
  // A quarter turn clockwise.
  void Rotate();
  void DestroyFieldObject();
  void SetEnableCollider(bool enable);
  void GameStart();

 private:
  void OnCreate() override;

  HPObject& HitPoints() const;
  void FollowHitPoints(float ratio);
  void SetStanding(bool standing);
};

class Obstacle : public Component {
 public:
  using Type = ObstacleType;
  using ModelData = ObstacleModelData;
  using CurrentData = ObstacleCurrentData;

  Ref<HPObject> hpObject;
  Ref<FieldObject> fieldObj;

  virtual void Init(float hpPercent);
  void Dead();
};

// An item that zombies walk over.
class SurfaceObstacle : public Obstacle {};

}  // namespace vosk
