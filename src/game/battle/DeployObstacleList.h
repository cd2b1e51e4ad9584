// The rows that show mechanic items: one that can be built on the line, and one that the player owns.
#pragma once

#include <memory>

#include "game/presentation/CustomList.h"

namespace vosk {

class Image;
class ResourceListItem;
class Text;
class UI2DSpriteAnimation;
struct ObstacleCurrentData;
struct ObstacleModelData;

class DeployObstacleModelItem : public ListItem<std::shared_ptr<ObstacleModelData>> {
 public:
  Ref<UI2DSpriteAnimation> ani;
  Ref<Text> levelText;
  Ref<Text> nameText;
  Ref<ResourceListItem> woodResourceItem;
  Ref<ResourceListItem> ironResourceItem;

  void SetData(const std::shared_ptr<ObstacleModelData>& model) override;
};

class DeployObstalceListItem : public ListItem<std::shared_ptr<ObstacleCurrentData>> {
 public:
  Ref<UI2DSpriteAnimation> obstacleAnimation;
  Ref<Text> levelText;
  Ref<Text> nameText;
  Ref<Image> hpImage;

  void SetData(const std::shared_ptr<ObstacleCurrentData>& item) override;
};

class DeployObstacleList : public CustomList<std::shared_ptr<ObstacleCurrentData>> {};

}  // namespace vosk
