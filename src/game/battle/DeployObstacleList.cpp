/*
 * Fills the list rows for mechanic items. Both kinds of row pass their model to ShowModel for the
 * picture, level and name; the row for a model then adds its two prices, and the row for an owned
 * item adds a hit point bar.
 */
#include "game/battle/DeployObstacleList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/ObstacleManager.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/ResourceListItem.h"
#include "game/presentation/UI2DSpriteAnimation.h"

namespace vosk {

COMPONENT(DeployObstacleModelItem, ListRow) { SETTINGS(ani, levelText, nameText, woodResourceItem, ironResourceItem); }
COMPONENT(DeployObstalceListItem, ListRow) { SETTINGS(obstacleAnimation, levelText, nameText, hpImage); }
COMPONENT(DeployObstacleList, ListBase) {}

namespace {

void ShowModel(const ObstacleModelData& model, UI2DSpriteAnimation& picture, Text& level, Text& name) {
  picture.frames = ObstacleManager::Instance().GetAnimationSprites(model.path);
  picture.ResetToBeginning();
  level.text = Util::Format("Lv.{0}", model.level);
  name.text = TextManager::Get(model.name);
}

}  // namespace

void DeployObstacleModelItem::SetData(const std::shared_ptr<ObstacleModelData>& model) {
  ListItem::SetData(model);
  ShowModel(*model, *ani, *levelText, *nameText);
  const ObstacleManager& obstacles = ObstacleManager::Instance();
  woodResourceItem->SetData(Resource::Type::WOOD, obstacles.GetLinePrice(model->resourceWood));
  ironResourceItem->SetData(Resource::Type::IRON, obstacles.GetLinePrice(model->resourceIron));
}

void DeployObstalceListItem::SetData(const std::shared_ptr<ObstacleCurrentData>& item) {
  ListItem::SetData(item);
  // Without a model the row keeps the picture and texts that it had, and only the bar is updated.
  if (const auto model = ObstacleManager::Instance().GetModelData(item->modelId)) {
    ShowModel(*model, *obstacleAnimation, *levelText, *nameText);
  }
  // The casts avoid integer division: 30 of 120 hit points fill 0.25 of the bar. A maxHp of 0 is
  // taken as 1, so nothing is divided by zero.
  hpImage->fillAmount = static_cast<float>(item->currentHp) / static_cast<float>(std::max(item->maxHp, 1));
}

}  // namespace vosk
