// One reward as a picture with its amount, and a list of them. Display only.
#pragma once

#include <string>

#include "game/foundation/Records.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class Image;
class Text;
class UI2DSpriteAnimation;
struct Sprite;

class RewardItem : public ListItem<RewardItemData> {
 public:
  using Data = RewardItemData;
  using Type = RewardType;

  struct ResourceImageSize {
    Resource::Type type{};
    float scale = 1;
  };

  Ref<UI2DSpriteAnimation> rewardAni;
  Ref<Image> rewardImage;
  Ref<UI2DSpriteAnimation> coinAni;
  Ref<Text> amountText;
  Ref<SceneObject> boxObj;
  Ref<Text> saleText;
  float characterItemScale = 1;
  List<ResourceImageSize> resourceSizes;

  void SetData(const Data& reward) override;

 private:
  void ShowPicture(const Data& reward);
  void ShowStill(const Sprite* sprite);
  static std::string AmountOf(const Data& reward);
};

class RewardItemList : public CustomList<RewardItemData> {};

// One line for each kind of reward, holding the sum of its amounts, in the order first earned.
List<RewardItemData> RewardKinds(const List<RewardItemData>& rewards);
// What to tell of resources that the warehouse had no room for; empty when there were none.
std::string LeftOutText(const List<RewardItemData>& leftOut);

}  // namespace vosk
