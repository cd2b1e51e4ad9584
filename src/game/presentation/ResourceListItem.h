// A resource's icon with an amount: a holding on the HUD, a cost with its check mark, or a building requirement.
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "game/foundation/Kinds.h"

namespace vosk {

class Image;
class Text;
class UI2DSpriteAnimation;

class ResourceListItem : public Component {
 public:
  struct ResourceImageSize {
    Resource::Type type{};
    float scale = 1;
    bool flip = false;
  };

  List<ResourceImageSize> resourceSizes;
  Ref<Image> resourceImage;
  Ref<UI2DSpriteAnimation> resourceAni;
  Ref<Text> numText;
  Ref<SceneObject> checkObject;
  Ref<Text> blingText;
  float blingDuration = 0.25f;

  // A cost; the check mark shows when the player holds that much.
  void SetData(Resource::Type type, int num);
  // A ready-made text, without the check mark.
  void SetData(Resource::Type type, const std::string& num);
  // A requirement; the icon stays as it is.
  void SetData(Building::Type buildingType, int level);
  void Bling(bool on);

 private:
  void SetIcon(Resource::Type type);
  void SetAmount(const std::string& amount, bool checked);

  Tween blingTweener;
};

}  // namespace vosk
