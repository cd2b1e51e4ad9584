/*
 * Fills a shop card from one offer. SetData hands the offer to the base class and from then on
 * works on the stored data; ShowGoods picks the icon and texts by offer type, and IsBought decides
 * between the buy and sold-out buttons. Equipment has its own group of widgets, while the other
 * goods share the skill group through Describe. The card keeps no state beyond the data and the
 * widgets, so whatever a branch leaves untouched stays as the previous offer set it.
 */
#include "game/screens/ShopItem.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(ShopItem, ListRow) {
  SETTINGS(skillObj, characterItemObj, iconImage, iconImageAni, itemNameText, itemStatImage, itemLevelText);
  SETTINGS(skillNameText, skillNumText, costText, buyButton, soldoutButton, saleObject, saleText);
}
COMPONENT(ShopItemList, ListBase) {}

void ShopItem::SetData(const Data& offer) {
  ListItem::SetData(offer);
  Util::Debug("ShopItem.SetData   ", data.id, "//", data.type, "//", data.resourceType);
  // NONE and COIN offers keep the icon, texts, price and buttons that the card already has; just
  // the icon's size and the sale badge are updated for them.
  if (data.type != Type::NONE && data.type != Type::COIN) {
    ShowGoods();
    costText->text = Util::GroupDigits(data.GetCost());
    const bool bought = IsBought();
    buyButton->SetActive(!bought);
    soldoutButton->SetActive(bought);
  }
  // Has to follow ShowGoods, since the native size is that of the sprite assigned there.
  iconImage->SetNativeSize();
  saleObject->SetActive(data.sale > 0);
  saleText->text = Util::Format("{0}%", data.sale);
}

void ShopItem::ShowGoods() {
  characterItemObj->SetActive(data.type == Type::CHARACTER_ITEM);
  skillObj->SetActive(data.type != Type::CHARACTER_ITEM);
  // Stops the frames of an earlier repair kit, which could otherwise go on over the new icon; the
  // REPAIR case starts them again when needed.
  iconImageAni->Pause();

  switch (data.type) {
    case Type::CHARACTER_ITEM: ShowEquipment(); break;
    case Type::SKILL:
      iconImage->sprite = GameManager::GetSkillSprite(data.skillType);
      Describe(TextManager::Get(Util::Format("{0}", data.skillType)), Util::Format("X{0}", data.amount));
      break;
    case Type::REPAIR:
      iconImage->sprite = GameManager::GetResourceSprite(data);
      Describe(ResourceName(data.resourceType), Util::Format("X{0}", data.amount));
      if (data.resourceType == Resource::Type::REPAIR_KIT) {
        iconImageAni->frames = GameManager::GetResourceSprites(data.resourceType);
        iconImageAni->Play();
      }
      break;
    case Type::RESOURCE:
      iconImage->sprite = GameManager::GetResourceSprite(data);
      // The amount shown is the one GameManager works out for this resource, not the raw
      // data.amount that REPAIR prints.
      Describe(ResourceName(data.resourceType),
               Util::Format("X{0}", GameManager::Instance().GetProductResourceAmount(data.resourceType, data.amount)));
      break;
    case Type::BOOST:
      iconImage->sprite = GameManager::GetResourceSprite(data);
      // For a boost, itemLevel fills the name and amount is a length of time, so it is printed as
      // hours rather than as a count.
      Describe(TextManager::Format("resource_booster", data.itemLevel), Util::GetTimeHourString(data.amount));
      break;
    case Type::BUILDING_BOOSTER:
      iconImage->sprite = GameManager::GetResourceSprite(Resource::Type::BUILDING_BOOSTER);
      Describe(data.GetName(), Util::Format("X{0:n0}", data.amount));
      break;
    case Type::NONE:
    case Type::COIN: break;
  }
}

void ShopItem::ShowEquipment() {
  iconImage->sprite = GameManager::GetCharacterItemSprite(data.itemType, data.itemLevel);
  itemNameText->text = CharacterItemName(data.itemType, data.itemLevel);
  itemStatImage->sprite = GameManager::GetCharacterStatSprite(data.itemType);
  itemLevelText->text = Util::Format("+{0}", data.itemLevel);
}

void ShopItem::Describe(std::string name, std::string number) {
  skillNameText->text = std::move(name);
  skillNumText->text = std::move(number);
}

bool ShopItem::IsBought() const {
  const GameManager& game = GameManager::Instance();
  // The order matters: repair goods have their own purchase record whatever their tab. Resources
  // and boosts use the resource record just on the RESOURCE tab, so a BOOST on another tab is
  // looked up with isBuyItem.
  if (data.type == Type::REPAIR) return game.isBuyRepairItem(data.id);
  const bool onResourceShelf = data.tab == Tab::RESOURCE && (data.type == Type::RESOURCE || data.type == Type::BOOST);
  return onResourceShelf ? game.isBuyResourceItem(data.id) : game.isBuyItem(data.id);
}

}  // namespace vosk
