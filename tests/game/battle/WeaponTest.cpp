/*
 * Sets single fighters, turrets and traps against targets at measured distances and compares the
 * loss with the numbers in the game's data. The weapon tests run in a quiet wave that is staged
 * once, so those with several cases clear the field between them. The tests of field items place
 * one item on a fixed slot through Stage, and those that try several models take it away again
 * through Unstage. Loss is read from the target's health, so an extra attacker or a target left
 * from an earlier case would spoil the sums.
 */
#include "game/battle/Weapon.h"

#include "BattleFixture.h"
#include "engine/content/Content.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/ExplosionObject.h"
#include "game/battle/FlameDamageCharacter.h"
#include "game/battle/HitEffect.h"
#include "game/battle/Obstacle.h"
#include "game/battle/Projectile.h"
#include "game/battle/Turret.h"
#include "game/presentation/Indicator.h"
#include "game/units/CharacterMove.h"
#include "game/units/CharacterPatrol.h"

namespace vosk {
namespace {

// Fighters and targets are placed relative to this point, so the offsets in the tests read as
// distances.
constexpr Vec2 kPost{12, 0};

class WeaponTest : public BattleFixture {
 protected:
  void SetUp() override { StageQuietWave(); }

  // The assertion leaves only this helper when no hit comes within three seconds; the test itself
  // goes on to its next line.
  void AwaitHit(Character& target) {
    ASSERT_TRUE(game->WaitUntil([&] { return Lost(target) > 0; }, 3));
  }
  // The order matters: the fighter is switched off first, then shots under way get time to land
  // and return, and only then are the targets removed.
  void Clear(Character& fighter) {
    fighter.SetActive(false);
    game->Wait(1.5);
    Zombies().Init();
  }
};

TEST_F(WeaponTest, EverySurvivorsFirstHitDealsItsDamageAndThriceThatWhenCritical) {
  // The last two fields are the hits that land together in the first attack and the factor for a
  // critical one. With an attack of 10, survivor 107 with its 4 hits would take 40, or 120 when
  // critical; 110 deals the same either way.
  struct Case {
    int id;
    float distance;
    int hits = 1;
    int criticalFactor = 3;
  };
  const Case cases[] = {{101, 3},       {102, 2.5f}, {103, 0.6f}, {104, 0.6f},    {105, 3},    {106, 2},
                        {107, 0.8f, 4}, {108, 3},    {109, 1.5f}, {110, 3, 1, 1}, {111, 0.6f}, {112, 3}};
  for (const auto& [id, distance, hits, criticalFactor] : cases) {
    // At 0 and 100 percent chance plays no part, so a single hit is enough to compare exactly.
    for (const int cri : {0, 100}) {
      SCOPED_TRACE(testing::Message() << id << " at " << cri << "%");
      const Ref<Character> fighter = Fighter(id, kPost, cri);
      const Ref<Character> target = Dummy(kPost + Vec2{distance, 0});
      AwaitHit(*target);
      EXPECT_EQ(Lost(*target), fighter->GetData()->statData.atk * hits * (cri ? criticalFactor : 1));
      Clear(*fighter);
    }
  }
  EXPECT_TRUE(FindComponents<Projectile>().empty()) << "every shot is back in its pool";
  EXPECT_TRUE(FindComponents<HitEffect>().empty());
}

TEST_F(WeaponTest, ABlowHitsOnlyItsNumberOfTheNearest) {
  Fighter(104, kPost);
  List<Ref<Character>> targets;
  // Deliberately out of order, so that going by the order of arrival would give another result.
  // The three nearest are those at 0.3, 0.4 and 0.5, which are the entries 1, 3 and 4.
  for (const float x : {0.7f, 0.3f, 0.6f, 0.4f, 0.5f}) targets.push_back(Dummy(kPost + Vec2{x, 0}));
  AwaitHit(*targets[1]);
  List<bool> hit;
  for (const Ref<Character>& target : targets) hit.push_back(Lost(*target) > 0);
  EXPECT_EQ(hit, (List<bool>{false, true, false, true, true}));
}

TEST_F(WeaponTest, AnEmptyGunReloadsUnderItsMarker) {
  const Ref<Weapon> gun = Fighter(102, kPost)->CurrentWeapon();
  Dummy(kPost + Vec2{1, 0});
  ASSERT_TRUE(game->WaitUntil([&] { return gun->GetAmmoState() == "0/6"; }));
  // Stops 0.2 seconds before the reload ends; the next wait goes 0.2 beyond it. By then the
  // magazine has been filled to 6 and one shot has already gone at the dummy, hence 5.
  game->Wait(gun->attackData.reloadingDuration - 0.2);
  EXPECT_EQ(gun->currentAmmo, 0);
  EXPECT_TRUE(FindComponent<TimeIndicator>());
  game->Wait(0.4);
  EXPECT_EQ(gun->GetAmmoState(), "5/6");
  EXPECT_FALSE(FindComponent<TimeIndicator>());
}

TEST_F(WeaponTest, ALockedWeaponWaitsAndNoneFiresOutsideAWave) {
  const Ref<Weapon> gun = Fighter(101, kPost)->CurrentWeapon();
  gun->SetIsLock(true);
  const Ref<Character> target = Dummy(kPost + Vec2{1, 0});
  game->Wait(1);
  EXPECT_EQ(Lost(*target), 0);
  gun->SetIsLock(false);
  AwaitHit(*target);

  Battle().FailWave(false);
  const int lost = Lost(*target);
  game->Wait(3);
  EXPECT_EQ(Lost(*target), lost);
}

TEST_F(WeaponTest, TheBatKnocksBack) {
  Fighter(103, kPost);
  const Ref<Character> target = Dummy(kPost + Vec2{0.6f, 0});
  target->Move()->Init();
  AwaitHit(*target);
  game->Wait(0.3);
  // The target started 0.6 from the post, so the blow has pushed it about 0.36 further.
  EXPECT_NEAR(target->Position().x, kPost.x + 0.96f, 0.08f);
}

TEST_F(WeaponTest, SpecialAttacksResumeAfterTheirTargetHasLeft) {
  const Ref<Character> victim = Fighter(101, kPost);
  victim->CurrentWeapon()->Active(false);
  victim->GetHPObj()->SetHP(kDummyHp, 1);
  // Gives the attacker 0.1 seconds to begin, takes the victim three units up the road for the
  // given time, then brings it back and leaves 0.7 seconds for the attack to resume.
  const auto stepAwayAndBack = [&](double away) {
    game->Wait(0.1);
    victim->SetPosition({12, 3});
    game->Wait(away);
    victim->SetPosition(kPost);
    game->Wait(0.7);
  };

  Spawn("zombie_H", kPost + Vec2{1, 0})->Patrol()->StopPatrol();
  stepAwayAndBack(1);
  // The summoner itself and two it has called.
  EXPECT_EQ(Zombies().currentZombies.Count(), 3);
  Zombies().Init();

  // Makes a zombie for this test alone: the normal one with its weapon replaced by a
  // damage-over-time attack. It has to be registered before the pool is asked for it by name.
  Content::Get().AddTemplates(R"(
Prefabs/Battle/Zombies/leech:
  extends: Prefabs/Battle/Zombies/zombie_normal
  /weapon: {Weapon: remove, DotDamageAttack: {attackData: {atkNum: 1}}}
)",
                              "test.yaml");
  const Ref<Character> leech = Zombies().zombiePooler.Get("leech", Battle().battleTransform, {1, 1}, kPost);
  leech->SetCharacterData(Rules().GetZombieData(201, 1));
  leech->Init();
  leech->Patrol()->StopPatrol();
  stepAwayAndBack(2);
  // An exact sum, so it also shows that the summoner before it did the victim no harm.
  EXPECT_EQ(Lost(*victim), 2 * leech->GetData()->statData.atk);
  leech->SetActive(false);

  // Its first attempt finds no wave running.
  victim->GetHPObj()->SetHP(1.f);
  Battle().isStartGame = false;
  const Ref<Character> bomber = Spawn("zombie_explode", kPost + Vec2{0.3f, 0});
  bomber->Patrol()->StopPatrol();
  game->Wait(0.1);
  Battle().isStartGame = true;
  stepAwayAndBack(0.1);
  EXPECT_FALSE(bomber->Alive());
  // The attack is a whole number and is multiplied before it is halved: 25 gives 75 / 2 = 37.
  EXPECT_EQ(Lost(*victim), bomber->GetData()->statData.atk * 3 / 2);
}

TEST_F(WeaponTest, ABlastFadesTowardsItsRim) {
  struct Case {
    float full;
    float edge;  // of the victim, from the centre
    int dealt;
  };
  const Ref<ExplosionObject> blast =
      Battle().GetProjectile("dynamite", {12, 0.2f})->GetComponentInChildren<ExplosionObject>(true);
  // The same blast goes off four times, so whatever was to follow its completion is unhooked
  // first.
  blast->completeEvent.Clear();
  blast->Object().Parent()->SetActive(true);
  blast->hitCollider.As<CircleCollider>()->radius = 1.5f;
  // The figures fit a straight fall from 100 at the full distance of 0.5 to 50 at the radius of
  // 1.5: at 0.99 that is 75.5, dealt as 75. In the last case the full distance equals the radius,
  // and nothing is taken off.
  for (const auto& [full, edge, dealt] :
       {Case{0.5f, 0, 100}, {0.5f, 0.99f, 75}, {0.5f, 1.49f, 50}, {1.5f, 1.49f, 100}}) {
    // The additional 0.2 is the half width of the victim, so its near side, not its centre, lies
    // at the given distance.
    const Ref<Character> victim = Dummy({12.2f + edge, 0});
    blast->maxDamageDistance = full;
    blast->Explosion(100);
    game->Wait(0.6);
    EXPECT_EQ(Lost(*victim), dealt) << full << ", " << edge;
    Zombies().Init();
  }
}

TEST_F(WeaponTest, ShotsThatHitNothingGoBackToThePool) {
  const Ref<Projectile> slow = Battle().GetProjectile("bullet", kPost);
  slow->Shoot(kPost, kPost + Vec2{0, 0.5f}, 1, false);
  // The offset is not brought to length 1 first: one of 0.5 flies at half the speed.
  EXPECT_FLOAT_EQ(slow->flyMove.y, slow->speed / 2);

  const Ref<Projectile> dud = Battle().GetProjectile("dynamite", kPost);
  // With no explosion to end its flight, the projectile has to find its own way back.
  dud->explosionObj = nullptr;
  dud->Shoot(*Dummy({14, 2})->GetHPObj(), 1, false);
  game->Wait(1.5);
  EXPECT_FALSE(slow->IsActive());
  EXPECT_FALSE(dud->IsActive());
  // Getting the very same object again proves that it was returned and not merely switched off.
  EXPECT_EQ(Battle().GetProjectile("dynamite", kPost), dud);
}

TEST_F(WeaponTest, ABurnTicksThriceAndIsNotInherited) {
  const auto ignite = [](Character& target) {
    Battle().flamePooler.Get("burn", Battle().battleTransform)->SetData(*target.GetHPObj(), 10);
  };
  const Ref<Character> target = Dummy(kPost);
  ignite(*target);
  game->Wait(3);
  EXPECT_EQ(Lost(*target), 30);

  // The second burn is still fresh when its target goes back to the pool. The next dummy must be
  // the same object, or a loss of 0 would prove nothing; hence the assertion below.
  ignite(*target);
  Zombies().Init();
  game->Frames(2);
  ASSERT_EQ(Dummy(kPost), target);
  game->Wait(3);
  EXPECT_EQ(Lost(*target), 0);
}

class MechanicTest : public BattleFixture {
 protected:
  void SetUp() override {
    EnterRichTown();
    OpenLine();
  }
  Ref<Character> Stage(int modelId) {
    PlaceNew(modelId, "3_3");
    StartQuietWave();
    return UnitOn("3_3");
  }
  // Undoes Stage: ends the wave, returns to the line and frees the slot, also in the record, so
  // that the next model can be placed on the same spot.
  void Unstage() {
    Battle().FailWave(true);
    Tap("ClickTown");
    game->Wait(1.5);
    ClosePopups();
    OpenLine();
    Tap("3_3");
    Record().obstacleDatas.clear();
  }
};

TEST_F(MechanicTest, ATurretFightsWithItsRowsNumbersAlsoFromThePool) {
  for (const int modelId : {311, 313, 322, 332, 342}) {
    SCOPED_TRACE(modelId);
    const auto row = FindRow(Rules().gameData->obstacleDatas, &ObstacleModelData::id, modelId);
    const Ref<Turret> turret = Stage(modelId)->GetComponentInChildren<Turret>();
    // Checks the row's critical chance and sets it to 0 in one step, so the damage below is the
    // plain one. As the changed turret is put away afterwards, a later one must take its numbers
    // from its row again.
    EXPECT_EQ(std::exchange(turret->attackData.cri, 0), row->cri);
    EXPECT_EQ(turret->attackData.cool, row->attackCool);

    // Starts 0.3 outside the range and then moves 0.5 closer, to 0.2 inside: for a range of 4,
    // from 4.3 to 3.8.
    const Ref<Character> target = Dummy(turret->Position() + Vec2{row->attackRange + 0.3f, -0.2f});
    game->Wait(1);
    EXPECT_EQ(Lost(*target), 0);
    target->SetPosition(target->Position() - Vec2{0.5f, 0});
    ASSERT_TRUE(game->WaitUntil([&] { return Lost(*target) > 0; }, 3));
    EXPECT_EQ(Lost(*target), row->damage);
    Unstage();
  }
}

TEST_F(MechanicTest, ATurretTurnsSkipsALostTargetAndFallsSilentWhenWrecked) {
  const Ref<Character> unit = Stage(311);
  const Ref<Turret> turret = unit->GetComponentInChildren<Turret>();
  // Leaves a gap between turning and firing. The target is gone 0.2 seconds in, and at 0.6, past
  // the delay, there must still be no shot.
  turret->attackData.attackDelay = 0.5f;
  const Ref<Character> target = Dummy(unit->Position() + Vec2{0, 2});
  game->Wait(0.2);
  EXPECT_EQ(turret->fieldObj->direction, FaceDirection::BACK);
  target->SetPosition({20, 0});
  game->Wait(0.4);
  EXPECT_FALSE(FindComponent<Projectile>());

  target->SetPosition(unit->Position() + Vec2{0, -2});
  game->Wait(2);
  EXPECT_EQ(turret->fieldObj->direction, FaceDirection::FORWARD);
  Kill(*unit);
  // Lets shots already in the air arrive before the loss is noted.
  game->Wait(0.5);
  const int lost = Lost(*target);
  game->Wait(3);
  // Without this the silence could pass for a turret that never fired at all.
  EXPECT_GT(lost, 0);
  EXPECT_EQ(Lost(*target), lost);
}

TEST_F(MechanicTest, ATurretRecoilsAndComesToRestUnlessItIsWreckedMeanwhile) {
  const Ref<Character> unit = Stage(322);
  const Ref<SpriteRenderer> picture = unit->GetComponent<FieldObject>()->sprite;
  const auto comesToShow = [&](const char* name) {
    return game->WaitUntil([&] { return picture->sprite->name == name; });
  };
  Dummy(unit->Position() + Vec2{2, 0});
  // Each wait begins where the last one ended, so the pictures must come in this order; the
  // repeated first one shows that the turret fires again after its rest.
  for (const char* name : {"attack_side_00", "attack_side_02", "idle_side_00", "attack_side_00"}) {
    ASSERT_TRUE(comesToShow(name)) << name;
  }
  // Wrecked just as an attack begins: the recoil under way must not put another picture over the
  // wreck.
  Kill(*unit);
  game->Wait(0.4);
  EXPECT_EQ(picture->sprite->name, "wreck");
}

TEST_F(MechanicTest, AnItemTurnsFullCircleIsWreckedAndStandsAgain) {
  const Ref<Character> turret = Stage(311);
  FieldObject& item = *turret->GetComponent<FieldObject>();
  using enum FaceDirection;
  // Each call turns the item by a quarter, and the fourth ends on RIGHT. The left view is the only
  // mirrored one.
  for (const FaceDirection facing : {FORWARD, LEFT, BACK, RIGHT}) {
    item.Rotate();
    EXPECT_EQ(item.sprite->sprite, item.spriteInfo.Facing(facing)->frames.front());
    EXPECT_EQ(item.sprite->flipX, facing == LEFT);
  }

  turret->GetHPObj()->Damage(5);
  item.DestroyFieldObject();
  game->Frames(2);
  EXPECT_EQ(item.sprite->sprite, item.deadSprite.forward.frames.front());
  EXPECT_EQ(item.sprite->sortingOrder, 1);
  EXPECT_FALSE(item.bodyCollider->Enabled());
  // Starting the game makes the wreck whole: health is full again and its body blocks once more.
  item.GameStart();
  EXPECT_EQ(Lost(*turret), 0);
  EXPECT_TRUE(item.bodyCollider->Enabled());
}

TEST_F(MechanicTest, SpikesStopZombiesAndHurtTheFirst) {
  const Ref<Character> spikes = Stage(422);
  const Ref<Character> first = Spawn("zombie_G", spikes->Position() + Vec2{1.2f, 0});
  const Ref<Character> second = Spawn("zombie_G", spikes->Position() + Vec2{1.6f, 0});
  game->Wait(5);
  EXPECT_GT(first->Position().x, spikes->Position().x);
  EXPECT_GT(Lost(*spikes), 0);
  // Needed beside the remainder below, which is 0 for no loss as well. The second zombie stands
  // 0.4 behind and must stay unhurt.
  EXPECT_GT(Lost(*first), 0);
  EXPECT_EQ(Lost(*first) % spikes->GetData()->statData.atk, 0);
  EXPECT_EQ(Lost(*second), 0);
}

TEST_F(MechanicTest, TarSlowsWhoeverCrossesIt) {
  const Ref<Character> tar = Stage(431);
  const Ref<Character> zombie = Spawn("zombie_run", tar->Position() + Vec2{1, 0});
  EXPECT_TRUE(game->WaitUntil([&] { return zombie->Move()->speedResistance < 1; }));
  EXPECT_TRUE(game->WaitUntil([&] { return zombie->Move()->speedResistance == 1; }));
  // Having regained its speed on the far side, the zombie has crossed the tar and not just backed
  // out of it.
  EXPECT_LT(zombie->Position().x, tar->Position().x);
}

}  // namespace
}  // namespace vosk
