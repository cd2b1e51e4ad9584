// The hospital's rows: its beds, and two ways of showing a patient.
#pragma once

#include "game/foundation/Records.h"
#include "game/screens/CharacterSelectList.h"

namespace vosk {

struct Sprite;

struct CharacterBedData {
  int idx = 0;
  bool open = false;  // at the hospital's level
  TimeStamp startTime = 0;
  std::shared_ptr<CharacterData> characterData;  // null while it is free
  int food = 0;                                  // what taking it costs
};

// Ends its patient's heal as soon as it sees it due.
class CharacterBedListItem : public ListItem<CharacterBedData> {
 public:
  Ref<SceneObject> lockObj;
  Ref<Text> unlockLevel;
  Ref<Image> bedImage;
  const Sprite* bedDefaultSprite = nullptr;
  Ref<Text> remainText;
  Ref<SceneObject> foodObj;
  Ref<Text> foodText;

  void SetData(const CharacterBedData& bed) override;

 private:
  Routine Heal(int seconds);

  RoutineHandle countdown;
};

class CharacterBedList : public CustomList<CharacterBedData> {
 public:
  using Data = CharacterBedData;
};

// A survivor in bed, with the price of healing them at once.
class CharacterHospitalItem : public ListItem<std::shared_ptr<CharacterData>> {
 public:
  Ref<Image> bedImage;
  Ref<Text> coinText;

  void SetData(const std::shared_ptr<CharacterData>& survivor) override;
};

// A survivor's card that counts `remainTime` down.
class HealingCharacterListItem : public CharacterListItem {
 public:
  Ref<Text> healingRemainTime;
  int remainTime = 0;

  void SetData(const std::shared_ptr<CharacterData>& survivor) override;

 private:
  void ShowRemainTime(int seconds);

  RoutineHandle countdown;
};

}  // namespace vosk
