// The picker of survivors that every screen shares, and its row.
#pragma once

#include <memory>

#include "game/presentation/CustomList.h"

namespace vosk {

// Declares the survivor row and the list that holds such rows.
class Image;
class Text;
class UI2DSpriteAnimation;
struct CharacterData;

class CharacterListItem : public ListItem<std::shared_ptr<CharacterData>> {
 public:
  // SetData tests each of these references before using it, so a screen's row may leave out the
  // parts it doesn't show.
  Ref<UI2DSpriteAnimation> ani;
  Ref<SceneObject> levelFrameObj;
  Ref<Text> levelText;
  Ref<Text> nameText;
  Ref<Image> hpGauge;
  Ref<SceneObject> noneObj;
  Ref<SceneObject> characterObj;
  Ref<SceneObject> lockObj;
  Ref<Text> lockLevelText;

  void SetData(const std::shared_ptr<CharacterData>& unit) override;
};

class CharacterSelectList : public CustomList<std::shared_ptr<CharacterData>> {};

}  // namespace vosk
