/*
 * Fills a row for one timed batch with the product's picture, its amount and its duration in
 * minutes.
 */
#include "game/screens/ProductTimeList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(ProductTimeItem, ListRow) { SETTINGS(productImage, productText, timeText); }
COMPONENT(ProductTimeList, ListBase) {}

void ProductTimeItem::SetData(const ProductTimeData& option) {
  ListItem::SetData(option);
  productImage->sprite = GameManager::GetResourceSprite(option.type);
  productText->text = std::to_string(option.amount);
  // The time is kept in the unit of kMinute, so ten times kMinute is shown as 10.
  timeText->text = TextManager::Format("minute", option.time / DateTime::kMinute);
}

}  // namespace vosk
