/*
 * Builds a text key from the lower-case enum name and looks it up: ATK at level 2 gives
 * character_item_atk_2.
 */
#include "game/foundation/Names.h"

#include "game/foundation/TextManager.h"

namespace vosk {

std::string ResourceName(Resource::Type type) { return TextManager::Get(Util::ToLower(EnumName(type))); }

std::string CharacterItemName(CharacterItemType type, int level) {
  return TextManager::Get(Util::Format("character_item_{0}_{1}", Util::ToLower(EnumName(type)), level));
}

}  // namespace vosk
