/*
 * Turns one reward into a picture and an amount text, and gathers lists of rewards into totals or
 * a sentence. A row's data goes through SetData to ShowPicture, which chooses between the coin
 * animation, the box and the shared picture, and then to AmountOf for the wording. The two free
 * functions work on plain lists and touch no row.
 */
#include "game/presentation/RewardItem.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/Names.h"
#include "game/foundation/TextManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupPackage.h"
#include "game/units/CharacterManager.h"

namespace vosk {

RECORD(RewardItem::ResourceImageSize) { SETTINGS(type, scale); }
COMPONENT(RewardItem, ListRow) {
  SETTINGS(rewardAni, rewardImage, coinAni, amountText, boxObj, saleText, characterItemScale, resourceSizes);
}
COMPONENT(RewardItemList, ListBase) {}

// Rewards are the same kind when type, id and level all match. Two such with amounts 50 and 30
// become one entry of 80 at the place of the first; another level gets its own entry.
List<RewardItemData> RewardKinds(const List<RewardItemData>& rewards) {
  List<RewardItemData> totals;
  for (const RewardItemData& reward : rewards) {
    const auto same = std::ranges::find_if(totals, [&](const RewardItemData& total) {
      return total.type == reward.type && total.id == reward.id && total.level == reward.level;
    });
    if (same == totals.end()) {
      totals.push_back(reward);
    } else {
      // A sum too large for the amount stays at the limit instead of wrapping around.
      same->amount = Util::SaturatingAdd(same->amount, reward.amount);
      same->active = same->active || reward.active;
    }
  }
  return totals;
}

// Each entry's id is read as a resource type, so the caller must pass resources and no other
// rewards.
std::string LeftOutText(const List<RewardItemData>& leftOut) {
  std::string kinds;
  for (const RewardItemData& reward : leftOut) {
    if (!kinds.empty()) kinds += ", ";
    kinds += Util::GroupDigits(reward.amount) + " " + ResourceName(static_cast<Resource::Type>(reward.id));
  }
  return kinds.empty() ? "" : TextManager::Format("reward_left_out", kinds);
}

// Display only: the row keeps no record.
void RewardItem::SetData(const Data& reward) {
  // A reward of type NONE leaves the picture and the amount as they were.
  if (reward.type != Type::NONE) {
    ShowPicture(reward);
    amountText->text = AmountOf(reward);
  }
  // Comes after ShowPicture, since the native size depends on the sprite that was put in.
  rewardImage->SetNativeSize();
  if (!saleText) return;
  if (const auto package = GetComponentInParent<PopupPackage>()) {
    saleText->text = Util::Format("{0}%", package->GetData().sale);
  }
}

void RewardItem::ShowPicture(const Data& reward) {
  if (coinAni) coinAni->SetActive(reward.type == Type::COIN);
  if (boxObj) boxObj->SetActive(reward.type == Type::BOX);
  rewardAni->SetActive(reward.type != Type::COIN && reward.type != Type::BOX);

  float scale = 1;
  switch (reward.type) {
    case Type::COIN:
      if (!coinAni) break;
      coinAni->ResetToBeginning();
      coinAni->SetEnabled(reward.active);
      break;
    case Type::CHARACTER: rewardAni->Show(CharacterManager::Instance().GetAnimationSprites(reward.id)); break;
    case Type::MECHANIC: rewardAni->Show(ObstacleManager::Instance().GetAnimationSprites(reward.id)); break;
    case Type::CHARACTER_ITEM:
      ShowStill(GameManager::GetCharacterItemSprite(static_cast<CharacterItemType>(reward.id), reward.level));
      scale = characterItemScale;
      break;
    case Type::SKILL: ShowStill(GameManager::GetSkillSprite(static_cast<SkillType>(reward.id))); break;
    case Type::RESOURCE: {
      const auto kind = static_cast<Resource::Type>(reward.id);
      // These two kinds have several frames to play; other resources have a single sprite.
      if (kind == Resource::Type::REPAIR_KIT || kind == Resource::Type::WORKER_EXTEND) {
        rewardAni->Show(GameManager::GetResourceSprites(kind));
      } else {
        ShowStill(GameManager::GetResourceSprite(reward));
      }
      // A kind without an entry keeps the scale of 1; with two entries for it, the later one
      // counts.
      for (const ResourceImageSize& entry : resourceSizes) {
        if (entry.type == kind) scale = entry.scale;
      }
      break;
    }
    case Type::BUILDING_BOOSTER: ShowStill(GameManager::GetResourceSprite(Resource::Type::BUILDING_BOOSTER)); break;
    case Type::NONE:
    case Type::BOX: break;
  }
  // Set for every type, so that a row used again does not keep the scale of its last reward.
  rewardImage->Object().SetLocalScale({scale, scale});
}

void RewardItem::ShowStill(const Sprite* sprite) {
  // A running animation would replace the still with its next frame where both draw on the same
  // image.
  rewardAni->Pause();
  rewardImage->sprite = sprite;
}

std::string RewardItem::AmountOf(const Data& reward) {
  switch (reward.type) {
    case Type::RESOURCE:
      // A boost's amount is a length of time, not a count.
      if (reward.IsBoost()) return Util::GetTimeString(reward.amount);
      if (static_cast<Resource::Type>(reward.id) == Resource::Type::WORKER_EXTEND) {
        return fmt::format("{}x{}", TextManager::Get("worker_extend"), reward.amount);
      }
      [[fallthrough]];
    case Type::COIN:
    case Type::BOX: return Util::GroupDigits(reward.amount);
    // Here the level gives the length of time and the amount says how many there are.
    case Type::BUILDING_BOOSTER: return fmt::format("{}x{}", Util::GetTimeAmount(reward.level), reward.amount);
    default: return std::to_string(reward.amount);
  }
}

}  // namespace vosk
