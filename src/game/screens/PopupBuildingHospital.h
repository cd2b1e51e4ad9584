// The hospital's screen: its beds, its queue and the wounded. Every redraw starts again from the saved record.
#pragma once

#include "game/screens/BuildingScreen.h"

namespace vosk {

class CharacterBedList;
class CharacterSelectList;
class PopupMessage;

class PopupBuildingHospital : public BuildingScreen {
 public:
  Ref<CharacterBedList> characterBedList;
  Ref<CharacterSelectList> characterWaitList;
  Ref<CharacterSelectList> characterSelectList;  // the wounded
  Ref<Text> totalRemainTimeText;
  Ref<Text> adViewText;
  Ref<SceneObject> healCompleteButtonDisable;
  Ref<SceneObject> healCompletePrice;  // hidden while no bed is taken, when there is nothing to pay for
  Ref<Text> healCompleteCostText;
  Ref<SceneObject> healAdvertiseDisable;
  // The question of how to treat a survivor.
  Ref<SceneObject> askObj;
  Ref<Text> askText;
  Ref<Text> hpPackNumText;
  Ref<SceneObject> healItemDisable;
  // What a bed would take while one is free: the time in it and the food. Without one the survivor waits,
  // for longer than the time in bed.
  Ref<SceneObject> bedTimeObj;
  Ref<Text> bedTimeText;
  Ref<SceneObject> bedFoodObj;
  Ref<Text> bedFoodText;
  Ref<SceneObject> bedQueueObj;

  void Open(Vec2 position) override;
  void SetData(std::shared_ptr<Building::Data> data);
  void UpdateData();
  void UpdatePopup() override;
  void Close() override;
  Ref<SceneObject> GetBedItem(int index) const;

  // Asks how to treat the survivor; the next two answer with a bed or with a pack.
  void SelectCharacter(std::shared_ptr<CharacterData> survivor);
  void HealTime();
  void HealItem();
  void CloseAskObj();
  // Takes the survivor out of the queue.
  void UnSelectCharacter(std::shared_ptr<CharacterData> survivor);
  void ClickCoinComplete();
  void FastShowRewardVideo();

 private:
  void ShowBeds();
  void ShowPatients();
  void ShowTotalTime();
  void ShowTotalTime(int seconds);
  Routine CountTotalTime(int seconds);
  void ShowAdTime(int seconds);
  void CheckAllHeal();
  static int HealAllCost();
  Routine FollowHealAllCost(Ref<PopupMessage> question);

  std::shared_ptr<CharacterData> currentSelectCharacter;
  int currentHealCount = 0;  // beds taken at the last redraw
  int preCount = 0;          // and at the one before
  int currentEmptyBed = -1;
  int remainAdTime = 0;
  RoutineHandle totalCountdown;
  RoutineHandle adCountdown;
  // What the question of healing everyone now shows, and so what a yes pays.
  int offeredHealAllCost = 0;
  RoutineHandle healAllQuestion;
};

}  // namespace vosk
