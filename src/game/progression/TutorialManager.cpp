/*
 * Walks through a script of categories and steps, with the position kept in currentCategory and
 * currentIdx. RunStep is the hub: starting, advancing, returning from a trip and the ends of
 * timers lead to it, and it closes the old step before it opens the next or completes the
 * tutorial. Two lists carry the lock on the controls: usable says what stays on, disabledControls
 * what has to be switched on again. In the late frame the lock is renewed if something was
 * enabled, and the skip button moves to where it covers least.
 */
#include "game/progression/TutorialManager.h"

#include "engine/content/Describe.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/DragDropButton.h"
#include "game/explore/ExploreCheckPoint.h"
#include "game/foundation/TextManager.h"
#include "game/foundation/Util.h"
#include "game/presentation/FieldInteractiveObject.h"
#include "game/presentation/GameUIManager.h"
#include "game/presentation/Indicator.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/PopupMessage.h"
#include "game/presentation/SoundManager.h"
#include "game/progression/FocusObject.h"
#include "game/progression/PopupCutScene.h"
#include "game/progression/QuestManager.h"
#include "game/rules/GameManager.h"
#include "game/town/BuildingManager.h"

namespace vosk {
namespace {

// Decides both what the lock switches off and what the skip button should leave uncovered, so a
// new kind of control must be added here.
bool IsControl(const Component* component) {
  return dynamic_cast<const Button*>(component) || dynamic_cast<const EventTrigger*>(component) ||
         dynamic_cast<const FieldInteractiveObject*>(component) || dynamic_cast<const DragDropButton*>(component);
}

}  // namespace

RECORD(TutorialStep) {
  SETTINGS(type, message, targetPath, targetpath2, opener, interaction, targetCamera, hand, playOn, dontNext, waitTime,
           waitComplete, pause, dialogueData);
}
RECORD(TutorialCategory) { SETTINGS(needs, datas); }
RECORD(TutorialManager::SkipPlace) { SETTINGS(anchor, position); }
COMPONENT(TutorialManager, Component) {
  SETTINGS(focus, datas, skipButtonObj, skip, skipPlaces, battleCategory, testButtons);
  HANDLERS(SkipTutorial);
}

// ---- Going through the script

void TutorialManager::StartTutorial(int category) {
  isTutorial = true;
  currentCategory = category;
  currentIdx = 0;
  // So that the HUD hides the quests, and a countdown that was saved reports itself.
  GameManager::Instance().UpdateHud();
  BuildingManager::Instance().UpdateBuildings();
  // Comes last: RunStep passes over a waitComplete step when waitTime is 0, so a saved countdown
  // must have reported itself through StartWaitTime before.
  RunStep();
}

void TutorialManager::Next() {
  // Once the script has run out, currentCategory equals the count of datas, where IsLastStep and
  // CurrentStep would read past the end. isTutorial is false by then and keeps such calls out.
  if (!isTutorial) return;
  if (IsLastStep()) {
    ++currentCategory;
    currentIdx = 0;
  } else {
    ++currentIdx;
  }
  RunStep();
}

void TutorialManager::NextComplete() {
  if (!isTutorial) return;
  const List<Data>& steps = datas[currentCategory].datas;
  // The search begins at the current step. With currentIdx 2 and the wait at 5, currentIdx becomes
  // 5 and Next goes on to 6, so steps 3 to 5 do not run; with no wait ahead this is a plain Next.
  const auto wait = std::ranges::find(steps.begin() + currentIdx, steps.end(), Type::WAIT_BATTLE_FINISH, &Data::type);
  if (wait != steps.end()) currentIdx = static_cast<int>(wait - steps.begin());
  Next();
}

void TutorialManager::ReturnFromTrip() {
  if (!isTutorial) return;
  // The explore category counts as done only at its last step and with the rescue made. Otherwise
  // it starts over at step 0, and Prepare runs again.
  const bool failed =
      currentCategory == exploreCategory && !(IsLastStep() && GameManager::Instance().IsTutorialRescued());
  failed ? StartTutorial(exploreCategory) : Next();
}

void TutorialManager::RunStep() {
  // Comes before SetTutorial because it clears awaitsLastTap, which makes GameManager::SaveGame
  // return without saving. The new category and what the last tap did can then go into one save.
  EndStep();
  if (currentCategory >= datas.Count()) return CompleteTutorial();
  GameManager::Instance().SetTutorial(currentCategory);
  if (currentIdx == 0) Prepare();

  const Data& step = CurrentStep();
  Util::Debug("TutorialManager.SetData  ", currentCategory, "//", currentIdx, "//", step.type);
  // The countdown runs on from step to step and may end before its own step is reached. Nothing
  // would report it again, so a step that finds waitTime at 0 is passed over.
  if (step.waitComplete && waitTime == 0) return Next();
  awaitsLastTap = step.type == Type::MESSAGE && IsLastStep();
  Time::SetScale(step.pause ? 0 : 1);
  Begin(step);
}

void TutorialManager::EndStep() {
  timer.Stop();
  focus->Clear();
  awaitsLastTap = false;
}

void TutorialManager::Prepare() {
  GameManager& game = GameManager::Instance();
  if (currentCategory == healCategory && !std::exchange(isHealed, true)) game.TutorialHealReady();
  if (currentCategory == produceMechanicCategory) game.TutorialProduceMechanicReady();
  if (currentCategory == winBattleCategory) game.TutorialWinBattleReady();
  if (battleCategory.Contains(currentCategory)) game.TutorialBattleReady();
  if (currentCategory == exploreCategory) game.TutorialExploreReady();
  if (currentCategory == levelupCategory) game.TutorialLevelupReady();
  if (currentCategory == employCategory) game.TutorialEmployReady();
  for (const RewardItemData& need : datas[currentCategory].needs) game.TutorialSupply(need);
}

void TutorialManager::Begin(const Data& step) {
  PopupManager& popups = PopupManager::Instance();
  switch (step.type) {
    case Type::NONE: return AllEnableInteration();
    case Type::MESSAGE:
      if (step.playOn) {
        AllEnableInteration();
      } else if (step.interaction != InteractionType::ALL) {
        AllDisableInteration();
      }
      return focus->SetData(step);
    // These two cover the screen, and need their own buttons.
    case Type::CUTSCENE:
      AllEnableInteration();
      return popups.Open<PopupCutScene>("cut_scene")->SetData(Util::ParseInt(step.message).value_or(-1));
    case Type::DIALOGUE:
      AllEnableInteration();
      return popups.Open<PopupDialogue>("dialogue")->SetData(step.dialogueData);
    // The timer only gives the step an end; like the other waiting types it falls through to a
    // full lock. Those go on when Next or NextComplete is called.
    case Type::WAIT_TIME: timer = Start(WaitTime(step.waitTime)); [[fallthrough]];
    default: return AllDisableInteration();
  }
}

Routine TutorialManager::WaitTime(float time) {
  co_await Seconds(time);
  Next();
}

void TutorialManager::StartWaitTime(float time) {
  waitTime = std::max(time, 0.f);
  // A newer countdown replaces one that still runs, or both would lower waitTime together.
  countdown.Stop();
  countdown = Start(CountDown());
}

Routine TutorialManager::CountDown() {
  // Whole frames only: a building that is tapped a moment too early is not completed.
  do {
    co_await NextFrame();
    // Ends on exactly 0, the value that RunStep compares with: 0.01 left and a frame of 0.02 give
    // max(-0.01, 0) = 0.
    waitTime = std::max(waitTime - Time::Delta(), 0.f);
  } while (waitTime > 0);
  if (isTutorial && CurrentStep().waitComplete) Next();
}

// ---- The end

void TutorialManager::SkipTutorial() {
  if (!isTutorial || std::exchange(asksToSkip, true)) return;
  // The question tells what the player will start with, as the rules will give it.
  const std::string question = TextManager::Format("ask_skip_tutorial", GameManager::buildingsAfterSkip,
                                                   GameManager::coinsAfterSkip, GameManager::resourcesAfterSkip);
  PopupManager::Instance().Message(question, true, Bind(this, [this](bool yes) {
                                     asksToSkip = false;
                                     // The tutorial may have ended while the question was open,
                                     // and then the record must not be changed.
                                     if (!yes || !isTutorial) return;
                                     GameManager::Instance().TutorialCompletePlayerData();
                                     CompleteTutorial();
                                   }));
}

void TutorialManager::CompleteTutorial() {
  EndStep();
  countdown.Stop();
  waitTime = 0;
  // Cleared before the popups close and the HUD changes, so that a Next called from there does
  // nothing. The skip button is hidden here because OnLateFrame no longer reaches it.
  isTutorial = false;
  if (skip) skipButtonObj->SetActive(false);
  AllEnableInteration();
  Time::SetScale(1);

  PopupManager& popups = PopupManager::Instance();
  // Has to be asked before CloseAll takes the cut scene away.
  if (FindComponent<PopupCutScene>()) SoundManager::Instance().PlayCurrentSceneBGM();
  popups.CloseAll();

  GameManager& game = GameManager::Instance();
  game.CompleteTutorial();
  game.OpenBeginnerPackage();
  Hud().LeaveTutorial();
  game.CheckDailyCheck();
  QuestManager::Instance().UpdateQuest();
}

// ---- The controls

void TutorialManager::AllDisableInteration(const List<Ref<SceneObject>>& gos) {
  usable = gos;
  Lock();
}

void TutorialManager::AllEnableInteration() {
  // Reset first, or OnLateFrame would lock again. The list holds only what Lock switched off, so
  // controls that the game itself had off stay off.
  usable.reset();
  for (const Ref<Component>& control : std::exchange(disabledControls, {})) {
    if (control) control->SetEnabled(true);
  }
}

void TutorialManager::Lock() {
  for (const Ref<Component>& control : FindComponents<Component>()) {
    if (!IsControl(control)) continue;
    if (StaysUsable(control->Object())) {
      if (disabledControls.Remove(control)) control->SetEnabled(true);
    } else if (control->Enabled()) {
      control->SetEnabled(false);
      disabledControls.push_back(control);
    }
  }
  // Read after the loop, so that controls which this pass itself enabled do not cause another pass
  // in the next late frame.
  lockedAt = World::Get().EnableCount();
}

bool TutorialManager::StaysUsable(const SceneObject& object) const {
  // Reads usable without a check, so it may be called only while the lock is set.
  const auto isObject = [&](const SceneObject* other) { return other == &object; };
  if (isObject(skipButtonObj) || std::ranges::any_of(*usable, isObject)) return true;
  if (!usable->empty() && testButtons.Contains(object.Name())) return true;
  // A message box must be answered, unless the step itself has chosen the answer.
  const Ref<PopupMessage> box = object.GetComponentInParent<PopupMessage>();
  return box && std::ranges::none_of(*usable, [&](const auto& each) { return each && each->IsWithin(&box->Object()); });
}

void TutorialManager::OnLateFrame() {
  if (!isTutorial) return;
  // Lock looks through all components, so it runs again only when something has been enabled
  // since, such as the buttons of a new popup.
  if (usable && lockedAt != World::Get().EnableCount()) Lock();
  if (skip) PlaceSkipButton();
}

// Over everything, where it hides least of what the player may need. It keeps its place while no other hides less, so
// that it does not jump about as screens come and go.
void TutorialManager::PlaceSkipButton() {
  const GameManager& game = GameManager::Instance();
  // A question that was swept away with the other popups is never answered.
  if (asksToSkip && !FindComponent<PopupMessage>()) asksToSkip = false;
  skipButtonObj->SetActive(!asksToSkip && game.CurrentScene() != GameManager::Scene::NONE);
  focus->Object().SetLocalScale(asksToSkip ? Vec2{} : Vec2{1, 1});
  skipButtonObj->SetAsLastSibling();
  if (!skipButtonObj->IsActive() || skipPlaces.empty()) return;

  const std::vector<Kept> kept = KeptClear();
  const auto cost = [&](int index) {
    const Rect area = SkipArea(skipPlaces[index]);
    int sum = 0;
    for (const Kept& each : kept) sum += each.area.Overlaps(area) ? each.weight : 0;
    return sum;
  };
  int best = 0;
  for (int index = 1; index < skipPlaces.Count(); ++index) {
    // Strictly less here and below: the earlier of two equal places wins, and the button stays put
    // on a tie. With costs 1000, 2 and 2, best is 1, but a button already at 2 stays there. At
    // first skipPlace is -1, which is no index, so best is taken.
    if (cost(index) < cost(best)) best = index;
  }
  if (!skipPlaces.HasIndex(skipPlace) || cost(best) < cost(skipPlace)) skipPlace = best;
  const SkipPlace& place = skipPlaces[skipPlace];
  skipButtonObj->SetAnchors(place.anchor, place.anchor);
  skipButtonObj->SetLocalPosition(place.position);
}

namespace {

Rect AreaOf(const SceneObject& object) {
  const Rect local = object.LocalRect();
  return Rect::Between(object.ToWorld()(local.Min()), object.ToWorld()(local.Max()));
}

}  // namespace

// On the canvas, as the button's own position counts.
Rect TutorialManager::SkipArea(const SkipPlace& place) const {
  const Rect screen = AreaOf(*skipButtonObj->Parent());
  return Rect::Around(screen.Min() + screen.Size() * place.anchor + place.position, skipButtonObj->Size());
}

// What is on the screen: the step's target, the places a trip is after with their markers, and every control in play,
// whether the step has switched it off or not, above all; then the controls under a screen, which show through its
// backdrop; then the words of the screen on top.
std::vector<TutorialManager::Kept> TutorialManager::KeptClear() const {
  // Far enough apart to rank: one needed area outweighs 999 texts, and one covered control
  // outweighs nine.
  constexpr int kNeeded = 1000;
  constexpr int kBelow = 10;
  const GameManager& game = GameManager::Instance();
  const auto onCanvas = [&](const Rect& pixels) {
    return Rect::Between(game.ScreenToCanvas(pixels.Min()), game.ScreenToCanvas(pixels.Max()));
  };
  std::vector<Kept> kept;
  if (const std::optional<Rect> area = focus->TargetArea()) kept.push_back({onCanvas(*area), kNeeded});

  const SceneObject& canvas = *skipButtonObj->Parent();
  const float screen = canvas.Size().x * canvas.Size().y;
  std::vector<Kept> shown;  // since the last backdrop
  for (const Ref<Component>& component : canvas.GetComponentsInChildren<Component>()) {
    const SceneObject& object = component->Object();
    // If they counted, the button would weigh against the very place where it stands.
    if (object.IsWithin(skipButtonObj) || object.IsWithin(&focus->Object())) continue;
    if (IsControl(component)) {
      const Rect area = AreaOf(object);
      // A control that fills half the canvas or more is taken for a backdrop. With buttons A and B
      // and a text before it and button C after it, A and B end at weight 10, the text is dropped
      // and C has 1000. This relies on the children coming in drawing order.
      if (area.width * area.height < screen / 2) {
        shown.push_back({area, kNeeded});
        continue;
      }
      for (const Kept& each : shown) {
        if (each.weight == kNeeded) kept.push_back({each.area, kBelow});
      }
      shown.clear();
    } else if (const auto* text = dynamic_cast<const Text*>(component.Get())) {
      if (!text->text.empty()) shown.push_back({AreaOf(object), 1});
    } else if (const auto* marker = dynamic_cast<const Indicator*>(component.Get())) {
      const Ref<SceneObject> goal = marker->Target();
      if (!goal || !goal->GetComponent<ExploreCheckPoint>()) continue;
      // Markers and their goals go straight into kept, so a backdrop that follows does not lower
      // their weight.
      kept.push_back({Rect::Around(object.Position(), marker->size), kNeeded});
      const Ref<Camera> camera = Camera::Main();
      const Ref<Collider> collider = goal->GetComponent<Collider>();
      if (!camera || !collider) continue;
      const Rect bounds = collider->Bounds();
      kept.push_back(
          {onCanvas(Rect::Between(camera->WorldToScreen(bounds.Min()), camera->WorldToScreen(bounds.Max()))), kNeeded});
    }
  }
  kept.insert(kept.end(), shown.begin(), shown.end());
  return kept;
}

}  // namespace vosk
