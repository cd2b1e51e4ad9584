/*
 * Builds the engine's parts and drives them through one fixed order each frame. A scene change is
 * only noted as an index and carried out early in the next frame, except that `Launch` does it at
 * once. The first abort reason stops all later frames and holds back the pause and quit messages.
 */
#include "engine/Engine.h"

#include "engine/Input.h"
#include "engine/audio/Clips.h"
#include "engine/content/Template.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/graphics/Graphics.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Ui.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/Speaker.h"

namespace vosk {

// The world comes last, so that its objects go first.
struct Engine::Parts {
  // Members are built in the order they are declared, so `content` must stay above `layers`, which
  // reads its file through it.
  explicit Parts(const Options& options)
      : content(options.contentFolder, options.settings), layers(content.ReadYaml("Layers.yaml")) {}

  Content content;
  Layers layers;
  FrameClock clock;
  Input input;
  Clips clips;
  Graphics graphics;
  Ui ui;
  Physics physics;
  Tweener tweener;
  Scheduler scheduler;
  World world;
};

Engine::Engine(const Options& options) : screenSize(options.screenSize), parts(std::make_unique<Parts>(options)) {
  Random::Seed(Platform::Get().device->RandomBits());
  Platform::Get().reportError = [](const std::string& message) { Log::Error(message); };
}

Engine::~Engine() { Platform::Get().reportError = nullptr; }

void Engine::Launch() {
  LoadScene(0);
  SwitchScene();
}

void Engine::ExpectScene(int index) {
  const Node& path = parts->content.Setting("scenes").Sequence().at(index);
  if (const Node* atlases = parts->content.Setting("sceneAtlases").Find(path.Text())) parts->graphics.Expect(*atlases);
}

void Engine::LoadScene(int index) {
  const std::size_t count = parts->content.Setting("scenes").Sequence().size();
  // The comparison goes by value across signed and unsigned, so -1 would pass it as smaller than
  // the count; hence the separate test for negatives.
  if (index < 0 || std::cmp_greater_equal(index, count)) ThrowOutOfRange(index, count);
  pendingScene = index;
}

void Engine::SwitchScene() {
  // The request is cleared before the scene is built, so that an object which asks for another
  // scene while being made keeps its request.
  const Node& path = parts->content.Setting("scenes").Sequence()[std::exchange(pendingScene, -1)];
  try {
    // Loaded before the old scene is cleared: if this throws, the old scene still stands.
    const Template& scene = parts->content.LoadTemplate(path.Text());
    parts->world.ClearScene();
    scene.InstantiateAsScene();
  } catch (const ContentError& broken) {
    Abort(broken.what());
  }
}

void Engine::Frame(float realSeconds) {
  if (!abortReason.empty()) return;
  World& world = parts->world;
  parts->clock.BeginFrame(realSeconds);
  parts->scheduler.BeginFrame();
  if (IsLoadingScene()) SwitchScene();
  world.StartNewComponents();

  parts->input.BeginFrame();
  // Places the controls before pointers are matched against them. The later layouts take in what
  // the frame moved and what the sweep removed.
  parts->ui.Layout();
  parts->ui.RoutePointers();
  // May run several times in a frame or not at all, depending on the clock.
  while (parts->clock.NextPhysicsStep()) {
    world.RunPhysicsStep();
    parts->physics.Step();
  }
  world.RunFrame();
  parts->scheduler.ResumeDue();
  parts->tweener.Update();
  world.RunCameraFrame();
  world.RunLateFrame();
  parts->ui.Layout();
  parts->scheduler.ResumeEndOfFrame();
  // Starts what was created during this frame; the call near the top serves a scene that has just
  // been switched in.
  world.StartNewComponents();
  world.Sweep();
  parts->ui.Layout();
}

void Engine::Pause(bool pause) {
  // The new value is stored even after an abort; only the messages are held back.
  if (std::exchange(paused, pause) == pause || !abortReason.empty()) return;
  Platform::Get().speaker->Pause(pause);
  parts->world.SendPause(pause);
}

void Engine::Quit() {
  if (!std::exchange(hasQuit, true) && abortReason.empty()) parts->world.SendQuit();
}

void Engine::Abort(const std::string& reason) {
  if (abortReason.empty()) abortReason = reason;
  RequestQuit();
}

}  // namespace vosk
