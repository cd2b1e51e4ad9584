// The timed batches that the production screen offers.
#pragma once

#include "game/foundation/Records.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class Image;
class Text;

class ProductTimeItem : public ListItem<ProductTimeData> {
 public:
  Ref<Image> productImage;
  Ref<Text> productText;
  Ref<Text> timeText;

  void SetData(const ProductTimeData& option) override;
};

class ProductTimeList : public CustomList<ProductTimeData> {
 public:
  using Data = ProductTimeData;
};

}  // namespace vosk
