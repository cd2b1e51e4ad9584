// The tutorial's script: categories of steps. An interrupted tutorial resumes at the first step of its category.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/foundation/GameData.h"

namespace vosk {

class Camera;

// What stays usable while the marker shows: nothing, its target or everything.
enum class InteractionType { NONE, ONE, ALL };

enum class TutorialStepType {
  NONE,     // the player is free until the game reports something
  MESSAGE,  // the marker points at a target
  CUTSCENE,
  DIALOGUE,
  WAIT_BATTLE_FINISH,
  WAIT_TIME,
  WAIT_COMPLETE,
  WAIT_EXPLORE_SCENE,
};

struct TutorialStep {
  TutorialStepType type = TutorialStepType::NONE;
  std::string message;  // the number of the cut scene
  std::string targetPath;
  std::string targetpath2;
  std::string opener;  // whose tap brings up the target, pointed at while the target is not there
  InteractionType interaction = InteractionType::ONE;
  Ref<Camera> targetCamera;  // when unset, that of the target's canvas, or the main one
  Vec2 hand{0.5f, -1};       // the side of the target that the hand comes from
  bool playOn = false;       // the player is free until the target appears
  bool dontNext = false;     // the tap does not end the step
  float waitTime = 0;
  bool waitComplete = false;  // ends with the building's countdown
  bool pause = false;
  List<DialogueData> dialogueData;
};

struct TutorialCategory {
  // What its steps spend. The player is given whatever is missing, so that a lesson can be taken any number of times.
  List<RewardItemData> needs;
  List<TutorialStep> datas;
};

}  // namespace vosk
