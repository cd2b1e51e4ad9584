// Says in words that a list has nothing in it.
#include "engine/content/Describe.h"
#include "game/presentation/CustomList.h"

namespace vosk {

class EmptyListNote : public Component {
 public:
  Ref<ListBase> list;
  Ref<SceneObject> note;

 private:
  void OnLateFrame() override { note->SetActive(list->CurrentCount() == 0); }
};

COMPONENT(EmptyListNote, Component) { SETTINGS(list, note); }

}  // namespace vosk
