/*
 * Keeps the descriptions of components and records, and uses them to turn content into values. The
 * static objects behind COMPONENT and RECORD register each class before content is read. Preparing
 * settings then finds the field for each key, in the class or its bases, and checks and converts
 * the value once. What comes out is a loader that only writes the finished values into each new
 * copy. Bad content is reported through `Node::Fail`, which must not return, as the code after it
 * relies on the check.
 */
#include "engine/content/Describe.h"

#include <fmt/format.h>

#include <charconv>
#include <typeindex>

#include "engine/content/Classes.h"

namespace vosk::describe {
namespace {

// `byName` and `samples` hold pointers to the entries of `byType`, which stay put when the map
// grows.
struct Registry {
  std::unordered_map<std::type_index, Class> byType;
  std::unordered_map<std::string_view, const Class*> byName;
  std::unordered_map<const Class*, std::unique_ptr<Component>> samples;
};

// Never destroyed, since the samples' destructors must not run after the engine has gone.
Registry& TheRegistry() {
  // Created on first use, since descriptions register from the static initialisers of many files,
  // in no fixed order.
  static Registry& registry = *new Registry;
  return registry;
}

const Class* FindClass(const std::type_info* type) {
  if (!type) return nullptr;
  const auto found = TheRegistry().byType.find(*type);
  return found == TheRegistry().byType.end() ? nullptr : &found->second;
}

template <class Member>
const Member* FindMember(const Class* type, std::vector<Member> Class::*members, std::string_view name) {
  // The class itself comes before its bases, so its own entry hides one of the same name further
  // up. A base without a description ends the search.
  for (; type; type = FindClass(type->base)) {
    for (const Member& member : type->*members) {
      if (member.name == name) return &member;
    }
  }
  return nullptr;
}

const std::vector<Node>& Numbers(const Node& node, std::size_t count) {
  if (!node.IsSequence() || node.items.size() != count) node.Fail(fmt::format("expected {} numbers", count));
  return node.items;
}

}  // namespace

Class& Register(const std::type_info& type, const char* name) {
  Class& info = TheRegistry().byType[type];
  info.name = name;
  TheRegistry().byName[name] = &info;
  return info;
}

const Class* FindComponentClass(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  // Records are listed by name too, but only components have `isInstance`.
  return found != TheRegistry().byName.end() && found->second->isInstance ? found->second : nullptr;
}

const Field* FindField(const Class& type, std::string_view name) { return FindMember(&type, &Class::fields, name); }

const Method* FindMethod(const Class& type, std::string_view name) { return FindMember(&type, &Class::methods, name); }

Component& SampleOf(const Class& type) {
  auto& sample = TheRegistry().samples[&type];
  // The class needs a `create`, which is null for one that has no default constructor.
  if (!sample) sample.reset(type.create());
  return *sample;
}

Loader PrepareSettings(const Class& type, const Node& settings, const Scope& scope) {
  std::vector<std::pair<const Field*, Loader>> loaders;
  for (const Node& setting : settings.Map()) {
    // For a component this key is not a field. A record may have a setting of that name.
    if (type.isInstance && setting.key == "enabled") continue;
    const Field* field = FindField(type, setting.key);
    if (!field) setting.Fail(fmt::format("{} has no setting {}", type.name, setting.key));
    loaders.emplace_back(field, field->prepare(setting, scope));
  }
  return [loaders = std::move(loaders)](void* owner, Instance instance) {
    // For a component, `owner` must point to its `Component` base, because `locate` casts from
    // there. Fields that content does not name keep their defaults.
    for (const auto& [field, load] : loaders) load(field->locate(owner), instance);
  };
}

Loader PrepareRecord(const std::type_info& type, const Node& node, const Scope& scope) {
  const Class* record = FindClass(&type);
  // Types without a `Read` or a `Kind` of their own end up here, so a missing description shows
  // only when content sets such a field.
  if (!record) node.Fail(fmt::format("the type of this setting ({}) has no RECORD description", type.name()));
  return PrepareSettings(*record, node, scope);
}

std::span<const Node> Elements(const Node& node) {
  if (node.IsSequence() || node.IsNull()) return node.items;
  // The span points at `node` itself, which has to outlive it.
  return {&node, 1};
}

void Read(const Node& node, bool& value) { value = node.Bool(); }

void Read(const Node& node, int& value) {
  // 3000000000 fails here instead of wrapping to a negative number.
  if (!std::in_range<int>(node.Integer())) node.Fail("the number is too large");
  value = static_cast<int>(node.Integer());
}

void Read(const Node& node, long& value) { value = node.Integer(); }

void Read(const Node& node, float& value) { value = node.Float(); }

void Read(const Node& node, double& value) { value = node.Float(); }

void Read(const Node& node, std::string& value) { value = node.Text(); }

void Read(const Node& node, Vec2& value) {
  // A lone 2 gives (2, 2).
  if (node.IsScalar()) return void(value = {node.Float(), node.Float()});
  const auto& numbers = Numbers(node, 2);
  value = {numbers[0].Float(), numbers[1].Float()};
}

void Read(const Node& node, Rect& value) {
  const auto& numbers = Numbers(node, 4);
  value = {numbers[0].Float(), numbers[1].Float(), numbers[2].Float(), numbers[3].Float()};
}

void Read(const Node& node, Color& value) {
  if (node.IsSequence()) {
    // Any count but 3 is held to 4, so five numbers fail as well.
    const auto& parts = Numbers(node, node.items.size() == 3 ? 3 : 4);
    value = {parts[0].Float(), parts[1].Float(), parts[2].Float(), parts.size() == 4 ? parts[3].Float() : 1};
    return;
  }
  // "#ffbf2e" becomes "#ffbf2eff", which is opaque; its channels are 255, 191, 46 and 255, each
  // divided by 255. The size is checked before `text[9]` is touched, and parsing must reach the
  // end, so "#ffbf2g" fails.
  const std::string text = node.Text().size() == 7 ? node.text + "ff" : node.text;
  unsigned bits = 0;
  if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9]) {
    node.Fail("expected a colour such as \"#ffbf2e\", in quotes");
  }
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
  value = {channel(24), channel(16), channel(8), channel(0)};
}

void Read(const Node& node, LayerMask& value) {
  value = {};
  for (const Node& name : Elements(node)) {
    try {
      value = value | Layers::Get().Mask(name.Text());
    } catch (const std::invalid_argument& unknown) {
      // Reported at the name itself, which matters in a list of several.
      name.Fail(unknown.what());
    }
  }
}

void Read(const Node& node, Prefab& value) {
  value.path = node.Text();
  // An empty path means no prefab. The template is only looked up, not loaded, so templates may
  // name each other or themselves.
  if (value && !Content::Get().HasTemplate(value.path)) node.Fail("unknown template " + value.path);
}

int ReadEnum(const Node& node, std::span<const std::string_view> names) {
  if (const auto value = detail::ValueOfName(names, node.Text())) return *value;
  std::string known;
  for (const std::string_view name : names) {
    // Values without a name are left out of the message.
    if (!name.empty()) (known += known.empty() ? "" : ", ") += name;
  }
  node.Fail(fmt::format("\"{}\" is none of {}", node.text, known));
}

}  // namespace vosk::describe
