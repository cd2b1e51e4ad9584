/*
 * Keeps the hit points of one object and carries each change to the gauge, the listeners and the
 * unit's saved data. `SetExactHP` begins a life, `Damage` lowers it and calls `Dead` at zero, and
 * `Dead` closes it by clearing `alive`. A timed routine holds `invincible`, during which `Damage`
 * does nothing. The saved figures follow through `WriteBack`, which `Damage` and `ChargeFull` call
 * but the setters and `ChargeHP` do not.
 */
#include "game/units/HPObject.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/battle/Battlefield.h"
#include "game/battle/ExplosionObject.h"
#include "game/battle/HitEffect.h"
#include "game/foundation/Util.h"
#include "game/presentation/SoundManager.h"
#include "game/presentation/SpriteRendererShadow.h"
#include "game/rules/GameManager.h"
#include "game/units/Character.h"

namespace vosk {
namespace {

constexpr float kHealShieldSeconds = 3;
constexpr Vec2 kHealEffectOffset{0, 0.3f};

}  // namespace

COMPONENT(HPObject, Component) {
  SETTINGS(isDebug, side, ID, defaultHP, hpGauge, hpDefaultScale, hpFrame, hideDeadGuage, damageInvincibleTime,
           hitEffect, deadEffect, damageSound, deadSound, bodyCollider, deadExplosion, deadExplosionDamageRate,
           damageEvent, DeadEvent);
  HANDLERS(ChargeFull);
}

// A bar 0.2 wide starts at -0.1, so it is centred when full and shrinks towards its left end.
void HPObject::OnCreate() {
  // The bar's pivot is its left end.
  if (hpGauge) hpGauge->Object().SetLocalPosition({-0.5f * hpDefaultScale.x, hpGauge->Object().LocalPosition().y});
}

// A stopped routine never reaches its last line, so the flag is cleared by hand; otherwise the
// object would come back invincible.
void HPObject::OnDisable() {
  invincibleCoroutine.Stop();
  invincible = false;
}

// Looked up on first use and then kept; while none is found, the next call looks again. Code that
// has called this may use `character` directly.
const Ref<Character>& HPObject::GetCharacter() {
  if (!character) character = GetComponent<Character>();
  return character;
}

void HPObject::SetHP(float ratio) { SetHP(defaultHP, ratio); }

// Rounds down: half of 25 gives 12. A ratio of 1 or more takes the maximum as it is, without a
// trip through float that could lose digits of a large number.
void HPObject::SetHP(int maximum, float ratio) {
  SetExactHP(maximum, ratio >= 1 ? maximum : FloorToInt(ratio * static_cast<float>(maximum)));
}

// Undoes what `Dead` did: the body collider comes back on and the death explosion is put away.
// `alive` must be set before `UpdateGauge`, which shows the frame for the living alone.
void HPObject::SetExactHP(int maximum, int current) {
  alive = true;
  defaultHP = maximum;
  currentHP = std::max(0, std::min(current, maximum));
  UpdateGauge();
  if (deadExplosion) deadExplosion->SetActive(false);
  if (bodyCollider) bodyCollider->SetEnabled(true);
}

float HPObject::GetHP() const {
  return defaultHP == 0 ? 0 : static_cast<float>(currentHP) / static_cast<float>(defaultHP);
}

// The sum saturates before it is capped, so a huge amount fills the bar and does not wrap round.
// It leaves `alive` as it was.
void HPObject::ChargeHP(int amount) {
  currentHP = std::min(defaultHP, Util::SaturatingAdd(currentHP, amount));
  UpdateGauge();
}

// Needs a `Character` on the same object. The unit's data is filled before `Init` runs, and
// `WriteBack` then records `currentHP` as it stands after it.
void HPObject::ChargeFull() {
  Character& unit = *GetCharacter();
  currentHP = defaultHP;
  if (const auto& data = unit.GetData(); data && data->currentData) data->currentData->currentHp = data->statData.hp;
  Battlefield::Current().PlayEffect(side == Side::OBSTACLE ? "repair_item" : "repair", Position() + kHealEffectOffset);
  unit.Init();
  WriteBack();
  Invincible(kHealShieldSeconds);
  PlaySound("character_heal", 1);
}

// Zero and negative damage are ignored, so this cannot heal. The gauge is updated after `Dead`,
// when `alive` is already false, so that a frame hidden by `hideDeadGuage` is not shown again.
void HPObject::Damage(int damage, DamageType type, bool critical) {
  if (isDebug) Util::Debug("Damage   ", Object().Name(), "//", invincible, "//", damage);
  if (damage <= 0 || invincible || !alive) return;

  PlaySound(damageSound, 1);
  currentHP = std::max(0, currentHP - damage);
  // Before the death too, since its listeners may end the battle and save.
  WriteBack();
  if (currentHP == 0) Dead(type);
  UpdateGauge();
  if (!hitEffect.empty()) ShowHit(critical);
  if (type == DamageType::FIRE && GetCharacter()) {
    // The burn deepens with the share of the maximum lost in this hit: 20 out of 80 gives 0.25.
    character->SetBurnColor(static_cast<float>(damage) / static_cast<float>(defaultHP));
  }
  if (damageInvincibleTime > 0) Invincible(damageInvincibleTime);
}

void HPObject::ShowHit(bool critical) {
  Battlefield& field = Battlefield::Current();
  const Ref<HitEffect> effect = field.GetEffect(hitEffect).As<HitEffect>();
  if (GetCharacter()) effect->SetHitSprite(character->GetSprite());
  effect->SetColor(critical ? GameManager::Instance().criColor : Color{});
  field.PlayEffect(*effect, Position());
}

// With 150 hit points in play and 100 in `statData`, 100 is written. An obstacle's own record
// takes the number uncapped.
void HPObject::WriteBack() {
  if (!GetCharacter()) return;
  // The tutorial and a developer switch multiply hit points; the save must not keep those.
  if (const auto& data = character->GetData(); data && data->currentData) {
    data->currentData->currentHp = std::min(currentHP, data->statData.hp);
  }
  if (const auto& item = character->GetObstacleData()) item->currentHp = currentHP;
}

// Clearing `alive` first makes a second call return, even one made by a listener of `DeadEvent`.
// The explosion's damage is rounded down: an attack of 25 at a rate of 0.5 gives 12.
void HPObject::Dead(DamageType type) {
  if (!alive) return;
  alive = false;
  PlaySound(deadSound, 0.5f);
  if (hpFrame && hideDeadGuage) hpFrame->SetActive(false);
  DeadEvent(type);
  if (deadExplosion && GetCharacter() && character->GetData()) {
    const auto attack = static_cast<float>(character->GetData()->statData.atk);
    deadExplosion->Explosion(FloorToInt(deadExplosionDamageRate * attack));
  }
  if (bodyCollider) bodyCollider->SetEnabled(false);
  if (!deadEffect.empty()) Battlefield::Current().PlayEffect(deadEffect, Position());
}

// A new period replaces the running one and is not added to it. The old routine has to stop first,
// or it would end the new period early.
void HPObject::Invincible(float seconds) {
  invincibleCoroutine.Stop();
  invincibleCoroutine = Start(StayInvincible(seconds));
}

Routine HPObject::StayInvincible(float seconds) {
  invincible = true;
  co_await Seconds(seconds);
  invincible = false;
}

void HPObject::SetEnableCollider(bool enable) {
  if (bodyCollider) bodyCollider->SetEnabled(enable);
  if (hpFrame) hpFrame->SetActive(enable);
  if (!GetCharacter() || !character->isNightMode) return;
  if (hpFrame) hpFrame->GetOrAddComponent<SpriteRendererShadow>();
  if (hpGauge) hpGauge->Object().GetOrAddComponent<SpriteRendererShadow>();
}

// Without a collider the body shrinks to a point at the object's position, which the centre and
// the closest point then both return.
Rect HPObject::BodyBounds() const { return bodyCollider ? bodyCollider->Bounds() : Rect::Around(Position(), {}); }

Vec2 HPObject::GetCenterPosition() const { return BodyBounds().Center(); }

Vec2 HPObject::GetClosestPostion(Vec2 point) const { return BodyBounds().ClosestPoint(point); }

void HPObject::PlaySound(const std::string& name, float volume) {
  if (!name.empty()) SoundManager::Instance().PlayEffect(&Object(), name, volume);
}

// `damageEvent` fires on heals and on `SetHP` as well, so its listeners get the share left, not a
// sign of a hit.
void HPObject::UpdateGauge() {
  const float ratio = GetHP();
  if (hpFrame && alive) hpFrame->SetActive(true);
  if (hpGauge) hpGauge->Object().SetLocalScale({ratio * hpDefaultScale.x, hpDefaultScale.y});
  damageEvent(ratio);
}

}  // namespace vosk
