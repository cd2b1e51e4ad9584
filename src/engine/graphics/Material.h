// Named properties that change how a picture is drawn. A material from content is shared: a change shows on everything
// that uses it. Each sprite renderer and graphic also has `properties` of its own, which win over its material's.
//
//   _Color                                   multiplies the picture
//   _EffectAmount, _EffectColor              how far the picture turns into its own grey, and that grey's tint
//   _Additive                                1 adds the picture's light instead of covering
//   _Outline, _OutlineColor, _OutlineSize    1 draws a rim that many design pixels wide
//   _StencilComp                             6 draws a graphic outside its mask instead of inside
#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace vosk {

class Node;

// What the properties come to.
struct Shading {
  Color color;
  Color effectColor;
  float effectAmount = 0;
  float additive = 0;
  bool outline = false;
  Color outlineColor;
  float outlineSize = 1;
  bool outsideMask = false;

  Color Filter(Color plain) const { return Lerp(plain, effectColor * plain.Grayscale(), effectAmount); }
};

class Material {
 public:
  Material() = default;
  // Throws `ContentError`.
  explicit Material(const Node& description);

  // A property that was never set reads as 0, or white.
  float GetFloat(const std::string& name) const;
  int GetInt(const std::string& name) const { return RoundToInt(GetFloat(name)); }
  Color GetColor(const std::string& name) const;
  void SetFloat(const std::string& name, float value);
  void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetColor(const std::string& name, Color value);

  // Overrides what this material has a property for.
  void ApplyTo(Shading& shading) const;

 private:
  struct Property {
    Color value;  // a number is kept in `r`
    void (*apply)(Shading& shading, Color value) = nullptr;
  };

  OrderedMap<std::string, Property> properties;
  const Material* effectColorFrom = nullptr;  // its "_Color" serves as this one's "_EffectColor"
};

// By its path without the ending ("Material/GrayScale"); null when there is none.
Material* LoadMaterial(const std::string& path);

}  // namespace vosk
