/*
 * Runs a drop from its throw to its return to the pool. FieldItem::Init hides the collectible and
 * plays the throw, whose end calls ShowItem; that hands the ItemObject a completion action and
 * starts its timers. A tap, a collector, the end of its lifetime or a direct call then leads to
 * ItemObject::Complete, which reports back to GetComplete for the reward and PutAway.
 */
#include "game/battle/FieldItem.h"

#include "engine/content/Describe.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/Effect.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/IndicatorObject.h"
#include "game/presentation/SpriteOverlays.h"
#include "game/rules/GameManager.h"
#include "game/units/CharacterItem.h"

namespace vosk {

RECORD(ItemData) { SETTINGS(path, type, amount); }

COMPONENT(ItemObject, Component) {
  SETTINGS(itemData, warningTime, lifeTime, autoGet, bling, magneticSpeed);
  HANDLERS(ClickItem);
}
COMPONENT(FieldItem, Component) { SETTINGS(item, initEffect, getEffect, spawnPosition); }
COMPONENT(ItemStateIcon, Component) { SETTINGS(frameSprite, enableObj, disableAlpha); }

void ItemObject::Init() {
  if (BattleManager::HasInstance() && BattleManager::Instance().indicatorItemTypes.Contains(itemData.type)) {
    BattleManager& battle = BattleManager::Instance();
    indicator = battle.indicatorPooler.Get("indicator", battle.uiParent);
    indicator->SetActive(true);
    indicator->SetTarget(&Object(), battle.battleUICamera);
  }
  complete = false;
  if (bling) bling->SetEnabled(false);
  SetActive(true);
  // Items that collect themselves give no warning, as they are not lost when their time is up.
  if (!autoGet && warningTime > 0) Start(Warn());
  if (lifeTime > 0) Start(Expire());
}

void ItemObject::OnDisable() {
  // The member is cleared first, so a marker is returned to its pool once however often this runs.
  const Ref<IndicatorObject> marker = std::exchange(indicator, nullptr);
  if (!marker) return;
  marker->SetActive(false);
  if (BattleManager::HasInstance()) BattleManager::Instance().indicatorPooler.Put(marker);
}

Routine ItemObject::Warn() {
  co_await Seconds(warningTime);
  if (bling) bling->SetEnabled(true);
}

Routine ItemObject::Expire() {
  co_await Seconds(lifeTime);
  Complete(autoGet);
}

void ItemObject::OnTriggerEnter(Collider& other) {
  if (complete) return;
  if (BattleManager::HasInstance() && other.Object().Tag() == BattleManager::MAGNETIC_TAG) {
    // A magnet only starts the pull; the item still has to touch a collector or otherwise
    // complete.
    if (BattleManager::Instance().magneticItemTypes.Contains(itemData.type)) Start(BePulled(&other.Object()));
  } else if (const Ref<CharacterItem> collector = other.GetComponentInParent<CharacterItem>()) {
    collector->GetItem(itemData);
    Complete(true);
  }
}

Routine ItemObject::BePulled(Ref<SceneObject> magnet) {
  for (float pull = 0; magnet;) {
    // The share of the remaining distance covered per frame grows with time, so the item speeds
    // up: at a magneticSpeed of 0.3 it is 0.3 after one second.
    pull += Time::Delta() * magneticSpeed;
    // While time stands still `pull` keeps its value, and without this test the item would go on
    // moving.
    if (Time::Delta() > 0) SetPosition(Lerp(Position(), magnet->Position(), pull));
    co_await EndOfFrame();
  }
}

void ItemObject::Complete(bool getItem) {
  if (complete) return;
  // Set before the action runs, so a tap and a touch in the same frame cannot both count. Stopping
  // the routines also ends the pull and the expiry timer.
  complete = true;
  StopAllRoutines();
  if (completeAction) completeAction(getItem);
}

void FieldItem::Init(Vec2 initPosition) { Init(initPosition, Util::GetRandomPosition(spawnPosition)); }

void FieldItem::Init(Vec2 initPosition, Vec2 targetPosition) {
  creditedAhead = false;
  item->SetActive(false);
  if (getEffect) getEffect->SetActive(false);
  SetPosition(initPosition);
  SetActive(true);
  item->Object().SetLocalPosition(targetPosition);
  initEffect->Init({}, targetPosition, [this] {
    // The drop may have been put away during the throw, and must not show its item then.
    if (IsActive()) ShowItem();
  });
}

void FieldItem::ShowItem() {
  initEffect->SetActive(false);
  item->SetCompleteAction([this](bool success) { GetComplete(success); });
  item->Init();
}

void FieldItem::Complete(bool isGet) {
  if (initEffect->IsActive()) {
    // In mid-throw the item is shown where the flying piece is now, so a coin leaves from there
    // and not from the landing spot.
    item->SetPosition(initEffect->Position());
    ShowItem();
  }
  if (item->IsActive()) item->Complete(isGet);
}

void FieldItem::GetComplete(bool success) {
  if (!IsActive()) return;
  item->SetActive(false);
  if (success && getEffect) {
    const Vec2 spot = item->Object().LocalPosition();
    getEffect->Init(spot, spot, [this] { PutAway(); });
    return;
  }
  // The flag tells the HUD that the coin is already in the record, and it is cleared as it is
  // read.
  if (success) Hud().ChargeCoin(&item->Object(), std::exchange(creditedAhead, false));
  PutAway();
}

void FieldItem::CreditAhead() {
  // Accepts only a coin that is certain to collect itself, and only once per throw; Init clears
  // the mark for the next use.
  if (creditedAhead || getEffect || !item->autoGet || item->lifeTime <= 0 || item->GetData().type != ItemType::COIN) {
    return;
  }
  creditedAhead = true;
  GameManager::Instance().ChargeCoin(1);
}

void FieldItem::PutAway() {
  SetActive(false);
  Battlefield::Current().PutItem(*this);
}

void ItemStateIcon::Show(bool on) {
  frameSprite->color = Color().WithAlpha(on ? 1 : disableAlpha);
  enableObj->SetActive(on);
}

}  // namespace vosk
