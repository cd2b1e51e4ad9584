/*
 * Fills one row with an amount or a building requirement, and its check mark when the requirement
 * is met. The `SetData` overloads work out text and check and pass them to `SetAmount`; those for
 * resources also choose the picture through `SetIcon`. `Bling` pulses a second text layer, which
 * `SetAmount` keeps equal to the main one.
 */
#include "game/presentation/ResourceListItem.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"

namespace vosk {

RECORD(ResourceListItem::ResourceImageSize) { SETTINGS(type, scale, flip); }
COMPONENT(ResourceListItem, Component) {
  SETTINGS(resourceSizes, resourceImage, resourceAni, numText, checkObject, blingText, blingDuration);
}

void ResourceListItem::SetData(Resource::Type type, int num) {
  // Met when the player holds at least `num`: 50 of 50 is checked, 49 is not. Without a check mark
  // the stock is not looked up.
  SetAmount(Util::GroupDigits(num), checkObject && GameManager::Instance().GetResource(type) >= num);
  SetIcon(type);
}

void ResourceListItem::SetData(Resource::Type type, const std::string& num) {
  // Free text cannot be compared with the stock, so it is shown unchecked.
  SetAmount(num, false);
  SetIcon(type);
}

void ResourceListItem::SetData(Building::Type buildingType, int level) {
  // No required building counts as met. The building overload leaves the icon as it is.
  if (buildingType == Building::Type::NONE) return SetAmount(TextManager::Get("no_require"), true);
  const BuildingManager& buildings = BuildingManager::Instance();
  SetAmount(fmt::format("{} Lv.{}", buildings.GetName(buildingType), level),
            buildings.IsBuildingLevel(buildingType, level));
}

void ResourceListItem::Bling(bool on) {
  if (!blingText) return;
  // The pulse loops without end, so it must be killed here before it is restarted or switched off.
  blingTweener.Kill();
  blingText->SetActive(on);
  if (!on) return;
  // Starts transparent, so that the alpha swings between 0 and 1.
  blingText->color.a = 0;
  blingTweener =
      Tween::Fade(*blingText, 1, blingDuration).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
}

void ResourceListItem::SetAmount(const std::string& amount, bool checked) {
  numText->text = amount;
  if (blingText) blingText->text = amount;
  if (checkObject) checkObject->SetActive(checked);
}

void ResourceListItem::SetIcon(Resource::Type type) {
  using enum Resource::Type;
  if (type == REPAIR_KIT || type == WORKER || type == WORKER_EXTEND) {
    if (resourceAni) resourceAni->Show(GameManager::GetResourceSprites(type));
  } else {
    // Paused before the still picture is set, so that a running animation does not replace it.
    if (resourceAni) resourceAni->Pause();
    resourceImage->sprite = GameManager::GetResourceSprite(type);
    resourceImage->SetNativeSize();
  }

  ResourceImageSize size;
  for (const ResourceImageSize& entry : resourceSizes) {
    // The last matching entry wins; a type without an entry gets the default size.
    if (entry.type == type) size = entry;
  }
  // A flip mirrors the width alone: a scale of 0.8 becomes (-0.8, 0.8).
  resourceImage->Object().SetLocalScale({size.flip ? -size.scale : size.scale, size.scale});
}

}  // namespace vosk
