// Plays the tutorial's script, one step at a time, and keeps every control switched off that the step has no use for.
// Whatever a step starts ends with it, and nothing of the script runs once the tutorial is complete.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/Singleton.h"
#include "game/progression/TutorialScript.h"

namespace vosk {

class FocusObject;
class Popup;

class TutorialManager : public Singleton<TutorialManager> {
 public:
  using Type = TutorialStepType;
  using Data = TutorialStep;
  using CategoryData = TutorialCategory;

  // A place for the skip button: a point of the screen, as a share of its width and height, and the button's middle
  // from there.
  struct SkipPlace {
    Vec2 anchor;
    Vec2 position;
  };

  // The categories for which the rules prepare the record.
  static constexpr int healCategory = 9;
  static constexpr int exploreCategory = 13;
  static constexpr int levelupCategory = 14;
  static constexpr int produceMechanicCategory = 21;
  static constexpr int employCategory = 23;
  static constexpr int winBattleCategory = 24;

  Ref<FocusObject> focus;
  List<CategoryData> datas;
  Ref<SceneObject> skipButtonObj;
  bool skip = false;
  List<SkipPlace> skipPlaces;     // tried in order, for one that hides no control and no goal
  List<int> battleCategory;       // the first plays the scripted wave
  List<std::string> testButtons;  // names of buttons that stay usable beside a target

  bool isTutorial = false;
  int currentCategory = 0;
  int currentIdx = 0;

  void StartTutorial(int category);
  void Next();
  // Goes on from behind the step that waits for the battle's end.
  void NextComplete();
  void BattleFinish() { NextComplete(); }
  // The town has loaded after a trip. One that failed is taken again.
  void ReturnFromTrip();
  // A building's countdown has that long to go.
  void StartWaitTime(float time);
  void SkipTutorial();

  // Whether this is the lesson with the scripted wave.
  bool IsBattle() const { return !battleCategory.empty() && currentCategory == battleCategory.front(); }
  bool IsWinBattle() const { return currentCategory == winBattleCategory; }
  int GetIndex() const { return currentCategory; }
  void CompleteData() { currentIdx = 0; }
  const Data& CurrentStep() const { return datas[currentCategory].datas[currentIdx]; }
  // What the tap that ends a category does must be saved together with the new category, never before it.
  bool SavesWithNextStep() const { return awaitsLastTap; }

  // Switches off every control but those on `gos`, and until `AllEnableInteration` those that appear later too.
  // The skip button and message boxes stay usable.
  void AllDisableInteration(const List<Ref<SceneObject>>& gos = {});
  void AllEnableInteration();

 private:
  void OnLateFrame() override;

  void RunStep();
  void EndStep();
  void Prepare();
  void Begin(const Data& step);
  void CompleteTutorial();
  bool IsLastStep() const { return currentIdx + 1 >= datas[currentCategory].datas.Count(); }
  Routine WaitTime(float time);
  Routine CountDown();

  void Lock();
  bool StaysUsable(const SceneObject& object) const;
  void PlaceSkipButton();
  // What the skip button had better not hide, weighed by how much it matters.
  struct Kept {
    Rect area;
    int weight;
  };
  Rect SkipArea(const SkipPlace& place) const;
  std::vector<Kept> KeptClear() const;

  RoutineHandle timer;
  RoutineHandle countdown;
  float waitTime = 0;  // of the countdown
  bool isHealed = false;
  bool awaitsLastTap = false;
  bool asksToSkip = false;
  int skipPlace = -1;  // of `skipPlaces`

  std::optional<List<Ref<SceneObject>>> usable;  // set while the controls are off
  List<Ref<Component>> disabledControls;
  unsigned lockedAt = 0;  // by `World::EnableCount`
};

}  // namespace vosk
