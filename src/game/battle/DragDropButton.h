// The HUD's button for a kit: pressing it starts the drag, and the kit's icon follows the finger.
#pragma once

#include "engine/ui/PointerHandler.h"
#include "game/battle/SkillButton.h"

namespace vosk {

class DragDropButton : public SkillButton, public PointerHandler {
 public:
  Resource::Type resourceType = Resource::Type::NONE;
  Ref<SceneObject> activeObj;  // the icon
  Vec2 activeObjOffset;

  void OnPointerDown(const PointerEvent& event) override;
  std::string HandlerName() const override { return "StartDrag"; }

 private:
  void OnDisable() override;
  void OnFrame() override;

  void EndDrag();

  bool startDrag = false;
};

}  // namespace vosk
