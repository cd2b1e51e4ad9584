// One offer of the shop as a card, and a list of them.
#pragma once

#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class Image;
class Text;
class UI2DSpriteAnimation;

class ShopItem : public ListItem<ShopItemData> {
 public:
  using Data = ShopItemData;
  using Type = ShopItemType;
  using Tab = ShopItemTab;

  Ref<SceneObject> skillObj;  // shown for everything but equipment
  Ref<SceneObject> characterItemObj;
  Ref<Image> iconImage;
  Ref<UI2DSpriteAnimation> iconImageAni;
  Ref<Text> itemNameText;
  Ref<Image> itemStatImage;
  Ref<Text> itemLevelText;
  Ref<Text> skillNameText;
  Ref<Text> skillNumText;
  Ref<Text> costText;
  Ref<SceneObject> buyButton;
  Ref<SceneObject> soldoutButton;
  Ref<SceneObject> saleObject;
  Ref<Text> saleText;

  void SetData(const Data& offer) override;

 private:
  void ShowGoods();
  void ShowEquipment();
  void Describe(std::string name, std::string number);
  bool IsBought() const;
};

class ShopItemList : public CustomList<ShopItemData> {};

}  // namespace vosk
