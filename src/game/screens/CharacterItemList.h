// Equipment on the screens: a list of stacks with its row, and the slots that hold one item.
#pragma once

#include <optional>
#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class Image;
class Text;
struct Sprite;

// Nothing in an empty row or slot.
using OptionalItem = std::optional<CharacterItemData>;

std::string CharacterItemName(const CharacterItemData& item);
// The stacks held of that kind; for `NONE`, of each kind in turn.
List<OptionalItem> HeldCharacterItems(CharacterItemType type);

class CharacterItemListItem : public ListItem<OptionalItem> {
 public:
  Ref<SceneObject> noneObj;
  Ref<SceneObject> itemObj;
  Ref<Image> itemImage;
  Ref<Text> statText;
  Ref<Text> numText;
  const Sprite* atkSprite = nullptr;
  const Sprite* hpSprite = nullptr;
  const Sprite* criSprite = nullptr;
  Ref<Image> statImage;
  // Only on a row that sells.
  Ref<Text> sellCostText;
  Ref<SceneObject> disableSell;

  void SetData(const OptionalItem& item) override;

 private:
  const Sprite* StatSprite(CharacterItemType type) const;
};

class CharacterItemList : public CustomList<OptionalItem> {
 public:
  // For a picker, which shows one empty row when there is nothing to pick.
  void ShowChoices(List<OptionalItem> items);
};

// One of a survivor's three slots.
class CharacterItemEquip : public Component {
 public:
  CharacterItemType type = CharacterItemType::NONE;
  Ref<SceneObject> noneObj;
  Ref<Image> itemImage;

  // Level 0 is an empty slot.
  void SetData(CharacterItemType kind, int level);
};

// One of the warehouse's three crafting slots.
class ItemCraftListItem : public ListItem<OptionalItem> {
 public:
  Ref<SceneObject> noneObj;
  Ref<Image> itemImage;

  void SetData(const OptionalItem& item) override;
};

}  // namespace vosk
