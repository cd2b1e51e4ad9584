// The names that the player knows goods by, in the current language.
#pragma once

#include <string>

#include "game/foundation/Kinds.h"

namespace vosk {

std::string ResourceName(Resource::Type type);
std::string CharacterItemName(CharacterItemType type, int level);

}  // namespace vosk
