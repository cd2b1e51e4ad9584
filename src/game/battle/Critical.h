// Critical hits: what they deal, and the marker that shows them.
#pragma once

#include "engine/core/Math.h"

namespace vosk {

class HPObject;
enum class DamageType;

// `damage` itself unless the hit is critical.
int HitDamage(int damage, bool critical);
// Deals `HitDamage`. A critical hit is marked on the side of the body that faces `from`.
void DealHit(HPObject& target, Vec2 from, int damage, DamageType type, bool critical);

}  // namespace vosk
