/*
 * Creates the map's scenery as children of this object, once, in OnCreate. Tiled areas come first,
 * then pieces, whose sorting orders are shifted by the depth of their place, and last the
 * invisible boxes of the solids.
 */
#include "game/explore/MapScenery.h"

#include "engine/content/Describe.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "game/presentation/SpriteDepth.h"

namespace vosk {
namespace {

constexpr int kRelativeOrders = 100;

}  // namespace

RECORD(SceneryTiles) { SETTINGS(sprite, sortingOrder, rotation, areas); }
RECORD(SceneryPieces) { SETTINGS(prefab, sprite, sortingOrder, places); }
COMPONENT(MapScenery, Component) { SETTINGS(tiles, pieces, solids); }

SceneObject& MapScenery::AddPicture(const Sprite& sprite, int sortingOrder) {
  SceneObject& object = *SceneObject::Create(sprite.name, &Object());
  const auto renderer = object.AddComponent<SpriteRenderer>();
  renderer->sprite = &sprite;
  renderer->sortingOrder = sortingOrder;
  return object;
}

void MapScenery::OnCreate() {
  for (const SceneryTiles& kind : tiles) {
    for (const Rect& area : kind.areas) {
      SceneObject& object = AddPicture(*kind.sprite, kind.sortingOrder);
      object.SetLocalPosition(area.Center());
      object.SetLocalRotation(kind.rotation);
      const auto renderer = object.GetComponent<SpriteRenderer>();
      renderer->drawMode = DrawMode::TILED;
      renderer->size = area.Size();
    }
  }

  // Looked up once for all pieces; a map with pieces needs a SpriteDepthOrder on this object or
  // above it.
  const auto order = GetComponentInParent<SpriteDepthOrder>();
  for (const SceneryPieces& kind : pieces) {
    for (const Vec2 place : kind.places) {
      SceneObject& object =
          kind.prefab ? *Instantiate(kind.prefab, &Object()) : AddPicture(*kind.sprite, kind.sortingOrder);
      // The place is added to the template's own offset. This must come before the depth is taken,
      // which depends on the final world height.
      object.SetLocalPosition(object.LocalPosition() + place);
      const int depth = order->GetDepth(object.Position().y);
      for (const auto& renderer : object.GetComponentsInChildren<SpriteRenderer>(true)) {
        // At a depth of 300, an order of 5 becomes 305 and one of -5 becomes 295, while 100 or
        // -100 stays as it is.
        if (std::abs(renderer->sortingOrder) < kRelativeOrders) renderer->sortingOrder += depth;
      }
    }
  }

  for (const Rect& area : solids) {
    const auto solid = SceneObject::Create("solid", &Object());
    solid->SetLayer(Object().Layer());
    solid->SetLocalPosition(area.Center());
    solid->SetLocalScale(area.Size());
    solid->AddComponent<BoxCollider>();
  }
}

}  // namespace vosk
