// A list of mechanic models, in the factory and on the defence line, and the factory's row.
#pragma once

#include <memory>

#include "game/presentation/CustomList.h"

namespace vosk {

class Text;
class UI2DSpriteAnimation;
struct ObstacleModelData;

class MechanicObjectListItem : public ListItem<std::shared_ptr<ObstacleModelData>> {
 public:
  Ref<UI2DSpriteAnimation> ani;
  Ref<SceneObject> lockObj;  // optional, with its text
  Ref<Text> unlockLevelText;
  Ref<Text> levelText;
  Ref<Text> nameText;

  void SetData(const std::shared_ptr<ObstacleModelData>& model) override;
  void ClickItem() override;
};

class MechanicObjectList : public CustomList<std::shared_ptr<ObstacleModelData>> {};

// Whether the factory is too low for that model. A level that is being built counts already.
bool IsLockedInFactory(const ObstacleModelData& model);

}  // namespace vosk
