/*
 * Labels a row with the "stage_day" text, filled with the stage number; the list adds no settings
 * of its own.
 */
#include "game/screens/StageSelectList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"

namespace vosk {

COMPONENT(StageSelectItem, ListRow) { SETTINGS(stageText); }
COMPONENT(StageSelectList, ListBase) {}

void StageSelectItem::SetData(const StageSelectData& stage) {
  ListItem::SetData(stage);
  stageText->text = TextManager::Format("stage_day", stage.stage);
}

}  // namespace vosk
