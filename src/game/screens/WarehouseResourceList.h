// The warehouse's stock: resources against their caps, and building boosters.
#pragma once

#include "game/presentation/CustomList.h"
#include "game/presentation/ResourceListItem.h"

namespace vosk {

struct WarehouseResourceData {
  enum class Type { NONE, RESOURCE, BUILDING_BOOSTER };

  Type type = Type::NONE;
  Resource::Type resourceType = Resource::Type::NONE;
  int amount = 0;
  int maxAmount = 0;  // of a resource
  int time = 0;       // a booster's seconds
};

class WarehouseResourceItem : public ListItem<WarehouseResourceData> {
 public:
  List<ResourceListItem::ResourceImageSize> resourceSizes;
  Ref<Image> resourceImage;
  Ref<UI2DSpriteAnimation> resourceAni;  // without it the icon stays as it is
  Ref<Text> timeText;
  Ref<Text> numText;
  Ref<SceneObject> checkObject;  // optional

  void SetData(const WarehouseResourceData& stock) override;

 private:
  void SetIcon(Resource::Type type);
};

class WarehouseResourceList : public CustomList<WarehouseResourceData> {
 public:
  using Data = WarehouseResourceData;
  using Type = Data::Type;
};

}  // namespace vosk
