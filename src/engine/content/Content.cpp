/*
 * Cuts the content files into one text per template and turns each text into a ready `Template` in
 * two stages, when it is asked for. First the text is parsed and laid over whatever it extends,
 * and that merged tree is cached with its variables still open. Loading then fills in the
 * variables on a copy of the tree, with the settings as the outermost source, and caches the
 * result. Both stages work on the template's library entry, which also carries the mark that
 * catches a template extending itself. A stage that fails throws `ContentError` and caches no
 * result.
 */
#include "engine/content/Content.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/Engine.h"
#include "engine/content/Template.h"

namespace vosk {
namespace {

bool IsChild(const Node& entry) { return entry.key.starts_with('/'); }

// A switch on the command line, in any case: true, yes, on or 1, and false, no, off or 0.
std::optional<bool> ReadSwitch(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
  if (text == "false" || text == "no" || text == "off" || text == "0") return false;
  return std::nullopt;
}

// A key in lower case is left alone, so a setting such as `label: remove` keeps the word as its
// text.
bool IsRemoval(const Node& entry) {
  return entry.IsScalar() && entry.text == "remove" &&
         (IsChild(entry) || std::isupper(static_cast<unsigned char>(entry.key[0])));
}

// Maps merge key by key; anything else is replaced.
void MergeValue(Node& base, const Node& over) {
  // Lists are not joined: [1, 2] laid over [3] leaves [1, 2].
  if (!base.IsMap() || !over.IsMap()) return void(base = over);
  for (const Node& entry : over.items) {
    Node* known = base.Find(entry.key);
    known ? MergeValue(*known, entry) : base.items.push_back(entry);
  }
}

// Puts a component in the place of the one that it extends, whose settings it keeps.
void TakeOver(Node& object, Node component) {
  const Node base = component.At("extends");
  Node* known = object.Find(base.Text());
  if (!known) base.Fail("there is no " + base.text + " to extend");
  std::erase_if(component.items, [](const Node& setting) { return setting.key == "extends"; });
  // With `Enemy: {speed: 1, health: 5}` in the object, `Boss: {extends: Enemy, speed: 3}` leaves
  // `Boss: {speed: 3, health: 5}` where Enemy stood. `extends` must be gone by now, or it would
  // end up among the settings.
  MergeValue(*known, component);
  known->key = component.key;
  known->file = component.file;
  known->line = component.line;
}

// The `vars` of an object and of its ancestors, ending in the settings.
struct Variables {
  // Null when the object has no `vars`; lookups then go straight outwards.
  const Node* values;
  const Variables* outer;

  // A variable's value sees the variables beside it, and for its own name those further out.
  Node Value(const std::string& name, const Node& asker, int depth) const {
    // Two variables that name each other would recurse without end. Each value opened adds one to
    // the depth; a step outwards does not.
    if (depth > 32) asker.Fail(fmt::format("$({}) stands for itself", name));
    const Node* found = values ? values->Find(name) : nullptr;
    if (!found) {
      if (!outer) asker.Fail(fmt::format("unknown variable $({})", name));
      return outer->Value(name, asker, depth);
    }
    Node value = *found;
    // Values in the settings have no outer and are handed on as written.
    if (outer) FillIn(value, name, depth + 1);
    return value;
  }

  void FillIn(Node& node, const std::string& ownName = {}, int depth = 0) const {
    for (Node& item : node.items) FillIn(item, ownName, depth);
    for (std::size_t open = 0; (open = node.text.find("$(", open)) != std::string::npos;) {
      const std::size_t close = node.text.find(')', open);
      if (close == std::string::npos) node.Fail("$( is not closed");
      const std::string name = node.text.substr(open + 2, close - open - 2);
      // With `size: $(size)0` in an object and `size: 1` in the settings, the inner name equals
      // `ownName`, is looked up further out, and the object's size becomes 10.
      Node value = (name == ownName ? outer : this)->Value(name, node, depth);
      // A text that is nothing but one reference takes over the whole node, so a variable can also
      // hold a list or a map. The key must stay that of the setting.
      if (open == 0 && close + 1 == node.text.size()) {
        value.key = node.key;
        node = std::move(value);
        return;
      }
      node.text.replace(open, close + 1 - open, value.Text());
      // Goes on behind the inserted text, which was already filled in with the variables of the
      // place that defines it.
      open += value.text.size();
    }
  }
};

void FillInVariables(Node& object, const Variables& outer) {
  const Variables variables{object.Find("vars"), &outer};
  // `vars` stays as written, because its values are filled in at each lookup. `variables` points
  // into `object.items`, so this loop must not add or remove entries.
  for (Node& entry : object.items) {
    if (IsChild(entry)) {
      FillInVariables(entry, variables);
    } else if (entry.key != "vars") {
      variables.FillIn(entry);
    }
  }
}

}  // namespace

// One template's share of a file. Parsing is what takes time, so it waits until the template is wanted.
struct Content::Source {
  std::string file;
  int line = 0;
  std::string text;
  // Set while the base is looked up; meeting it again before `extended` exists means a circle.
  bool extending = false;
  // Known only once `Extended` has parsed the text.
  bool abstract = false;
  std::optional<Node> extended;
  std::unique_ptr<Template> prepared;
};

// Entries of a map stay where they are when others are added, so the references that `Extended`
// and `LoadTemplate` return remain valid.
struct Content::Library : std::map<std::string, Source> {};

// `ReadYaml` already uses `folder`, which therefore has to be declared before `settings`.
Content::Content(std::string contentFolder, const std::vector<std::string>& overrides)
    : folder(std::move(contentFolder)), settings(ReadYaml("Settings.yaml")), library(std::make_unique<Library>()) {
  for (const std::string& override : overrides) {
    // Splits at the first equals sign, so the value may contain more of them. Without one, the
    // whole text is taken as the key and the check below rejects it.
    const std::size_t equals = override.find('=');
    Node* setting = settings.Find(override.substr(0, equals));
    if (equals == std::string::npos || !setting) throw ContentError("--set " + override + ": no such setting");
    Node value{.kind = Node::Kind::Scalar, .text = override.substr(equals + 1)};
    if (!setting->items.empty()) value = Node::Parse(value.text, "--set " + setting->key);
    value.key = setting->key;
    value.file = std::make_shared<const std::string>("--set " + override);
    if (setting->text == "true" || setting->text == "false") {
      const std::optional<bool> on = ReadSwitch(value.text);
      if (!on) {
        throw ContentError(fmt::format("--set {}: expected true or false (or yes, no, on, off, 1, 0), not \"{}\"",
                                       override, value.text));
      }
      value.text = *on ? "true" : "false";
    }
    *setting = std::move(value);
  }

  // Sorted, since a directory walk has no fixed order and the order decides which of two files
  // with the same template is reported as the second.
  std::set<std::string> files;
  for (const char* part : {"Prefabs", "Scenes"}) {
    std::error_code missing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder + "/" + part, missing)) {
      if (entry.path().extension() == ".yaml") files.insert(entry.path().lexically_relative(folder));
    }
  }
  for (const std::string& file : files) AddTemplates(ReadFile(file).value_or(""), file);
}

// Defined here because `Library` and `Template` are incomplete in the header.
Content::~Content() = default;

std::optional<std::string> Content::ReadFile(const std::string& file) const {
  const std::ifstream stream(folder + "/" + file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream text;
  text << stream.rdbuf();
  return std::move(text).str();
}

Node Content::ReadYaml(const std::string& file) const {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ContentError(fmt::format("{}/{}: cannot be read", folder, file));
  return Node::Parse(*text, file);
}

void Content::AddTemplates(const std::string& text, const std::string& file) {
  Source* source = nullptr;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // A template starts at a line whose first character is none of these. Blank lines, comments,
    // indented lines and closing brackets go to the template above; those before the first
    // template are dropped.
    if (line.find_first_not_of(" #}]\t\r") == 0) {
      const std::size_t colon = line.find(':');
      if (colon == std::string::npos)
        throw ContentError(fmt::format("{}:{}: expected a template's path", file, number));
      const auto [entry, isNew] = library->try_emplace(line.substr(0, colon), Source{file, number});
      source = &entry->second;
      if (!isNew) throw ContentError(fmt::format("{}:{}: {} is also in {}", file, number, entry->first, source->file));
    }
    if (source) (source->text += line) += '\n';
  }
}

bool Content::HasTemplate(const std::string& path) const { return library->contains(path); }

const Node& Content::Extended(const std::string& path, const Node& asker) {
  const auto found = library->find(path);
  if (found == library->end()) asker.Fail("unknown template " + path);
  Source& source = found->second;
  if (source.extended) return *source.extended;
  if (source.extending) asker.Fail(path + " extends itself");

  const Node body = Node::Parse(source.text, source.file, source.line).At(path);
  // Read from the template's own body, and `Extend` skips the key, so what extends an abstract
  // template is not abstract itself.
  if (const Node* abstract = body.Find("abstract")) source.abstract = abstract->Bool();
  Node extended{.kind = Node::Kind::Map, .file = body.file, .line = body.line};
  source.extending = true;
  try {
    Extend(extended, body);
  } catch (const ContentError&) {
    // Otherwise the next request would complain of a circle instead of the real error.
    source.extending = false;
    throw;
  }
  return source.extended.emplace(std::move(extended));
}

void Content::Extend(Node& object, const Node& over) {
  if (const Node* base = over.Find("extends")) {
    const Node& extended = Extended(base->Text(), *base);
    // A child that is there already can extend a template too, which is then laid over what it
    // has.
    object.items.empty() ? void(object.items = extended.items) : Extend(object, extended);
  }
  for (const Node& entry : over.Map()) {
    if (entry.key == "extends" || entry.key == "abstract") continue;
    // "/frame/title" reaches through the children that are there already.
    Node* owner = &object;
    std::string key = entry.key;
    // For "/frame/title", the first round moves `owner` to "/frame" and leaves "/title" as the
    // key.
    for (std::size_t slash; IsChild(entry) && (slash = key.find('/', 1)) != std::string::npos; key.erase(0, slash)) {
      owner = owner->Find(key.substr(0, slash));
      if (!owner) entry.Fail("there is no child " + key.substr(0, slash));
    }
    Node* known = owner->Find(key);
    if (IsRemoval(entry)) {
      if (!known) entry.Fail("there is no " + entry.key + " to remove");
      owner->items.erase(owner->items.begin() + (known - owner->items.data()));
    } else if (IsChild(entry)) {
      // A new child starts empty and goes through `Extend` as well, so that its own `extends` and
      // removals are carried out.
      if (!known) known = &owner->items.emplace_back(Node{Node::Kind::Map, key, {}, {}, entry.file, entry.line});
      Extend(*known, entry);
    } else if (entry.IsMap() && entry.Find("extends")) {
      TakeOver(*owner, entry);
    } else {
      known ? MergeValue(*known, entry) : owner->items.push_back(entry);
    }
  }
}

const Template& Content::LoadTemplate(const std::string& path) {
  const auto found = library->find(path);
  if (found == library->end()) throw ContentError("there is no template " + path);
  if (!found->second.prepared) {
    // A copy, because the cached tree must keep its open variables: a template that extends this
    // one may give them other values.
    Node body = Extended(path, settings);
    FillInVariables(body, {&settings, nullptr});
    found->second.prepared = std::make_unique<Template>(path, body);
  }
  return *found->second.prepared;
}

std::vector<std::string> Content::CheckTemplates() {
  std::vector<std::string> complaints;
  for (const auto& [path, source] : *library) {
    try {
      // Comes first because it sets `abstract`. Abstract templates are thus still parsed and
      // merged, but their variables are not filled in.
      Extended(path, settings);
      if (!source.abstract) LoadTemplate(path);
    } catch (const ContentError& complaint) {
      complaints.push_back(fmt::format("{} (in {})", complaint.what(), path));
    }
  }
  return complaints;
}

Ref<SceneObject> Instantiate(const std::string& path, SceneObject* parent) {
  Content& content = Content::Get();
  try {
    return &content.LoadTemplate(path).Instantiate(parent ? *parent : SceneRoot());
  } catch (const ContentError& broken) {
    // A name that leads nowhere is the caller's to deal with. A broken file would leave the player stuck.
    if (content.HasTemplate(path)) Engine::Get().Abort(broken.what());
    throw;
  }
}

}  // namespace vosk
