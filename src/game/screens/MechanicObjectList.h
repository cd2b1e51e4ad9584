// A list of mechanic models, in the factory and on the defence line.
#pragma once

#include <memory>

#include "game/presentation/CustomList.h"

namespace vosk {

struct ObstacleModelData;

class MechanicObjectList : public CustomList<std::shared_ptr<ObstacleModelData>> {};

}  // namespace vosk
