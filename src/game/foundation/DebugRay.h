// A ray cast that a developer can watch.
#pragma once

#include "engine/physics/Collider.h"

namespace vosk::Util {

// With `draw`, the ray shows for one frame: red up to what it hit, or green all the way.
RayHit DebugRaycast(Vec2 origin, Vec2 direction, float length, LayerMask mask, bool draw);

}  // namespace vosk::Util
