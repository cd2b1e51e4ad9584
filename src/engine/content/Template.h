// A template that has been checked and prepared once, so that making a copy only creates objects and assigns values.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Describe.h"

namespace vosk {

class Template {
 public:
  // `body` has had its extensions merged and its variables filled in.
  Template(const std::string& path, const Node& body);

  SceneObject& Instantiate(SceneObject& parent) const;
  // Puts the template's children at the top level.
  void InstantiateAsScene() const;

 private:
  class Surroundings;

  struct Part {
    const describe::Class* type = nullptr;
    const Node* settings = nullptr;  // only while the template is being prepared
    bool enabled = true;
    describe::Loader load;
  };
  struct Object {
    std::string name;
    std::string tag;
    int parent = -1;
    std::vector<int> children;
    std::optional<int> layer;
    bool active = true;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    std::vector<Part> parts;
  };

  void AddObject(std::string name, const Node& body, int parent);
  static void ReadKey(Object& object, const Node& entry);
  static void ReadAnchor(Object& object, const Node& anchor);
  static void ApplyMargin(Object& object, const Node& margin);
  // Everything is in place, and nothing active yet.
  SceneObject& Build(SceneObject& parent) const;

  std::vector<Object> objects;  // parents before their children
};

}  // namespace vosk
