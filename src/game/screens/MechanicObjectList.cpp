#include "game/screens/MechanicObjectList.h"

#include "engine/content/Describe.h"

namespace vosk {

COMPONENT(MechanicObjectList, ListBase) {}

}  // namespace vosk
