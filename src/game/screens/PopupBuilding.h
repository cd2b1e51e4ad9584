// The screen that builds or upgrades a building. It shows what the next level takes, and when something is missing it
// says what and leads the player there.
#pragma once

#include "game/presentation/Popup.h"
#include "game/screens/WorkerSlots.h"

namespace vosk {

class Image;
class ResourceListItem;
class Text;

class PopupBuilding : public Popup, public WorkerSlots {
 public:
  Ref<Image> buildingImage;
  Ref<Text> titleText;
  Ref<Text> descText;
  Ref<SceneObject> costObj;  // hidden at the last level
  Ref<Text> buildingTimeText;
  Ref<ResourceListItem> woodResource;
  Ref<ResourceListItem> ironResource;
  Ref<ResourceListItem> foodResource;
  Ref<ResourceListItem> plasmaResource;  // repair kits
  Ref<ResourceListItem> workerResource;
  Ref<ResourceListItem> buildingResource;
  Ref<SceneObject> buildDisable;

  void SetData(std::shared_ptr<Building::Data> data);
  void UpdatePopup() override;
  void ClickBuild();

  void SelectCharacter(std::shared_ptr<CharacterData> survivor);
  void UnSelectCharacter(std::shared_ptr<CharacterData> survivor);

 private:
  std::string Title() const;
  void ShowCosts();
  void UpdateCover();
  std::string MissingResources() const;
  // Empty when the order can be given.
  std::string Shortfall() const;
  bool HasRequiredBuilding() const;
  void LeadOn(bool resourceShort);

  std::shared_ptr<Building::Data> buildingData;
};

}  // namespace vosk
