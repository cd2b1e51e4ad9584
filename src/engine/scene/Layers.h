// The named layers of content/Layers.yaml, and which of them touch each other.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Current.h"

namespace vosk {

class Node;

struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask All() { return {~0u}; }
  constexpr bool Has(int layer) const { return (bits >> layer & 1) != 0; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

class Layers : public Current<Layers> {
 public:
  static constexpr int kMax = 32;

  explicit Layers(const Node& table) { Define(table); }
  // Replaces the table; only while the scene is empty.
  void Define(const Node& table);

  // Both throw on an unknown name.
  int Index(std::string_view name) const;
  LayerMask Mask(std::string_view name) const { return {1u << Index(name)}; }
  const std::string& Name(int layer) const { return names.at(layer); }
  LayerMask Touching(int layer) const { return touching.at(layer); }

 private:
  std::vector<std::string> names;
  std::vector<LayerMask> touching;
};

}  // namespace vosk
