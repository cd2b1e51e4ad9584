// The markers of the defence line: the picker over an empty cell, and the sign over the first locked line.
#pragma once

#include <memory>
#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/Indicator.h"

namespace vosk {

class CharacterSelectList;
class DeployObstacleList;
class MechanicObjectList;
struct ObstacleCurrentData;
struct ObstacleModelData;

// Offers a survivor, a mechanic item to build on the spot, or one that the player owns. It reopens on its last tab.
class DeployIndicator : public Indicator {
 public:
  enum class Tab { CHARACTER, OBSTACLE, OBSTACLE_CURRENT };

  struct Page {
    Ref<SceneObject> border;
    Vec2 size;
    Ref<SceneObject> disabledTab;  // over its tab while another is chosen
  };

  OrderedMap<Tab, Page> pages;
  Ref<CharacterSelectList> characterList;
  Ref<MechanicObjectList> obstacleListTurret;
  Ref<MechanicObjectList> obstacleListBarricade;
  Ref<DeployObstacleList> obstacleCurrentList;
  Ref<SceneObject> characterNoItemObj;
  Ref<SceneObject> obstacleNoItemObj;

  // The button's name tells the tab.
  void ClickTab(SceneObject& button);
  void SelectCharacter(const std::shared_ptr<CharacterData>& survivor);
  void SelectObstacle(const std::shared_ptr<ObstacleCurrentData>& item);
  // Pays for a new item and places it, or says why not.
  void SelectObstacleModel(const std::shared_ptr<ObstacleModelData>& model);
  void Close() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowTab();

  Tab currentTab = Tab::CHARACTER;
  bool hidStages = false;  // the day strip, which would lie over the lower cards
};

class BuyDeployLineIndicator : public Indicator {
 public:
  Ref<Text> costText;

  // Lines are not for sale: this names the level of the headquarters that unlocks the next.
  static void ExplainLockedLine();

  // Names the level of the headquarters that the line waits for.
  void ShowNeededLevel();
  void UpdateTexts() override { ShowNeededLevel(); }
  void ClickBuyLine() { ExplainLockedLine(); }
};

}  // namespace vosk
