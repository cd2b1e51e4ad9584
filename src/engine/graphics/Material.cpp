/*
 * Keeps a material as named values, each paired with the function that writes it into a Shading.
 * Names are resolved when a value is set, so applying a material only walks through its
 * properties.
 */
#include "engine/graphics/Material.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Graphics.h"

namespace vosk {
namespace {

constexpr int kStencilNotEqual = 6;

using Effect = void (*)(Shading& shading, Color value);

// Plain numbers arrive in the red channel, where SetFloat puts them. Clamped ones end up between 0
// and 1, so 1.5 becomes 1.
constexpr std::pair<std::string_view, Effect> kEffects[] = {
    {"_Color", [](Shading& shading, Color value) { shading.color = value; }},
    {"_EffectAmount", [](Shading& shading, Color value) { shading.effectAmount = Clamp01(value.r); }},
    {"_EffectColor", [](Shading& shading, Color value) { shading.effectColor = value; }},
    {"_Additive", [](Shading& shading, Color value) { shading.additive = Clamp01(value.r); }},
    {"_Outline", [](Shading& shading, Color value) { shading.outline = value.r > 0; }},
    {"_OutlineColor", [](Shading& shading, Color value) { shading.outlineColor = value; }},
    {"_OutlineSize", [](Shading& shading, Color value) { shading.outlineSize = value.r; }},
    {"_StencilComp", [](Shading& shading, Color value) { shading.outsideMask = value.r == kStencilNotEqual; }},
};

Effect EffectOf(const std::string& name) {
  for (const auto& [known, effect] : kEffects) {
    if (known == name) return effect;
  }
  return nullptr;
}

}  // namespace

Material::Material(const Node& description) {
  for (const Node& property : description.Map()) {
    // Tested first, since the table of effects does not know this name and the next branch would
    // refuse it.
    if (property.key == "effectColorFrom") {
      Material* source = nullptr;
      describe::Read(property, source);
      effectColorFrom = source;
    } else if (!EffectOf(property.key)) {
      // The ending decides how a value is read: _OutlineColor as a colour, _OutlineSize as a
      // number.
      property.Fail("a material has no property " + property.key);
    } else if (property.key.ends_with("Color")) {
      Color value;
      describe::Read(property, value);
      SetColor(property.key, value);
    } else {
      SetFloat(property.key, property.Float());
    }
  }
}

float Material::GetFloat(const std::string& name) const {
  const Property* property = properties.Find(name);
  return property ? property->value.r : 0;
}

Color Material::GetColor(const std::string& name) const {
  const Property* property = properties.Find(name);
  return property ? property->value : Color{};
}

void Material::SetFloat(const std::string& name, float value) { SetColor(name, {value}); }

// A name without an effect is stored with a null function: it can be read back, but ApplyTo passes
// over it.
void Material::SetColor(const std::string& name, Color value) { properties[name] = {value, EffectOf(name)}; }

void Material::ApplyTo(Shading& shading) const {
  // Looked up at each use, so later changes to the source show. It comes before the material's own
  // properties, so an _EffectColor of its own wins.
  if (effectColorFrom) shading.effectColor = effectColorFrom->GetColor("_Color");
  for (const auto& [name, property] : properties) {
    if (property.apply) property.apply(shading, property.value);
  }
}

Material* LoadMaterial(const std::string& path) { return Graphics::Get().FindMaterial(path); }

void describe::Read(const Node& node, Material*& value) {
  // Empty text means no material and is no error; only a name that leads nowhere fails.
  value = node.Text().empty() ? nullptr : LoadMaterial(node.Text());
  if (!value && !node.Text().empty()) node.Fail("there is no material " + node.Text());
}

}  // namespace vosk
