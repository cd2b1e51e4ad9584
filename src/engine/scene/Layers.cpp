/*
 * Turns a table of layer names into indices, in table order, and keeps for each layer a bit mask
 * of the layers it touches.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include "engine/content/Node.h"

namespace vosk {

void Layers::Define(const Node& table) {
  names.clear();
  for (const Node& layer : table.Map()) names.push_back(layer.key);
  if (names.empty() || names.size() > kMax) table.Fail("there must be 1 to 32 layers");
  touching.assign(names.size(), {});
  for (const Node& layer : table.Map()) {
    for (const Node& other : layer.Sequence()) {
      if (!table.Find(other.Text())) other.Fail("unknown layer " + other.Text());
      // Both directions are set, so one listing is enough: if layer 0 lists layer 2, touching[0]
      // gains 4 and touching[2] gains 1.
      touching[Index(layer.key)].bits |= Mask(other.Text()).bits;
      touching[Index(other.Text())].bits |= Mask(layer.key).bits;
    }
  }
}

int Layers::Index(std::string_view name) const {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) throw std::invalid_argument("unknown layer " + std::string(name));
  return static_cast<int>(found - names.begin());
}

}  // namespace vosk
