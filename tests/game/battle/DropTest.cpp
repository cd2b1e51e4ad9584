/*
 * Follows what falls onto the battlefield from its appearance to its end: collected, expired,
 * pulled away or handed back. SetUp stages a quiet wave, so the only drops and zombies are those a
 * test makes. Most checks compare the record's coins or the list of field items before and after a
 * measured wait, so the waits belong to the timings of the drops and change with them.
 */
#include "BattleFixture.h"
#include "engine/content/Content.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/Bomb.h"
#include "game/battle/FarmManager.h"
#include "game/battle/FieldItem.h"
#include "game/battle/Missile.h"
#include "game/presentation/SpriteOverlays.h"
#include "game/units/CharacterItem.h"

namespace vosk {
namespace {

constexpr Vec2 kSpot{12, 0};

class DropTest : public BattleFixture {
 protected:
  void SetUp() override { StageQuietWave(); }

  // It lies on `kSpot` when this returns.
  Ref<FieldItem> Drop(const std::string& path) {
    // GetItem only hands out the drop and Init sets it going. The item inside becomes active a
    // little later, hence the wait.
    const Ref<FieldItem> drop = Battle().GetItem(path);
    drop->Init(kSpot, {});
    game->WaitUntil([&] { return drop->item->IsActive(); });
    return drop;
  }
  static Ref<SceneObject> Build(const std::string& yaml) {
    // The text is registered under one fixed name and instantiated at once, so a test keeps the
    // returned object and not the name.
    Content::Get().AddTemplates("Test/object: " + yaml, "test.yaml");
    return Instantiate("Test/object", Battle().battleTransform);
  }
};

TEST_F(DropTest, ACoinIsCreditedOnceWhetherTappedLeftOrHurried) {
  const int coins = Record().coin;
  const Ref<FieldItem> tapped = Drop("coin");
  game->Tap(game->PointOf(kSpot));
  EXPECT_FALSE(tapped->IsActive());
  // Completing a coin that was already tapped must add nothing.
  tapped->item->Complete(true);
  Drop("coin");
  const Ref<FieldItem> hurried = Battle().GetItem("coin");
  hurried->Init(kSpot);
  // Completed straight after Init, before it has come to lie on the ground.
  hurried->Complete(true);

  game->Wait(4);
  // One each for the tapped, the untouched and the hurried coin.
  EXPECT_EQ(Record().coin, coins + 3);
  EXPECT_TRUE(Battle().currentFieldItems.empty());
  EXPECT_FALSE(Battle().GetItem("no_such_drop"));
}

// As the pause warns.
TEST_F(DropTest, LeavingAWaveHandsBackTheCoinsCollectedAndKeepsThoseStillLying) {
  const int coins = Record().coin;
  Drop("coin");
  Drop("coin");
  game->Wait(3);
  ASSERT_EQ(Record().coin, coins + 2);
  Drop("coin");
  game->Tap("ClickOption");
  ASSERT_EQ(Popups(), Names{"pause"});
  Tap("ClickTown");
  game->Wait(3);
  // Starting from 10, the two collected make 12; leaving takes those 2 back and credits the third,
  // which gives 11.
  EXPECT_EQ(Record().coin, coins + 1) << "the two collected handed back, the one lying kept";
  EXPECT_TRUE(Battle().currentFieldItems.empty());
}

TEST_F(DropTest, ATripsCoinBlinksAndIsLostUnlessPickedUp) {
  const int coins = Record().coin;
  const Ref<FieldItem> lost = Drop("coin_explore");
  // Half a second into the warning it blinks, and five seconds later it is gone without credit.
  game->Wait(lost->item->warningTime + 0.5);
  EXPECT_TRUE(lost->item->bling->Enabled());
  game->Wait(5);
  EXPECT_FALSE(lost->IsActive());
  EXPECT_EQ(Record().coin, coins);

  // The amount 2.9 is credited as 2: the fraction is dropped, not rounded.
  Drop("coin_explore")->SetData({"coin_explore", ItemType::COIN, 2.9f});
  Fighter(101, kSpot)->Object().AddComponent<CharacterItem>();
  game->Wait(1);
  EXPECT_EQ(Record().coin, coins + 2);
  EXPECT_TRUE(Battle().currentFieldItems.empty());
}

TEST_F(DropTest, AMagnetPullsOnlyTheListedKinds) {
  // The magnet stands 2 away from the drop's spot, inside its radius of 3.
  const Ref<SceneObject> magnet =
      Build("{tag: MAGNETIC, layer: PlayerBody, position: [14, 0], CircleCollider: {radius: 3}}");
  const Ref<FieldItem> ignored = Drop("coin_explore");
  game->Wait(0.1);
  // Listed only after the first drop has met the magnet. Both drops are of one kind, so the list
  // alone makes the difference.
  Battle().magneticItemTypes = {ItemType::COIN};
  const Ref<FieldItem> pulled = Drop("coin_explore");
  game->Wait(2);
  EXPECT_EQ(ignored->item->Position(), kSpot);
  EXPECT_LT(Distance(pulled->item->Position(), magnet->Position()), 0.01f);
}

TEST_F(DropTest, AMissileThrowsOutItsCargoOnceAndAListedKindIsMarkedWhileItLies) {
  BattleManager& battle = Battle();
  battle.indicatorItemTypes = {ItemType::SHOES};
  battle.uiParent = Build("{layer: UI, Canvas: {}}");
  battle.battleUICamera = Camera::Main();
  const Ref<Missile> missile = battle.GetMissile("bomb");
  // Both entries use the same path and differ in type, so only the one typed SHOES may get a mark.
  missile->SetDropItems({{"bread", ItemType::SHOES, 2}, {"bread", ItemType::BREAD, 1}});
  missile->Init({11, 0}, 1);
  game->Wait(2);
  // Fired again without cargo. Had it kept the old one, four items would lie there instead of two.
  battle.GetMissile("bomb")->Init({11, 0}, 1);
  game->Wait(2);
  ASSERT_EQ(battle.currentFieldItems.Count(), 2) << "the pooled missile came back empty";
  ASSERT_EQ(battle.uiParent->ChildCount(), 1);
  EXPECT_TRUE(battle.uiParent->Child(0).IsActive());

  // The front item is the listed one, thrown out first. Its mark is hidden but remains a child of
  // the parent.
  battle.currentFieldItems.front()->Complete(true);
  EXPECT_FALSE(battle.uiParent->Child(0).IsActive());
}

TEST_F(DropTest, ZombiesTurnIntoCoinsAndTheUncollectedTurnBack) {
  const Ref<Character> collected = Dummy(kSpot);
  const Ref<Character> spared = Dummy({13, 2});
  Zombies().ChangeCoin();
  game->Wait(1);
  // Picks up the first zombie's coin and leaves the second's, so only the second zombie may
  // return.
  Battle().currentFieldItems.front()->Complete(true);
  Zombies().FinishCoin();
  EXPECT_FALSE(collected->IsActive());
  EXPECT_TRUE(spared->IsActive());
  EXPECT_EQ(Zombies().currentZombies, List<Ref<Character>>{spared});
}

TEST_F(DropTest, BreadDropsOnlyDuringAWaveAndIsCounted) {
  const Ref<FarmManager> farm =
      Build("{Text: {}, FarmManager: {breadLabel: ., breadPath: bread, autoBreadSpawnRange: [12, 0, 1, 1]}}")
          ->GetComponent<FarmManager>();
  // Starts with 3, too few for 5. Charging 5 makes 8, and using 5 leaves the 3 on the label.
  farm->Init(3);
  EXPECT_FALSE(farm->UseBread(5));
  farm->ChargeBread(5);
  EXPECT_TRUE(farm->UseBread(5));
  EXPECT_EQ(farm->breadLabel->text, ": 3");

  // Brackets the first bread: none after 1.9 seconds, one by 2.1.
  game->Wait(1.9);
  EXPECT_EQ(Battle().currentFieldItems.Count(), 0);
  game->Wait(0.2);
  EXPECT_EQ(Battle().currentFieldItems.Count(), 1);
  Battle().FailWave(false);
  // Long enough for the lying bread to expire, so 0 also shows that none followed it.
  game->Wait(12);
  EXPECT_EQ(Battle().currentFieldItems.Count(), 0);
}

TEST_F(DropTest, AFarmerProducesUntilItDies) {
  const Ref<Character> unit = Fighter(107, kSpot);
  const Ref<Farmer> farmer = unit->Object().AddComponent<Farmer>();
  // Two products per round, and both must lie there after 6.5 seconds.
  farmer->products = {"bread", "bread"};
  farmer->productTime = 1;
  farmer->Init({kSpot, FaceDirection::RIGHT});
  game->Wait(6.5);
  EXPECT_EQ(Battle().currentFieldItems.Count(), 2);
  Kill(*unit);
  game->Wait(13);
  EXPECT_EQ(Battle().currentFieldItems.Count(), 0);
}

TEST_F(DropTest, BombsKillWhoeverTheyLandOnUntilTheyAreStopped) {
  Content::Get().AddTemplates(
      "Prefabs/bomb: {layer: Player, BoxCollider: {isTrigger: true}, /ani: {},"
      " Bomb: {boxCollider: ., ani: ani, bombDelay: 0.5, bombDuration: 0.1}}",
      "bomb.yaml");
  // Equal minimum and maximum take the chance out of it: bombs fall at x 12, where the victim
  // stands, one second apart.
  const Ref<BombManager> bombs =
      Build("{BombManager: {widthMin: 12, widthMax: 12, termMin: 1, termMax: 1}}")->GetComponent<BombManager>();
  const Ref<Character> victim = Dummy(kSpot);
  victim->Object().SetTag("Zombie");
  bombs->Init();
  // Still within the bomb's delay of 0.5, so nobody may be hurt yet.
  game->Wait(0.4);
  EXPECT_TRUE(victim->Alive());
  game->Wait(0.8);
  EXPECT_FALSE(victim->Alive());

  bombs->GameOver();
  // Longer than the one second between bombs and than the 0.6 a bomb lasts, so neither an old nor
  // a new one may be found.
  game->Wait(1.1);
  EXPECT_FALSE(FindComponent<Bomb>());
}

}  // namespace
}  // namespace vosk
