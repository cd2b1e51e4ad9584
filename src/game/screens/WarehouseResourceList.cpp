/*
 * Shows one stock entry of the warehouse, either a resource against its cap or a building booster
 * with its time. SetData writes the texts and the check mark, then leaves the icon to SetIcon.
 */
#include "game/screens/WarehouseResourceList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(WarehouseResourceItem, ListRow) {
  SETTINGS(resourceSizes, resourceImage, resourceAni, timeText, numText, checkObject);
}
COMPONENT(WarehouseResourceList, ListBase) {}

void WarehouseResourceItem::SetData(const WarehouseResourceData& stock) {
  ListItem::SetData(stock);
  const bool booster = stock.type == WarehouseResourceData::Type::BUILDING_BOOSTER;
  // With 5 of 20 a resource reads "5/20"; a booster's format ignores maxAmount.
  numText->text = Util::Format(booster ? "X{0:n0}" : "{0}/{1}", stock.amount, stock.maxAmount);
  timeText->SetActive(booster);
  if (booster) timeText->text = Util::GetTimeAmount(stock.time);
  if (checkObject) checkObject->SetActive(GameManager::Instance().GetResource(stock.resourceType) >= stock.amount);
  if (resourceAni) SetIcon(stock.resourceType);
}

void WarehouseResourceItem::SetIcon(Resource::Type type) {
  if (type == Resource::Type::REPAIR_KIT) {
    resourceAni->Show(GameManager::GetResourceSprites(type));
  } else {
    resourceAni->Pause();
    resourceImage->sprite = GameManager::GetResourceSprite(type);
  }
  // Starting from 1 undoes the scale of an earlier type when this one has no entry in
  // resourceSizes. Of several entries for a type, the last wins.
  float scale = 1;
  for (const auto& size : resourceSizes) {
    if (size.type == type) scale = size.scale;
  }
  resourceImage->Object().SetLocalScale({scale, scale});
  resourceImage->SetNativeSize();
}

}  // namespace vosk
