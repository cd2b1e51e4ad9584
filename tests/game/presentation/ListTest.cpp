/*
 * Checks how lists fill their rows and how single cells present a reward or a resource. The stage
 * list is refilled with shorter and longer data to see that rows are reused, and tapped to see
 * which record is reported and where the focus goes. The reward and resource cells are fed one
 * case after another, so anything left over from the case before would show.
 */
#include "PresentationTest.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/presentation/ResourceListItem.h"
#include "game/presentation/RewardItem.h"
#include "game/screens/StageSelectList.h"

namespace vosk {

namespace {

using ListTest = PresentationTest;

// Reward records hold plain numbers, to which a scoped enum does not convert by itself.
constexpr int Id(auto kind) { return static_cast<int>(kind); }

TEST_F(ListTest, RowsAreAdoptedMadeOnceAndHiddenWhenNotNeeded) {
  Launch();
  const auto list = Make<StageSelectList>(R"(
RowLayout: {}
StageSelectList: {itemObj: Prefabs/Hud/stage}
/placed: {extends: Prefabs/Hud/stage})");
  // Row 0 takes over the child already placed under the list. The others are made from the prefab
  // and named after it and their index, hence "stage_2" for the third.
  list->UpdateList({{1}, {2}, {3}});
  EXPECT_EQ(list->GetItem(0)->Name(), "placed");
  EXPECT_EQ(list->GetItem(2)->Name(), "stage_2");
  EXPECT_FALSE(list->GetItem(3));

  // Shrinking to one record hides the spare rows but keeps their objects. The refill to three then
  // wakes them, so the child count stays at 3 instead of growing.
  list->UpdateList({{7}});
  EXPECT_EQ(list->GetList().Count(), 1);
  EXPECT_FALSE(list->GetItem(1)->IsActive());
  list->UpdateList({{7}, {8}, {9}});
  EXPECT_EQ(list->Object().ChildCount(), 3);
  EXPECT_TRUE(game->Shows("Day 9"));
}

TEST_F(ListTest, ATapReportsItsRecordEvenIfTheListIsRefilledAndMovesTheFocus) {
  Launch();
  const auto list = Make<StageSelectList>("RowLayout: {}\nStageSelectList: {itemObj: Prefabs/Hud/stage}");
  std::vector<int> tapped;
  list->SetEvent([&](const StageSelectData& data) {
    // Refilling before reading data shows that the callback's record does not change with the
    // list. The first tap is on the row holding 2, which this refill turns into 6, yet 2 must be
    // reported.
    list->UpdateList({{5}, {6}});
    tapped.push_back(data.stage);
  });
  list->UpdateList({{1}, {2}});
  const auto focused = [&](int row) { return list->GetList()[row]->focusObj->IsActive(); };

  // Until isFocusing is set, a tap reports its record but lights no row. Once it is set, the tap
  // on row 0 takes the focus away from row 1.
  Tap("stage_1");
  EXPECT_FALSE(focused(1));
  list->isFocusing = true;
  list->Focus(1);
  Tap("stage_0");
  EXPECT_EQ(tapped, (std::vector{2, 5}));
  EXPECT_TRUE(focused(0));
  EXPECT_FALSE(focused(1));
  list->Focus(nullptr);
  EXPECT_FALSE(focused(0));
}

TEST_F(ListTest, OneRewardRowShowsEveryKindInTurn) {
  EnterTown();
  const auto row = Make<RewardItem>("extends: Prefabs/UI/RewardItem");
  using enum RewardType;
  // Amounts differ by kind: coins and boxes group their thousands, while a character item shows
  // 1200 plainly. A booster turns 3725 seconds into 62 minutes and 5 seconds, and a building
  // booster turns 7200 seconds into 2h, followed by its count of 3.
  const struct {
    RewardItemData reward;
    const char* picture;
    const char* amount;
  } cases[] = {
      {{COIN, 0, 0, 12345}, "Icon/coin", "12,345"},
      {{CHARACTER, 101, 0, 1}, "Unit/scout/", "1"},
      {{CHARACTER_ITEM, Id(CharacterItemType::HP), 2, 1200}, "CharacterItem/hp_2", "1200"},
      {{MECHANIC, 311, 0, 2}, "Mechanic/turret_gun/", "2"},
      {{SKILL, Id(SkillType::PIG), 0, 3}, "skill/PIG", "3"},
      {{RESOURCE, Id(Resource::Type::WORKER_EXTEND), 0, 1}, "WORKER_EXTEND_", "Worker x1"},
      {{RESOURCE, Id(Resource::Type::BOOSTER), 2, 3725}, "BOOSTER_2", "62:05"},
      {{BOX, 0, 0, 1000}, "Icon/box", "1,000"},
      {{BUILDING_BOOSTER, 0, 7200, 3}, "BUILDING_BOOSTER", "2hx3"},
  };
  for (const auto& [reward, picture, amount] : cases) {
    row->SetData(reward);
    game->Wait(0.3);
    const auto images = row->Object().GetComponentsInChildren<Image>();
    // The same row is refilled for each case, so a picture that was added instead of replaced
    // would raise this count. The check stops the test here because images[1] is read next.
    ASSERT_EQ(images.Count(), 2) << picture;
    EXPECT_NE(images[1]->sprite->path.find(picture), std::string::npos) << images[1]->sprite->path;
    EXPECT_EQ(row->amountText->text, amount);
    EXPECT_EQ(row->GetData().type, NONE) << "display only, it keeps no record";
  }
}

TEST_F(ListTest, AResourceCellTicksWhatThePlayerHas) {
  EnterTown();
  const auto cell = Make<ResourceListItem>(R"(
extends: Prefabs/UI/ResourceCell
ResourceListItem: {resourceSizes: [{type: FOOD, scale: 3}, {type: FOOD, scale: 2, flip: true}]})");
  // Owning exactly the 1500 asked for earns the tick, while 1501 is one too many.
  Record().hasResources[Resource::Type::FOOD] = 1500;
  cell->SetData(Resource::Type::FOOD, 1500);
  EXPECT_EQ(cell->numText->text, "1,500");
  EXPECT_TRUE(cell->checkObject->IsActive());
  // Of the two entries for FOOD the second applies: scale 2, with the flip turning x negative.
  EXPECT_EQ(cell->resourceImage->Object().LocalScale(), (Vec2{-2, 2}));
  cell->SetData(Resource::Type::FOOD, 1501);
  EXPECT_FALSE(cell->checkObject->IsActive());
  // A requirement of no building counts as met, whereas the headquarters at level 9 is more than
  // this player has.
  cell->SetData(Building::Type::NONE, 0);
  EXPECT_TRUE(cell->checkObject->IsActive());
  cell->SetData(Building::Type::HQ, 9);
  EXPECT_EQ(cell->numText->text, "Headquarters Lv.9");
  EXPECT_FALSE(cell->checkObject->IsActive());
}

}  // namespace

}  // namespace vosk
