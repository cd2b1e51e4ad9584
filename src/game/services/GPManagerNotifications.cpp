/*
 * Schedules notifications when the game pauses and removes them all when it resumes.
 * ScheduleNotification asks the managers how many seconds the healing, the upgrades and the
 * productions still need, and passes each one that is unfinished to Notify, which builds the
 * platform's notification.
 */
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "game/foundation/Names.h"
#include "game/foundation/PrefsKey.h"
#include "game/foundation/TextManager.h"
#include "game/rules/GameManager.h"
#include "game/services/GPManager.h"
#include "game/town/BuildingManager.h"
#include "game/town/BuildingObject.h"
#include "platform/Notifications.h"
#include "platform/Platform.h"
#include "platform/Preferences.h"

namespace vosk {
namespace {

constexpr int kHealId = 1;

}  // namespace

void GPManager::OnPause(bool paused) {
  if (!paused) return Platform::Get().notifications->RemoveAll();
  if (Preferences::Get().GetInt(PrefsKey::LOCAL_PUSH) == 1) ScheduleNotification();
}

void GPManager::ScheduleNotification() {
  const GameManager& game = GameManager::Instance();
  const BuildingManager& buildings = BuildingManager::Instance();
  // Until the town has been set up, the managers know nothing of any work.
  if (!game.playerData || buildings.buildingDatas.empty()) return;

  // A switch that is off counts as no time left, so one test covers both that and having nobody to
  // heal.
  if (const int remain = notiCompleteHeal ? game.GetHealTotalTime() : 0; remain > 0) {
    Notify(kHealId, remain, TextManager::Get("noti_complete_heal"));
  }
  // Both loops count on from the healing's id, so that no two notifications of one pause share an
  // id. Two upgrades and one production get 2, 3 and 4, and 1 stays the healing's even when none
  // is scheduled.
  int id = kHealId;
  for (const auto& building : buildings.GetUpgradingBuildings()) {
    const int remain = building->RemainTime();
    if (!notiCompleteUpgrade || remain <= 0) continue;
    Notify(++id, remain, TextManager::Format("noti_complete_upgrade", buildings.GetName(building->modelData->type)));
  }
  for (const auto& building : buildings.GetProducingBuildings()) {
    // On a trip it has no scene object to ask.
    const int remain = building->obj ? building->obj->RemainTimeFullCharge() : 0;
    if (!notiCompleteProduce || remain <= 0) continue;
    const std::string product = ResourceName(building->modelData->productType);
    Notify(++id, remain, TextManager::Format("noti_complete_produce", product));
  }
}

void GPManager::Notify(int id, int seconds, std::string text) const {
  Notification notification{id, seconds, TextManager::Get("title"), std::move(text), "push_icon_96"};
  if (icon) {
    // The large icon is named by its texture page's file and the sprite's rectangle there, rounded
    // to whole texels.
    const Rect& area = icon->texels;
    notification.largeIcon = {icon->page->file, RoundToInt(area.x), RoundToInt(area.y), RoundToInt(area.width),
                              RoundToInt(area.height)};
  }
  Platform::Get().notifications->Schedule(notification);
}

}  // namespace vosk
