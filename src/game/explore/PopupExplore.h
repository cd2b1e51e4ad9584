// The screen on which the player picks an area and a party, and starts a trip or sends an automatic one.
// The chosen area is the record's; the party is picked afresh at every opening.
#pragma once

#include <memory>

#include "game/foundation/GameData.h"
#include "game/presentation/Popup.h"

namespace vosk {

class CharacterListItem;
class CharacterSelectList;
class Image;
class ResourceListItem;
class RewardItemList;
class Scrollbar;
class Text;

// The marker of one area on the map.
class ExplorePointItem : public Component {
 public:
  using ExplorePointData = vosk::ExplorePointData;
  using DropItem = vosk::DropItem;

  int id = 0;
  Ref<SceneObject> lockObj;
  Ref<SceneObject> activeObj;
  Ref<Image> pointImage;
  Ref<Text> nameText;
  List<Ref<SceneObject>> starObjs;

  void UpdateData();
  void ClickItem();
  // Null when the table has no such area.
  const std::shared_ptr<ExplorePointData>& GetData() const { return data; }

 private:
  void OnEnable() override { UpdateData(); }

  std::shared_ptr<ExplorePointData> data;
};

class PopupExplore : public Popup {
 public:
  using Survivor = std::shared_ptr<CharacterData>;

  static constexpr int SelectCharacterMaxNum = 4;
  static constexpr float farmLevelTreshold = 0.95f;  // what each farm level leaves of the food cost

  Ref<SceneObject> exploreParent;
  Ref<SceneObject> pointItemParent;  // a marker's share of its width is the scroll position that shows it
  Ref<Scrollbar> scrollbar;
  Ref<CharacterSelectList> characterSelectedList;
  Ref<CharacterSelectList> characterSelectList;
  Ref<ResourceListItem> resourceItem;
  Ref<RewardItemList> rewardItemList;
  Ref<CharacterListItem> rewardCharacter;
  // The covers of the grey buttons, each with the reason on it.
  Ref<SceneObject> exploreDisable;
  Ref<Text> exploreReasonText;
  Ref<SceneObject> autoDisableObj;
  Ref<Text> autoReasonText;
  Ref<Text> autoTicketAmountText;

  void Open(Vec2 position) override;
  void UpdatePopup() override;

  int CurrentNeedFood() const;
  bool isExploreAvailable() const;
  void GoPoint(const ExplorePointItem& item);
  void SelectCharacter(const Survivor& data);
  void UnSelectCharacter(const Survivor& data);
  void ClickExplore();
  void ClickAutoExplore();

 private:
  // Food and tickets can be bought in the shop, which opens over this screen.
  void OnFrame() override { CheckExploreResource(); }

  bool HasFood() const;
  bool HasAllStars() const;
  // Empty while the button can be used.
  std::string ExploreRefusal() const;
  std::string AutoRefusal() const;
  void CheckExploreResource();
  void UpdateRewardItems();
  void UpdateLists();

  OrderedMap<int, Ref<ExplorePointItem>> pointItems;
  std::shared_ptr<ExplorePointData> currentData;
  List<Survivor> characterDatas;          // free to go
  List<Survivor> selectedCharacterDatas;  // the party, leader first
  Tween tweener;
};

}  // namespace vosk
