/*
 * Drives the picker that opens over an empty cell of the line, and the sign on a locked line.
 * Enabling the picker connects its lists to the Select methods and fills the current tab. A choice
 * closes the picker and passes the chosen record to DeployManager, which fills the cell kept in
 * its currentFieldItem. Choosing a model adds steps in between: the storage limit and the price
 * are checked, and the item is paid for and made. The sign only shows texts and changes nothing in
 * the game.
 */
#include "game/battle/DeployIndicator.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/battle/DeployManager.h"
#include "game/battle/DeployObstacleList.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/rules/GameManager.h"
#include "game/screens/CharacterSelectList.h"
#include "game/screens/MechanicObjectList.h"
#include "game/screens/PopupShop.h"
#include "game/town/BuildingManager.h"
#include "game/town/TownManager.h"
#include "game/units/CharacterManager.h"

namespace vosk {

RECORD(DeployIndicator::Page) { SETTINGS(border, size, disabledTab); }

COMPONENT(DeployIndicator, Indicator) {
  SETTINGS(pages, characterList, obstacleListTurret, obstacleListBarricade, obstacleCurrentList, characterNoItemObj,
           obstacleNoItemObj);
  HANDLERS(ClickTab);
}

COMPONENT(BuyDeployLineIndicator, Indicator) {
  SETTINGS(costText);
  HANDLERS(ClickBuyLine);
}

namespace {

// Adds a line to `message` when the player holds too little.
void NoteShortfall(std::string& message, Resource::Type type, const std::string& nameKey, int price) {
  // Holding exactly the price is enough. The caller passes the same string once per resource, so
  // with both wood and iron short it ends up with two lines, and if it is still empty the price
  // can be paid.
  if (GameManager::Instance().GetResource(type) >= price) return;
  if (!message.empty()) message += "\n";
  message += TextManager::Format("not_enough_resource", TextManager::Get(nameKey));
}

void OpenResourceShop() { PopupManager::Instance().Open<PopupShop>("Shop")->SetTab(PopupShop::Tab::RESOURCE); }

}  // namespace

void DeployIndicator::OnEnable() {
  Indicator::OnEnable();
  characterList->SetEvent(Bind(this, &DeployIndicator::SelectCharacter));
  obstacleListTurret->SetEvent(Bind(this, &DeployIndicator::SelectObstacleModel));
  obstacleListBarricade->SetEvent(Bind(this, &DeployIndicator::SelectObstacleModel));
  obstacleCurrentList->SetEvent(Bind(this, &DeployIndicator::SelectObstacle));
  ShowTab();
  TownManager::Instance().PausePan(true);
  // Read before the strip is hidden on the next line; afterwards ActiveSelf would be false and
  // Close would not bring the strip back.
  hidStages = Hud().stageSelectObj->ActiveSelf();
  Hud().stageSelectObj->SetActive(false);
}

void DeployIndicator::OnDisable() {
  Indicator::OnDisable();
  if (TownManager::HasInstance()) TownManager::Instance().PausePan(false);
}

void DeployIndicator::ClickTab(SceneObject& button) {
  const std::string& name = button.Name();
  // Any name other than the first two selects OBSTACLE_CURRENT, so renaming a tab's button in the
  // scene changes what it opens.
  currentTab = name == "character" ? Tab::CHARACTER : name == "obstacle" ? Tab::OBSTACLE : Tab::OBSTACLE_CURRENT;
  ShowTab();
}

void DeployIndicator::ShowTab() {
  for (const auto& [tab, page] : pages) {
    page.border->SetActive(tab == currentTab);
    page.disabledTab->SetActive(tab != currentTab);
  }
  // The picker takes the size of the chosen page, so pages needs an entry for each tab.
  size = pages.at(currentTab).size;

  const ObstacleManager& obstacles = ObstacleManager::Instance();
  // Only the lists of the chosen tab are refreshed, so each switch reads the current records
  // again.
  switch (currentTab) {
    case Tab::CHARACTER:
      characterList->UpdateList(CharacterManager::Instance().GetDeployAvailableCharacter());
      characterNoItemObj->SetActive(characterList->CurrentCount() == 0);
      break;
    case Tab::OBSTACLE:
      obstacleListTurret->UpdateList(obstacles.GetResearchedDatas(ObstacleType::TURRET));
      obstacleListBarricade->UpdateList(obstacles.GetResearchedDatas(ObstacleType::OBSTACLE));
      break;
    case Tab::OBSTACLE_CURRENT:
      obstacleCurrentList->UpdateList(obstacles.GetDeployAvailableDatas());
      obstacleNoItemObj->SetActive(obstacleCurrentList->CurrentCount() == 0);
      break;
  }
}

void DeployIndicator::Close() {
  Indicator::Close();
  // The exchange clears the flag, so a second Close does not show the strip again. It returns only
  // if it was showing when the picker opened and the town button is active now.
  if (std::exchange(hidStages, false) && Hud().townButton->ActiveSelf()) Hud().ShowStageSelectList();
  DeployManager::Instance().UnFocusField();
}

void DeployIndicator::SelectCharacter(const std::shared_ptr<CharacterData>& survivor) {
  Close();
  DeployManager::Instance().ClickDeployItem(*survivor);
}

void DeployIndicator::SelectObstacle(const std::shared_ptr<ObstacleCurrentData>& item) {
  Close();
  DeployManager::Instance().ClickDeployItem(*item);
}

void DeployIndicator::SelectObstacleModel(const std::shared_ptr<ObstacleModelData>& model) {
  Close();
  GameManager& game = GameManager::Instance();
  // With a limit of 10, a player with 9 items can build one more and a player with 10 cannot.
  if (game.GetCurrentObstacleDatas().Count() >= BuildingManager::Instance().MaxMechanic()) {
    PopupManager::Instance().MessageDialogue(TextManager::Get("not_enough_warehouse"));
    return;
  }

  // DeployObstacleModelItem shows the result of the same call, so a change to the price here must
  // be made there too.
  const int wood = ObstacleManager::Instance().GetLinePrice(model->resourceWood);
  const int iron = ObstacleManager::Instance().GetLinePrice(model->resourceIron);
  std::string shortfall;
  NoteShortfall(shortfall, Resource::Type::WOOD, "wood", wood);
  NoteShortfall(shortfall, Resource::Type::IRON, "iron", iron);
  if (!shortfall.empty()) {
    PopupManager::Instance().Open<PopupDialogue>("dialogue_bottom")->SetData(shortfall, OpenResourceShop);
    return;
  }

  // Paid, made and placed in one save.
  game.SaveOnce([&] {
    game.UseResource(Resource::Type::WOOD, wood);
    game.UseResource(Resource::Type::IRON, iron);
    if (const auto item = game.ChargeObstacle(model->id)) DeployManager::Instance().ClickDeployItem(*item);
  });
}

void BuyDeployLineIndicator::ExplainLockedLine() {
  const int level = GameManager::Instance().NextUnlockDeployLineHQLevel();
  PopupManager::Instance().MessageDialogue(TextManager::Format("deploy_line_unlock_condition", level));
}

void BuyDeployLineIndicator::ShowNeededLevel() {
  costText->text = Util::Format("{0} Lv.{1}", BuildingManager::Instance().GetName(Building::Type::HQ),
                                GameManager::Instance().NextUnlockDeployLineHQLevel());
}

}  // namespace vosk
