/*
 * Uses the player's skills and kits as a finger would, by tapping buttons and dragging from them,
 * and checks whom they reach and what they cost. Skills spend uses kept in the record and kits
 * spend resources; both have to cool down, so tests either wait between uses or count on the
 * refusal. Most tests stage a quiet wave and set out their own targets, so that a lost hit point
 * can be traced to one cause.
 */
#include <set>

#include "BattleFixture.h"
#include "engine/graphics/Camera.h"
#include "game/battle/DecoyPigs.h"
#include "game/battle/DragDropManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/units/CharacterPatrol.h"

namespace vosk {
namespace {

class SkillTest : public BattleFixture {
 protected:
  // Aims a little above the unit's position, worked out at the moment of the call because units
  // may move.
  Vec2 On(Character& unit) { return game->PointOf(unit.Position() + Vec2{0, 0.3f}); }
  void DragKit(const std::string& button, std::initializer_list<Vec2> way) {
    game->Press(game->Locate(button));
    for (const Vec2 point : way) {
      game->Move(point);
      // The drag needs some frames at each point to notice what lies under the finger before it
      // moves on.
      game->Frames(3);
    }
    game->Release();
    game->Frames(2);
  }
};

TEST_F(SkillTest, EachPlaneCoversTheApproachAndItsMissilesReturn) {
  StageQuietWave();
  for (const auto& [button, type] :
       {std::pair{"air_drop", SkillType::AIR_DROP}, {"ground_flame", SkillType::GROUND_FLAME}}) {
    SCOPED_TRACE(button);
    List<Ref<Character>> targets;
    // Spread over the height of the approach, so a plane that misses a strip leaves one target
    // unhurt.
    for (const float y : {-2.5f, -1.f, 0.5f, 2.f}) targets.push_back(Dummy({10.6f, y}));
    const int uses = Record().hasSkill.at(type);
    Tap(button);
    Tap(button);
    EXPECT_EQ(Record().hasSkill.at(type), uses - 1) << "it is cooling down";

    game->Wait(9);
    // The plane must hit all four, while the survivor on 3_1 loses nothing.
    for (const Ref<Character>& target : targets) EXPECT_GT(Lost(*target), 0);
    EXPECT_EQ(Lost(*UnitOn("3_1")), 0);
    EXPECT_TRUE(Battle().currentMissiles.empty());
    Zombies().Init();
  }
}

TEST_F(SkillTest, ABlastShakesTheViewLessFromAfar) {
  StageQuietWave();
  const Vec2 rest = Camera::Main()->Position();
  const auto swing = [&](float distance) {
    Battle().ShakeCam(rest + Vec2{distance, 0}, 1);
    float widest = 0;
    // Sixty frames catch the widest swing and also let the view come to rest before the next blast
    // is measured.
    for (int frame = 0; frame < 60; ++frame) {
      game->Frames(1);
      widest = std::max(widest, Distance(Camera::Main()->Position(), rest));
    }
    return widest;
  };
  // A ratio, so the test holds whatever the strength of the shake: at 0.5 away it is about 4.5
  // times that at 3.
  EXPECT_NEAR(swing(0.5f) / swing(3), 4.5, 0.5);
  EXPECT_LT(Distance(Camera::Main()->Position(), rest), 0.01f);
}

TEST_F(SkillTest, TheLastUseLeavesTheButtonCovered) {
  EnterRichTown();
  // Set to 0 and then charged by 1, so exactly one use is left whatever the record held.
  Record().hasSkill[SkillType::AIR_DROP] = 0;
  Rules().ChargeSkill(SkillType::AIR_DROP, 1);
  OpenLine();
  StartQuietWave();
  Tap("air_drop");
  game->Wait(13);
  Tap("air_drop");
  EXPECT_EQ(Battle().skillCount, 1);
  EXPECT_TRUE(SceneObject::Find("air_drop/cover"));
}

TEST_F(SkillTest, NoSkillSlidesTheHudAway) {
  StageQuietWave();
  for (const char* skill : {"pig", "air_drop", "ground_flame"}) {
    Tap(skill);
    // Sampled through 1.2 seconds, since a bar that slid away and came back would pass a single
    // check at the end.
    for (int step = 0; step < 12; ++step) {
      game->Wait(0.1);
      EXPECT_EQ(Hud().uiBottom->LocalPosition(), Vec2{}) << skill;
      EXPECT_EQ(Hud().uiRight->LocalPosition(), Vec2{}) << skill;
    }
  }
}

TEST_F(SkillTest, PigsDrawZombiesHaveTheirOwnIdsAndAllReturn) {
  StageQuietWave();
  // A reference to the live list, so the counts below follow the pigs as they come and go.
  const List<Ref<Character>>& pigs = Battle().decoyPigs->pigs;
  Tap("pig");
  game->Wait(11);
  Tap("pig");
  game->Wait(2);
  std::set<std::string> ids;
  for (const Ref<Character>& pig : pigs) ids.insert(pig->ID());
  // Two uses make eight pigs, and a shared id would make the set smaller.
  EXPECT_EQ(ids.size(), 8u);

  const Ref<Character> doomed = pigs.front();
  const Ref<Character> zombie = Spawn("zombie_G", doomed->Position());
  game->Wait(0.1);
  EXPECT_TRUE(zombie->Patrol()->HasEnemy());
  Kill(*doomed);
  game->Wait(1.5);
  // The zombie stood on the pig that died, and the pig's death costs it health.
  EXPECT_GT(Lost(*zombie), 0);
  EXPECT_EQ(pigs.Count(), 7);

  Battle().decoyPigs->GoPigs();
  EXPECT_EQ(pigs.back(), doomed) << "a dead pig is used again";
  Battle().ClearWave();
  game->Wait(2);
  EXPECT_TRUE(pigs.empty());
  EXPECT_FALSE(doomed->IsActive());
}

TEST_F(SkillTest, EachKitRestoresOnlyItsOwnKindOfUnit) {
  EnterRichTown();
  OpenLine();
  // Placed before the wave starts, while the picker can still be opened.
  PlaceNew(411, "0_3");
  StartQuietWave();
  const Ref<Character> survivor = UnitOn("2_0");
  const Ref<Character> sandbags = UnitOn("0_3");
  survivor->GetHPObj()->Damage(30);
  sandbags->GetHPObj()->Damage(30);

  // Each kit is dropped on the wrong kind first. Both units are hurt, so only their kind can be
  // the reason for a refusal.
  DragKit("hp_kit", {On(*sandbags)});
  DragKit("mechanic_kit", {On(*survivor)});
  EXPECT_EQ(Battle().healCount, 0);

  DragKit("hp_kit", {On(*survivor)});
  DragKit("mechanic_kit", {On(*sandbags)});
  EXPECT_EQ(Lost(*survivor), 0);
  EXPECT_EQ(Lost(*sandbags), 0);
  // One of eight spent: the mismatched drops cost nothing.
  EXPECT_EQ(Held(Resource::Type::HP_KIT), 7);
  EXPECT_EQ(Held(Resource::Type::MECHANIC_KIT), 7);

  UnitOn("4_0")->GetHPObj()->Damage(30);
  DragKit("hp_kit", {On(*UnitOn("4_0"))});
  EXPECT_EQ(Battle().healCount, 2) << "it is cooling down";
}

TEST_F(SkillTest, AKitFindsTheHurtOneOfTwoOnOneSpot) {
  StageQuietWave();
  const List<Ref<Character>> pair{UnitOn("2_0"), UnitOn("4_0")};
  // An area without size holds both units on a single point.
  for (const Ref<Character>& unit : pair) unit->SetPatrolArea(Rect::Around({9, 0}, {}));
  // Each is the hurt one in turn, so the right choice cannot come from the order of the units.
  for (const Ref<Character>& hurt : pair) {
    // Time for the units to reach the spot and, in the second round, for the kit to be ready
    // again.
    game->Wait(15);
    hurt->GetHPObj()->Damage(30);
    DragKit("hp_kit", {On(*hurt)});
    EXPECT_EQ(Lost(*hurt), 0);
  }
}

TEST_F(SkillTest, AKitGoesToTheLastHurtUnitUnderTheFinger) {
  StageQuietWave();
  const Ref<Character> hurt = UnitOn("2_0");
  const Ref<Character> whole = UnitOn("4_0");
  const Ref<Character> dying = UnitOn("5_1");
  hurt->GetHPObj()->Damage(30);
  dying->GetHPObj()->Damage(30);

  DragKit("hp_kit", {On(*whole)});
  // Leaving the hurt unit for empty ground lets go of it, unlike the last drag below, which ends
  // on an unhurt unit and still heals the hurt one.
  DragKit("hp_kit", {On(*hurt), game->PointOf({12, 0})});
  // Done by hand and not with DragKit, because the target has to die while the finger is still
  // down.
  game->Press(game->Locate("hp_kit"));
  game->Move(On(*dying));
  game->Frames(3);
  EXPECT_EQ(DragDropManager::Instance().Target(), dying);
  Kill(*dying);
  game->Release();
  // Three drags without effect, and all eight kits are still there.
  EXPECT_EQ(Held(Resource::Type::HP_KIT), 8);

  DragKit("hp_kit", {On(*hurt), On(*whole)});
  EXPECT_EQ(Lost(*hurt), 0);
}

}  // namespace
}  // namespace vosk
