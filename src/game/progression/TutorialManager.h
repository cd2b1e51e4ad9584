// Plays the tutorial's script.
#pragma once

#include "game/foundation/Singleton.h"

namespace vosk {

class TutorialManager : public Singleton<TutorialManager> {
 public:
  static constexpr int winBattleCategory = 24;

  bool isTutorial = false;
  int currentCategory = 0;

  void StartTutorial(int category);
  void Next();
  // Goes on from behind the step that waits for the battle's end.
  void NextComplete();
  void StartWaitTime(float time);
  // Whether this is the lesson with the scripted wave.
  bool IsBattle() const;
  bool IsWinBattle() const { return currentCategory == winBattleCategory; }
  // Switches off every control but those on `gos`.
  void AllDisableInteration(const List<Ref<SceneObject>>& gos = {});
};

}  // namespace vosk
