/*
 * Draws a package's row each second until its time has run out, then has the HUD update its
 * package list.
 */
#include "game/screens/SalePackageList.h"

#include "engine/content/Describe.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/GameUIManager.h"
#include "game/rules/GameManager.h"

namespace vosk {

COMPONENT(SalePackageItem, ListRow) { SETTINGS(nameText, remainTimeText); }
COMPONENT(SalePackageList, ListBase) {}

void SalePackageItem::SetData(const SalePackageData& package) {
  // CountDown reads data, so the new package is handed to the base class before the routine
  // starts.
  ListItem::SetData(package);
  countdown.Stop();
  countdown = Start(CountDown());
}

Routine SalePackageItem::CountDown() {
  const GameManager& game = GameManager::Instance();
  // Only this first reading is raised to 0, so a package that has already expired is still drawn
  // once. Later readings may fall below 0, and that ends the loop: 1 and 0 are drawn, -1 is not.
  int remain = std::max(game.GetPackageRemainTime(data), 0);
  do {
    // The name too, so that it follows a change of language.
    nameText->text = TextManager::Get(data.name);
    remainTimeText->text = Util::GetTimeHourString(remain);
    co_await Seconds(1);
    remain = game.GetPackageRemainTime(data);
  } while (remain >= 0);
  Hud().UpdatePackageList();
}

}  // namespace vosk
