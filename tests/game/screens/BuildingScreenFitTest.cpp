/*
 * Shows the building popups first in a sparse town and then in a full one, in both languages, and
 * checks that no text is cut off or left raw. The one test sets the state and the locale and calls
 * Tour, which opens a popup, has Check read it and closes it again. The full pass comes second
 * because FillTown changes the shared record and nothing here undoes it.
 */
#include "game/screens/BuildingScreenTest.h"
#include "game/screens/PopupBuilding.h"
#include "game/screens/PopupBuildingProduct.h"
#include "game/screens/PopupLevelup.h"

namespace vosk {
namespace {

class BuildingScreenFitTest : public BuildingScreenTest {
 protected:
  // Every list full, every number long.
  static void FillTown() {
    StandAll(19);
    RecruitAll();
    for (const Stock type : {Stock::FOOD, Stock::WOOD, Stock::IRON})
      Record().hasResources[type] = Buildings().MaxResource(type) - 1000;
    Record().hasBuildingBooster = {{60, 1200}, {3600, 3}};
    for (const Item type : {Item::ATK, Item::HP, Item::CRI})
      Record().hasCharacterItems[type] = {{1, 120}, {2, 12}, {3, 1}};
    // Models of one family share a path, so the research entry is written again with the same
    // value, while the charge goes to the level 4 models.
    for (const auto& model : ObstacleManager::Instance().GetModelDatas()) {
      Record().researchObjects[model->path] = 4;
      if (model->level == 4) Rules().ChargeObstacle(model->id);
    }
    for (const auto& [id, saved] : Record().characterDatas) saved->level = 19, saved->currentHp = 1;
    // The saved levels were just changed, so the roster is rebuilt before HealCharacter takes its
    // data from it.
    ReloadRoster();
    for (int id = 105; id <= 112; ++id) Rules().HealCharacter(*CharacterManager::Instance().GetData(id), 0);
  }

  void Check(const std::string& name) {
    game->Wait(0.5);
    EXPECT_EQ(game->State()["clipped"], nlohmann::ordered_json::array()) << name;
    // An underscore betrays a text key shown as it is, such as possible_research, and a brace an
    // unfilled place such as {0}.
    for (const std::string& text : game->Texts())
      EXPECT_EQ(text.find_first_of("_{"), std::string::npos) << name << ": " << text;
  }

  void Tour(bool full) {
    PopupManager& popups = PopupManager::Instance();
    const std::pair<Type, const char*> screens[] = {
        {Type::HQ, "item_cri"},
        {Type::WAREHOUSE, "slot1"},
        {Type::HOSPITAL, "wounded/list/view/rows/SurvivorCard_0"},
        {Type::FACTORY, "MechanicCard_4"},
    };
    for (const auto& [type, control] : screens) {
      Data(type).obj->OpenPopup();
      Check(Buildings().GetName(type));
      EXPECT_TRUE(game->CanTap("Close") && game->CanTap("ClickUpgrade"));
      // The sparse town has nobody wounded, so the hospital row would not be there to tap.
      if (full) Tap(control), Check(control);
      popups.CloseAll();
    }
    popups.Open<PopupBuilding>("building")->SetData(Buildings().GetData(Type::WAREHOUSE));
    Check("building");
    popups.CloseAll();
    popups.Open<PopupBuildingProduct>("building_product")->SetData(Buildings().GetData(Type::SAWMILL));
    Check("production");
    popups.CloseAll();
    if (!full) return;

    const auto survivor = CharacterManager::Instance().GetData(111);
    popups.Open<PopupLevelup>("levelup")->SetData(survivor->statData, survivor);
    game->Wait(2);
    Check("levelup");
    popups.CloseAll();
  }
};

TEST_F(BuildingScreenFitTest, NoTextIsCutOffOrRawInEitherLanguage) {
  StandAll(1);
  for (const bool full : {false, true}) {
    if (full) FillTown();
    for (const Locale locale : {Locale::EN, Locale::KOR}) {
      TextManager::Instance().ChangeLocale(locale);
      Tour(full);
    }
  }
}

}  // namespace
}  // namespace vosk
