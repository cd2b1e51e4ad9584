/*
 * Fills the rows and slots that show equipment. HeldCharacterItems gathers stacks from GameManager
 * and ShowChoices hands such a list to the picker. A row or slot then switches between an empty
 * and a filled look: the list row judges by the amount, the other two by the item's level through
 * ShowSlot.
 */
#include "game/screens/CharacterItemList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(CharacterItemListItem, ListRow) {
  SETTINGS(noneObj, itemObj, itemImage, statText, numText, atkSprite, hpSprite, criSprite, statImage, sellCostText,
           disableSell);
}
COMPONENT(CharacterItemList, ListBase) {}
COMPONENT(CharacterItemEquip, Component) { SETTINGS(type, noneObj, itemImage); }
COMPONENT(ItemCraftListItem, ListRow) { SETTINGS(noneObj, itemImage); }

namespace {

// Exactly one of the two objects is active afterwards. An empty slot keeps its former sprite,
// since no sprite is looked up for level 0.
void ShowSlot(SceneObject& noneObj, Image& itemImage, const CharacterItemData& item) {
  const bool filled = item.level > 0;
  noneObj.SetActive(!filled);
  itemImage.SetActive(filled);
  if (filled) itemImage.sprite = GameManager::GetCharacterItemSprite(item.type, item.level);
}

}  // namespace

std::string CharacterItemName(const CharacterItemData& item) { return CharacterItemName(item.type, item.level); }

List<OptionalItem> HeldCharacterItems(CharacterItemType type) {
  using enum CharacterItemType;
  List<OptionalItem> items;
  // This list fixes the order of the result. For `HP` the ATK and CRI passes are skipped; for
  // `NONE` no pass is.
  for (const CharacterItemType kind : {ATK, HP, CRI}) {
    if (type != NONE && type != kind) continue;
    for (const CharacterItemData& stack : GameManager::Instance().GetCharacterItemDatas(kind)) items.push_back(stack);
  }
  return items;
}

void CharacterItemListItem::SetData(const OptionalItem& item) {
  ListItem::SetData(item);
  // A stack with amount 0 is drawn like no stack.
  const bool held = item && item->amount != 0;
  if (noneObj) noneObj->SetActive(!held);
  if (itemObj) itemObj->SetActive(held);
  if (!held) return;

  itemImage->sprite = GameManager::GetCharacterItemSprite(item->type, item->level);
  statText->text = Util::Format("+ {0}", item->level);
  numText->text = Util::Format("{0} x{1}", CharacterItemName(*item), item->amount);
  statImage->sprite = StatSprite(item->type);
  // disableSell is used unchecked below, so a row that has sellCostText must have both.
  if (!sellCostText) return;

  const GameManager& game = GameManager::Instance();
  const int price = game.GetItemSellCost(item->level);
  sellCostText->text = Util::GroupDigits(price);
  // At a price of 500 the cover shows with 499 remaining and is gone with 500.
  disableSell->SetActive(game.GetRemainSellCost() < price);
}

const Sprite* CharacterItemListItem::StatSprite(CharacterItemType type) const {
  if (type == CharacterItemType::ATK) return atkSprite;
  return type == CharacterItemType::HP ? hpSprite : criSprite;
}

void CharacterItemList::ShowChoices(List<OptionalItem> items) {
  if (items.empty()) items.emplace_back();
  UpdateList(items);
}

void CharacterItemEquip::SetData(CharacterItemType kind, int level) { ShowSlot(*noneObj, *itemImage, {kind, level}); }

void ItemCraftListItem::SetData(const OptionalItem& item) {
  ListItem::SetData(item);
  ShowSlot(*noneObj, *itemImage, item.value_or(CharacterItemData{}));
}

}  // namespace vosk
