/*
 * Checks single units in an empty corner of the scene: stats, damage and death, entrances,
 * walking, chasing and choosing targets. The templates give units that stay put, Place sets an
 * object relative to kField, and Spawn also gives a unit its data and initialises it. Tests then
 * act on the unit's parts and let game time pass, so many expected values are a speed or damage
 * multiplied by time. Waits end a little before or after the expected moment, to leave room for
 * frame steps.
 */
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/town/TownTest.h"
#include "game/units/Character.h"
#include "game/units/CharacterMove.h"
#include "game/units/CharacterPatrol.h"
#include "game/units/RaycastHitCollider.h"

namespace vosk {
namespace {

using Reaction = CharacterPatrol::EnemyReacion;

// Far from everything else in the scene.
constexpr Vec2 kField{-50, 0};

// Unarmed units that do nothing unless told.
constexpr char kTemplates[] = R"(
Test/survivor:
  extends: Prefabs/Units/Survivor
  vars: {name: scout}
  /patrol: {CharacterPatrol: {minPatrolTime: 999}}
Test/zombie:
  extends: Prefabs/Units/Zombie
  vars: {name: zombie_normal}
  Character: {deadCompleteDuration: 1}
  /patrol: {CharacterPatrol: {minPatrolTime: 999, enemyReaction: NONE, chaseDelay: 0.5, chaseSpeedRandom: 0}}
Test/lurker:
  extends: Test/zombie
  Character:
    initAnimation: true
    initTriggerObj: zone
    initSprite: {left: {frames: Graphics/Unit/zombie_normal/rise_*, frame: 6}}
  /zone: {layer: PlayerZone, CircleCollider: {radius: 1, isTrigger: true}, InitTrigger: {hitLayer: PlayerBody, delay: 1}}
Test/leaper:
  layer: zombie
  HPObject: {}
  CharacterFallInit: {sprite: sprite, initFallObj: fall, initFallPos: [0, 5], initFallDuration: 1}
  /sprite: {SpriteRenderer: {}}
  /fall: {}
Test/aura: {layer: ZombieAttack, CircleCollider: {radius: 1, isTrigger: true}, DotDamageCharacter: {damage: 3}}
Test/thorn: {layer: ZombieAttack, CircleCollider: {radius: 1, isTrigger: true}, DamageCharacter: {damage: 7}}
Test/feeler: {BoxCollider: {}, CharacterRaycastHit: {hitCollider: ., hitDistance: 2, hitLayer: Wall, hitNum: 16}}
Test/wall: {layer: Wall, BoxCollider: {size: [1, 20]}}
Test/lookout:
  extends: Test/survivor
  /patrol: {CharacterPatrol: {autoCollider: false, recognizeCollider: .}, RaycastHitCollider: {}}
)";

class UnitTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    Content::Get().AddTemplates(kTemplates, "units.yaml");
  }
  // The distances and times in the movement tests rest on these values: sight reaches 3, walking
  // covers 1 a second and chasing 2.
  static std::shared_ptr<CharacterModelData> Model(int hp = 100) {
    return std::make_shared<CharacterModelData>(
        CharacterModelData{.hp = hp, .recognizeRange = 3, .speed = 1, .chaseSpeed = 2});
  }
  static SceneObject& Place(const std::string& name, Vec2 at) {
    SceneObject& object = *Instantiate("Test/" + name);
    object.SetPosition(kField + at);
    return object;
  }
  // The id and data are set before Init, which starts the unit's life from them. The counter gives
  // each unit of a test its own id. Without data the unit has 100 hit points at level 1. The scene
  // owns the unit, so the reference lasts as long as the object does.
  Character& Spawn(const std::string& name, Vec2 at = {}, std::shared_ptr<CharacterData> data = nullptr) {
    Character& unit = *Place(name, at).GetComponent<Character>();
    unit.SetID(std::to_string(++spawned));
    unit.SetCharacterData(data ? data : std::make_shared<CharacterData>(Model(), 1));
    unit.Init();
    return unit;
  }
  // The saved hit points are separate from the maximum, so a unit can start out wounded or dead.
  static std::shared_ptr<CharacterData> Survivor(int hp, int currentHp) {
    const auto saved = std::make_shared<CharacterCurrentData>();
    saved->currentHp = currentHp;
    return std::make_shared<CharacterData>(Model(hp), saved);
  }
  static Vec2 Where(const Character& unit) { return unit.Position() - kField; }

  int spawned = 0;
};

TEST_F(UnitTest, StatsGrowByATenthALevelWithHalvesToEvenAndThenByTheItemsUsed) {
  // The growth is rounded, not the sum: 25 at level 2 grows by 2.5, which goes to the even 2 and
  // gives 27, while 35 grows by 3.5, which goes to 4 and gives 39. Level 0 counts as no growth,
  // not as a loss.
  for (const auto& [base, level, stat] : {std::array{25, 2, 27}, {35, 2, 39}, {5, 2, 5}, {10, 6, 15}, {10, 0, 10}}) {
    EXPECT_EQ(CharacterData(Model(base), level).statData.hp, stat) << base << " at " << level;
  }

  using enum CharacterItemType;
  const auto saved = std::make_shared<CharacterCurrentData>();
  saved->level = 3;
  // Level 3 adds two tenths, then the items of both levels are added: attack 10 + 2 + 2 = 14, hit
  // points 100 + 20 + 3 = 123, critical 5 + 1 + 1 = 7.
  saved->levelItems = {{{ATK, 2}, {HP, 0}, {CRI, 1}}, {{ATK, 0}, {HP, 3}, {CRI, 0}}};
  const CharacterData data(std::make_shared<CharacterModelData>(CharacterModelData{.hp = 100, .damage = 10, .cri = 5}),
                           saved);
  EXPECT_EQ(std::tuple(data.statData.atk, data.statData.hp, data.statData.cri), std::tuple(14, 123, 7));
}

TEST_F(UnitTest, AUnitStandsWithExactlyItsSavedHitPoints) {
  Character& unit = Spawn("survivor");
  // A maximum of 147 gives shares that binary fractions cannot hold exactly, so a conversion that
  // cuts off instead of rounding would lose a point somewhere on the way.
  for (int hp = 1; hp <= 147; ++hp) {
    unit.SetCharacterData(Survivor(147, hp));
    unit.Init();
    ASSERT_EQ(unit.GetHPObj()->currentHP, hp);
  }
}

TEST_F(UnitTest, MultipliedHitPointsNeverReachTheSave) {
  // Switched on before the unit spawns, because its hit points are set up then.
  Rules().ToggleCheat(Cheat::Type::HP_BUFF);
  const auto data = Survivor(100, 40);
  HPObject& hp = *Spawn("survivor", {}, data).GetHPObj();
  hp.Damage(10);
  // The unit stood at 5000, fifty times its maximum. The record receives 100, its plain maximum,
  // and not the multiplied number.
  EXPECT_EQ(hp.currentHP, 4990);
  EXPECT_EQ(data->currentData->currentHp, 100);
}

TEST_F(UnitTest, AUnitDiesOnceAndItsCorpseIsReportedOnce) {
  Character& zombie = Spawn("zombie");
  int deaths = 0, removals = 0;
  zombie.SetDeadEvent(&zombie, [&](Character&) { ++deaths; });
  zombie.SetDeadCompleteEvent(&zombie, [&](Character&) { ++removals; });
  for (int life = 1; life <= 2; ++life) {
    zombie.GetHPObj()->Damage(130);
    // The second blow hits a corpse: it must neither count as another death nor push the hit
    // points below 0.
    zombie.GetHPObj()->Damage(130);
    EXPECT_EQ(zombie.GetHPObj()->currentHP, 0);
    game->Wait(1.1);
    EXPECT_FALSE(zombie.IsActive());
    // The death handler stays for the next life, so its count follows the lives. The removal
    // handler is used up by the first corpse, so its count stays at 1.
    EXPECT_EQ(std::pair(deaths, removals), std::pair(life, 1));
    zombie.Init();
  }
}

TEST_F(UnitTest, FireScorchesAndBurnsButTheNextLifeStartsClean) {
  Character& zombie = Spawn("zombie");
  zombie.GetHPObj()->Damage(10, DamageType::FIRE, false);
  const Color scorched = zombie.GetSprite()->color;
  EXPECT_LT(scorched.b, 1);
  // Together with the first hit this makes 100, so the fire kills and the burning pictures take
  // over.
  zombie.GetHPObj()->Damage(90, DamageType::FIRE, false);
  EXPECT_EQ(zombie.GetSprite()->sprite->name, "burn_00");

  zombie.Init();
  EXPECT_EQ(zombie.GetSprite()->color, Color{});
  zombie.GetHPObj()->Damage(10, DamageType::FIRE, false);
  // The same hit gives the same tint as in the first life, so no scorching was carried over or
  // added up.
  EXPECT_EQ(zombie.GetSprite()->color, scorched);
}

TEST_F(UnitTest, AFullHealRevivesAndShieldsForThreeSeconds) {
  const auto data = Survivor(100, 20);
  Character& unit = Spawn("survivor", {}, data);
  unit.GetHPObj()->Damage(30);
  EXPECT_EQ(data->currentData->currentHp, 0);
  unit.GetHPObj()->ChargeFull();
  EXPECT_TRUE(unit.Alive());
  // The waits add up: at 2.9 seconds the shield still swallows the blow, and at 3.1 it is gone and
  // 30 points are lost.
  for (const auto& [wait, hp] : {std::pair{2.9, 100}, {0.2, 70}}) {
    game->Wait(wait);
    unit.GetHPObj()->Damage(30);
    EXPECT_EQ(data->currentData->currentHp, hp);
  }
}

TEST_F(UnitTest, UnitsThatRiseOrFallInAreNotAliveUntilTheyHave) {
  Character& lurker = Spawn("lurker");
  Character& leaper = Spawn("leaper", {0, 9});
  game->Wait(0.9);
  EXPECT_FALSE(leaper.Alive());
  game->Wait(3);
  EXPECT_TRUE(leaper.Alive());
  // The lurker is not on a timer. Nobody has entered its zone yet, so it is still waiting after
  // almost four seconds.
  EXPECT_FALSE(lurker.Alive());

  Spawn("survivor", {0.5f, 0});
  // The zone's delay of 1 second is over by now, but the rise that follows it is not. Until it
  // ends the body collider stays off, so the lurker cannot be hit.
  game->Wait(1.8);
  EXPECT_FALSE(lurker.Alive());
  EXPECT_FALSE(lurker.GetHPObj()->bodyCollider->Enabled());
  game->Wait(0.6);
  EXPECT_TRUE(lurker.Alive());
}

TEST_F(UnitTest, AnAuraHurtsAtOnceAndEachSecondUntilLeft) {
  Place("aura", {});
  Character& unit = Spawn("survivor");
  game->Wait(2.5);
  // Hits of 3 fall at 0, 1 and 2 seconds, so 9 points are gone. Coming back later hurts at once,
  // which gives 88.
  EXPECT_EQ(unit.GetHPObj()->currentHP, 91);
  unit.SetPosition(kField + Vec2{5, 0});
  game->Wait(3);
  EXPECT_EQ(unit.GetHPObj()->currentHP, 91);
  unit.SetPosition(kField);
  game->Wait(0.1);
  EXPECT_EQ(unit.GetHPObj()->currentHP, 88);
}

TEST_F(UnitTest, AnAuraThatItsFirstHitUsesUpHurtsNoMore) {
  SceneObject& aura = Place("aura", {});
  Character& unit = Spawn("survivor");
  // The collider is switched off from inside the hit it has just dealt, so the aura must cope with
  // losing its contact while it is still handling it.
  unit.GetHPObj()->damageEvent.Add(&unit, [&](float) { aura.GetComponent<CircleCollider>()->SetEnabled(false); });
  game->Wait(2.5);
  EXPECT_EQ(unit.GetHPObj()->currentHP, 97);
}

TEST_F(UnitTest, ContactDamageAndARingOfRaysActOnceForEachContact) {
  Place("thorn", {});
  Character& unit = Spawn("survivor");
  // The near face lies at 1.5 - 0.5 = 1, within the rays' reach of 2. Several of the 16 rays can
  // strike this one wall, yet it must be reported as entered once.
  SceneObject& wall = Place("wall", {1.5f, 0});
  CharacterRaycastHit& feeler = *Place("feeler", {}).GetComponent<CharacterRaycastHit>();
  std::string heard;
  feeler.enterEvent.Add(&feeler, [&](Collider&) { heard += "in "; });
  feeler.exitEvent.Add(&feeler, [&](Collider&) { heard += "out"; });
  game->Wait(1.5);
  // A wall that is switched off counts as left, although nothing has moved.
  wall.SetActive(false);
  game->Wait(0.1);
  EXPECT_EQ(unit.GetHPObj()->currentHP, 93);
  EXPECT_EQ(heard, "in out");
}

TEST_F(UnitTest, WalkingTakesDistanceOverSpeedAndTurnsTheUnit) {
  const struct {
    const char* unit;
    Vec2 way;
    float ground;
    // Survivors have a front and a back. Zombies have just two sides, so walking straight up shows
    // the left one and straight down the right one.
    FaceDirection facing;
  } cases[] = {{"survivor", {0, 2}, 1, FaceDirection::BACK},
               {"survivor", {0, -2}, 0.5f, FaceDirection::FORWARD},
               {"zombie", {0, 2}, 1, FaceDirection::LEFT},
               {"zombie", {0, -2}, 1, FaceDirection::RIGHT}};
  for (const auto& test : cases) {
    Character& unit = Spawn(test.unit);
    unit.Move()->speedResistance = test.ground;
    unit.Move()->Moving(kField + test.way);
    // Two units at speed 1 take 2 seconds, or 4 on ground that halves the speed. The checks fall a
    // tenth of a second before and after, scaled alike, and the unit must stop exactly on its
    // goal.
    game->Wait(1.9 / test.ground);
    EXPECT_EQ(unit.GetState(), Character::State::MOVING);
    game->Wait(0.2 / test.ground);
    EXPECT_EQ(unit.GetState(), Character::State::IDLE);
    EXPECT_EQ(Where(unit), test.way);
    EXPECT_EQ(unit.direction, test.facing);
  }
}

TEST_F(UnitTest, AWallTurnsAWalkAndTheJoystickIntoASlideButNotAKnockBack) {
  Place("wall", {1.5f, 0});
  Character& unit = Spawn("survivor");
  unit.Move()->Moving(kField + Vec2{3, 3});
  // Touching the wall at 0.85 takes 1.2 seconds on the diagonal, and the remaining 2.15 upwards
  // take as many seconds at full speed. That makes 3.35, so the slide must not be slowed to the
  // upward share of the diagonal.
  game->Wait(3.5);
  EXPECT_NEAR(Where(unit).x, 0.85, 0.1);
  EXPECT_FLOAT_EQ(Where(unit).y, 3);

  // No frame runs in this loop, so each call moves the unit by itself. Sixty steps of a sixtieth
  // at speed 1 bring it down by 1, again at full speed along the wall.
  for (int frame = 0; frame < 60; ++frame) unit.Move()->SetSpeed({1, -1});
  EXPECT_NEAR(Where(unit).x, 0.85, 0.1);
  EXPECT_NEAR(Where(unit).y, 2, 0.01);

  // A push of 4 a second for half a second covers 2, from 0.85 to 2.85, straight through the wall.
  unit.Move()->Force({4, 0}, 0.5f);
  game->Wait(1);
  EXPECT_NEAR(Where(unit).x, 2.85, 0.2);
}

TEST_F(UnitTest, AChaserPausesHurriesAndCalmsDownWhenItsPreyIsDead) {
  Character& zombie = Spawn("zombie");
  zombie.Patrol()->enemyReaction = Reaction::CHASE;
  Character& prey = Spawn("survivor", {2.9f, 0});
  // Another zombie in sight must not become a target, so the count below stays at 1.
  Spawn("zombie", {0, 1});
  game->Wait(0.4);
  EXPECT_EQ(zombie.Patrol()->targetList.Count(), 1);
  EXPECT_EQ(Where(zombie), Vec2{});
  game->Wait(0.65);
  // After the pause of 0.5 seconds about 0.55 are left, which at the chasing speed of 2 gives
  // roughly 1.1.
  EXPECT_NEAR(Where(zombie).x, 1, 0.15);

  prey.GetHPObj()->Damage(100);
  game->Frames(2);
  EXPECT_FALSE(zombie.Move()->IsMoving());
  EXPECT_EQ(zombie.Move()->MovingSpeed(), 1);
}

TEST_F(UnitTest, AShyUnitBacksOffUnlessItIsSurrounded) {
  Character& zombie = Spawn("zombie");
  zombie.Patrol()->enemyReaction = Reaction::ATTACK;
  zombie.Patrol()->enemyDistance = 2;
  Spawn("survivor", {1, 0});
  Character& behind = Spawn("survivor", {-1.5f, 0});
  game->Wait(2);
  // Both survivors are nearer than the wanted distance of 2, one on each side, so a step away from
  // one would lead towards the other.
  EXPECT_EQ(Where(zombie), Vec2{});

  behind.SetActive(false);
  game->Wait(2);
  // With its back free the zombie retreats until it is 2 away from the survivor at 1.
  EXPECT_NEAR(Where(zombie).x, -1, 0.1);
}

TEST_F(UnitTest, ASightOfRaysEndsAtWalls) {
  // Set before the lookout spawns, so that its rays stop at walls from the start.
  Rules().exploreHitLayerMask = Layers::Get().Mask("Wall");
  Place("wall", {1.2f, 0});
  Character& lookout = Spawn("lookout");
  Spawn("zombie", {2.2f, 0});
  Character& inSight = Spawn("zombie", {-2.5f, 0});
  game->Wait(0.1);
  // Both zombies are within the range of 3. The nearer one at 2.2 stands behind the wall, so the
  // one at 2.5 is the sole target.
  EXPECT_EQ(lookout.Patrol()->targetList.Count(), 1);
  EXPECT_EQ(Util::GetClosestTransform(kField, lookout.Patrol()->targetList), inSight.GetHPObj());
}

TEST_F(UnitTest, TargetsAreChosenByDistanceAndUrgency) {
  TargetList list;
  const auto add = [&](Side side, float x) {
    HPObject& hp = *Spawn("zombie", {x, 0}).GetHPObj();
    hp.side = side;
    list.Add(hp);
    return Ref(&hp);
  };
  // The order matters: wall and twin are equally far from the centre, and the one added first wins
  // the tie.
  const auto wall = add(Side::OBSTACLE, 1), twin = add(Side::OBSTACLE, -1), far = add(Side::PLAYER, 5);
  add(Side::ZOMBIE, 100);
  EXPECT_FALSE(list.Add(*wall));

  EXPECT_EQ(Util::GetClosestTransform(kField, list), wall);
  // Urgency goes before distance: the player's unit at 5 is chosen over obstacles at 1.
  EXPECT_EQ(Util::GetPriorityClosestTransform(kField, list), far);
  // Asking for more than there are gives a shorter list, nearest first. The zombie at 100 is too
  // far away to be included.
  EXPECT_EQ(Util::GetClosestTransform(9, kField, list), (List<Ref<HPObject>>{wall, twin, far}));
  EXPECT_EQ(Util::GetClosestTransform(2, kField + Vec2{4, 0}, list), (List<Ref<HPObject>>{far, wall}));
  EXPECT_EQ(Util::GetClosestKey(kField, {{7, far}, {8, twin}, {9, wall}}), 8);
  // The entry at the very position asked from is skipped, so the wall does not find itself. The
  // twin is 2 away and the far one 4. With nothing but itself in the list there is no answer.
  EXPECT_EQ(Util::GetClosestIndex(wall->Position(), {far, wall, twin}), 2);
  EXPECT_EQ(Util::GetClosestIndex(wall->Position(), {wall}), std::nullopt);

  far->Damage(100);
  list.RemoveDead();
  EXPECT_EQ(Util::GetPriorityClosestTransform(kField, list), nullptr)
      << "the zombie is out of reach, and obstacles are not tried";
}

}  // namespace
}  // namespace vosk
