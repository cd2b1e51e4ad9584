// At the end of the game nothing is left to reach, and no screen may ask the player for it.
#include "game/screens/BuildingScreenTest.h"
#include "support/EndGameTown.h"

namespace vosk {
namespace {

class EndGameTest : public BuildingScreenTest {
 protected:
  void SetUp() override { EnterEndGameTown(); }
};

TEST_F(EndGameTest, TheTownIsAtItsEnd) {
  for (int type = 1; type <= 7; ++type) EXPECT_FALSE(Data(static_cast<Type>(type)).nextLevelData) << type;
  EXPECT_FALSE(Rules().GetZombieWaveData());
  EXPECT_TRUE(Rules().IsFullResource(Resource::Type::IRON));
  EXPECT_EQ(Rules().GetCurrentObstacleDatas().Count(), Buildings().MaxMechanic());
  EXPECT_EQ(Survivor(111).level, TopSurvivorLevel());
}

}  // namespace
}  // namespace vosk
