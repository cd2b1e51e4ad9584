/*
 * Builds headquarters, warehouse and farm in turn, each complete before the next is begun, then
 * checks that an hour away brings one hour's food.
 */
#include "game/town/TownTest.h"

namespace vosk {
namespace {

using FirstFarmTest = TownTest;

TEST_F(FirstFarmTest, ANewPlayerBuildsAFarmAndFindsAnHoursFoodOnComingBack) {
  for (const Type type : {Type::HQ, Type::WAREHOUSE, Type::FARM}) {
    TapBuilding(type);
    Tap("ClickBuild");
    // The extra second carries the clock past the end of building; a second tap follows before the
    // state is checked.
    game->Wait(Data(type).RemainTime() + 1);
    TapBuilding(type);
    game->Wait(1);
    ClosePopups();
    ASSERT_EQ(Saved(type).state, State::COMPLETE);
  }
  const int food = Rules().GetResource(Resource::Type::FOOD);
  TapBuilding(Type::FARM);
  Tap("ClickBuilding");

  ComeBack(3600);
  // The way through the title takes a few seconds more.
  const int hour = Data(Type::FARM).currentLevelData->productAmount;
  EXPECT_GE(Rules().GetResource(Resource::Type::FOOD), food + hour);
  EXPECT_LE(Rules().GetResource(Resource::Type::FOOD), food + hour + 1);
}

}  // namespace
}  // namespace vosk
