// What stands in the party's way on a map: gates, obstacles, kill zones and low walls.
#pragma once

#include "game/explore/LeaderZone.h"

namespace vosk {

class BoxCollider;
class SpriteRenderer;

// A gate: it is gone `getDuration` after the leader first comes near, even if he walks away.
class ExploreInteractiveItem : public LeaderZone {
 public:
  float getDuration = 0;

  // The countdown of a survivor who works on it.
  Routine CheckInteracting();
  void CompleteActing() const;

 private:
  void OnLeaderEnter(Collider&) override { Stay(getDuration, false); }
  void OnLeaderExit() override {}
  void Complete() override { SetActive(false); }
};

// Makes a survivor work on the first gate that they touch, during which they cannot attack.
class CharacterInteractive : public Component {
 private:
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

  void CheckActing();
  Routine Act(Ref<ExploreInteractiveItem> item);
  void LockWeapon(bool lock) const;

  List<Ref<ExploreInteractiveItem>> currentInteractives;  // in order of contact
  RoutineHandle acting;
};

// Is gone once the leader has stood by it for `getDuration`.
class ExploreObstacleObject : public LeaderZone {
 public:
  float getDuration = 0;

 private:
  void OnLeaderEnter(Collider&) override { Stay(getDuration, true); }
  void Complete() override { SetActive(false); }
};

// Kills whoever enters, friend or foe.
class KillCharacter : public Component {
 private:
  void OnTriggerEnter(Collider& other) override;
};

// Keeps a box, standing on the pivot, as large as the sprite is drawn.
class MapWallObject : public Component {
 public:
  Ref<SpriteRenderer> spriteRenderer;
  Ref<BoxCollider> boxCollider;
  float colliderHeight = 0;  // above the drawn top

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace vosk
