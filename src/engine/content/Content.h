// The baked content folder: settings, templates and text assets, each read when first asked for.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Node.h"
#include "engine/core/Current.h"
#include "engine/core/Ref.h"

namespace vosk {

class SceneObject;
class Template;

class Content : public Current<Content> {
 public:
  // Each override is "KEY=VALUE" for a top-level key of Settings.yaml.
  Content(std::string folder, const std::vector<std::string>& overrides);
  ~Content();

  const std::string& Folder() const { return folder; }
  // A top-level value of Settings.yaml.
  const Node& Setting(std::string_view key) const { return settings.At(key); }
  const Node& Settings() const { return settings; }

  // `file` is a path inside the folder, with its ending.
  std::optional<std::string> ReadFile(const std::string& file) const;
  Node ReadYaml(const std::string& file) const;
  // A packaged JSON text by its path without the ending ("Data/Text"); nothing when there is none.
  std::optional<std::string> LoadText(const std::string& path) const { return ReadFile(path + ".json"); }

  bool HasTemplate(const std::string& path) const;
  // Throws `ContentError` when it is missing or broken.
  const Template& LoadTemplate(const std::string& path);
  // Adds the templates of a YAML text, as if it were a content file.
  void AddTemplates(const std::string& text, const std::string& file);
  // Loads every template that is not abstract, and returns the complaints.
  std::vector<std::string> CheckTemplates();

 private:
  struct Source;
  struct Library;

  const Node& Extended(const std::string& path, const Node& asker);
  // Lays `over`, and whatever it extends, on top of `object`.
  void Extend(Node& object, const Node& over);

  std::string folder;
  Node settings;
  std::unique_ptr<Library> library;
};

// A template named by a setting.
struct Prefab {
  std::string path;

  explicit operator bool() const { return !path.empty(); }
  // The last part of the path, which its copies are named after.
  std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

// Makes a copy of a template under `parent`, or at the top level. If the template is active, its components have been
// created and enabled when this returns. Throws `ContentError` on an unknown path.
Ref<SceneObject> Instantiate(const std::string& path, SceneObject* parent = nullptr);
inline Ref<SceneObject> Instantiate(const Prefab& prefab, SceneObject* parent = nullptr) {
  return Instantiate(prefab.path, parent);
}

}  // namespace vosk
