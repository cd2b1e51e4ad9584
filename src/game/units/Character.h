// The root of every unit: survivors, zombies, workers, pigs, mechanic items and the barricade. It binds the unit's
// record to its parts (hit points, movement, patrol, weapon), any of which may be missing, and owns its life: every
// activation resets it, it comes alive at once or after a spawn animation, and it dies once.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "game/units/CharacterData.h"
#include "game/units/CharacterSprite.h"
#include "game/units/HPObject.h"

namespace vosk {

class Camera;
class Character;
class CharacterMove;
class CharacterPatrol;
class Collider;
class DotDamageCharacter;
class DragItemEventListener;
class SpriteRenderer;
class UI2DSpriteAnimation;
class Weapon;
struct WeaponData;

using CharacterDeadCompleteEvent = Event<Character&>;

class Character : public Component {
 public:
  enum class State { IDLE, MOVING, ATTACK, DIE, BURN };
  using ItemType = CharacterItemType;
  using FaceDirection = vosk::FaceDirection;
  using ModelData = CharacterModelData;
  using CurrentData = CharacterCurrentData;
  using StatData = CharacterStatData;
  using ItemData = CharacterItemData;
  using Data = CharacterData;
  using DirectionSprite = vosk::DirectionSprite;

  Ref<SpriteRenderer> sprite;
  DirectionSprite idleSprite;
  DirectionSprite movingSprite;
  DirectionSprite attackSprite;
  DirectionSprite dieSprite;
  DirectionSprite burnSprite;
  bool hasBurnSprite = false;
  Color burnColor;

  bool initAnimation = false;
  DirectionSprite initSprite;
  DirectionSprite initIdleSprite;  // the pose in which it waits for `initTriggerObj`
  Ref<SceneObject> initTriggerObj;
  std::string initEffect;

  Ref<DotDamageCharacter> dotDamage;
  Ref<SceneObject> hpGaugeObj;
  float deadCompleteDuration = 0;  // how long the corpse lies; for good at 0
  std::string revivalPrefabPath;   // the zombie kind that rises from it

  FaceDirection direction = FaceDirection::FORWARD;
  bool isBattle = false;  // it stands on the defence grid
  bool isNightMode = false;
  Ref<SceneObject> lightObj;
  CharacterDeadCompleteEvent deadEvent;
  CharacterDeadCompleteEvent deadCompleteEvent;

  // The parts
  const Ref<HPObject>& GetHPObj() { return Parts().hpObject; }
  const Ref<CharacterMove>& Move() { return Parts().move; }
  const Ref<CharacterPatrol>& Patrol() { return Parts().patrol; }
  const Ref<Weapon>& CurrentWeapon() { return Parts().currentWeapon; }
  const Ref<SpriteRenderer>& GetSprite() const { return sprite; }
  std::string ID();
  void SetID(std::string id);
  Side GetSide();
  void SetSide(Side side);

  // The record
  void SetCharacterData(std::shared_ptr<Data> newData);
  const std::shared_ptr<Data>& GetData() const { return data; }
  void SetObstacleData(std::shared_ptr<ObstacleCurrentData> item) { obstacleData = std::move(item); }
  const std::shared_ptr<ObstacleCurrentData>& GetObstacleData() const { return obstacleData; }
  // Each entry is a field item that may drop at death.
  void SetDropItems(List<std::string> items) { dropItems = std::move(items); }

  // Life and death
  bool Alive() const { return alive; }
  // Resets and activates the unit.
  virtual void Init();
  // Wakes a unit that waits for its trigger zone.
  virtual void InitTrigger(float delay);
  void GameStart();
  virtual void Dead(DamageType type);
  virtual void DeadComplete();
  // Ends its life without an event, an animation or drops.
  void DeActive();
  void Invincible();
  void SetDeadEvent(auto* owner, auto listener) { deadEvent.Add(owner, std::move(listener)); }
  void SetDeadEvent(std::nullptr_t) { deadEvent.Clear(); }
  // Only the latest listener hears of the corpse's removal, and only once.
  void SetDeadCompleteEvent(auto* owner, auto listener) {
    deadCompleteEvent.Clear();
    deadCompleteEvent.Add(owner, std::move(listener));
  }

  // The look
  State GetState() const { return state; }
  void SetState(State newState);
  // Also turns the unit from `from` towards `target`.
  void SetState(State newState, Vec2 from, Vec2 target);
  // Gives back the set that it replaces; an empty one for `BURN`, which stays as it is.
  DirectionSprite ChangeSprite(State of, DirectionSprite set);
  void SetAttackSprite(const DirectionSprite& set) { ChangeSprite(State::ATTACK, set); }
  // Ends when the animation that plays has stopped.
  Routine CompleteAnimation();
  // A fixed sort order, or 0 to sort by height.
  void SetDepth(int order);
  void SetBurnColor(float burn);
  void ShowHP(bool show);
  void ItemReady(bool ready);
  void ItemFocus(bool focus);

  // Fighting and patrolling
  void BattleMode(bool on);
  void SetEnableCollider(bool enable);
  void SetPatrolArea(Rect area);
  void SetPatrolTarget(Ref<Collider> target);
  void SetPatrolTransform(Ref<SceneObject> followed);
  void SetPatrolY(float y);

  // Trips
  virtual void SetNightMode(bool nightMode, Ref<SceneObject> light);
  void LightInit();
  void SetExploreLeader(float speed);
  void SetExploreCrew(float speed);
  void ExploreWaitCharacter();

  // Switching weapons
  void SetWeaponData(const List<WeaponData>& weapons);
  void ChangeWeapon();
  std::string GetWeaponName() const;
  std::string GetWeaponState();
  void UpdateGameUI();

 protected:
  void OnEnable() override;

  // The first half of `Init`: afterwards the unit is active, not alive, and touches nothing.
  void Reset();
  // What a unit does once its trigger zone has woken it.
  virtual void Appear();
  void StartSpawnAnimation();
  UI2DSpriteAnimation& Animator();

 private:
  struct FoundParts {
    bool found = false;
    Ref<HPObject> hpObject;
    Ref<CharacterMove> move;
    Ref<CharacterPatrol> patrol;
    Ref<Weapon> currentWeapon;
  };

  void OnFrame() override;

  FoundParts& Parts() {
    if (!parts.found) FindParts();
    return parts;
  }
  void FindParts();
  Routine InitDelay(float delay);
  Routine PlaySpawnAnimation();
  void InitCharacter();
  void FillHitPoints(int cheatFactor);
  Routine RemoveCorpse();
  void DropItems();
  void Revive();
  bool AttackHolds(State wanted);
  DirectionSprite& SpritesOf(State of);
  void Show(const CharacterSprite& animation);
  void ShowCurrentWeaponOnly();
  DragItemEventListener& KitTarget();

  FoundParts parts;
  Ref<UI2DSpriteAnimation> anim;
  Ref<Camera> tripCamera;
  Ref<DragItemEventListener> dragItemListener;
  std::shared_ptr<Data> data;
  std::shared_ptr<ObstacleCurrentData> obstacleData;
  List<std::string> dropItems;
  List<Ref<Weapon>> weaponList;
  int currentWeaponIdx = 0;

  State state = State::IDLE;
  bool alive = false;
  Vec2 lastFrom;
  Vec2 lastTarget;
  const CharacterSprite* preCharacterSprite = nullptr;
  float currentBurnRate = 0;
  RoutineHandle spawnCoroutine;
  RoutineHandle deadCoroutine;
};

// A zombie that comes back from its corpse; `revivalPrefabPath` does all the work.
class CharacterRevival : public Character {};

}  // namespace vosk
