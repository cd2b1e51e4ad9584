// The first opening of each popup in a run: making and filling it, one frame and its draw list. Each must fit in 16 ms.
#include <benchmark/benchmark.h>

#include "Session.h"
#include "game/foundation/Util.h"
#include "game/presentation/PopupDialogue.h"
#include "game/presentation/PopupManager.h"
#include "game/presentation/PopupMessage.h"
#include "game/progression/PopupCutScene.h"
#include "game/progression/PopupTutorial.h"
#include "game/rules/GameManager.h"
#include "game/screens/PopupBuilding.h"
#include "game/screens/PopupBuildingFactory.h"
#include "game/screens/PopupBuildingHospital.h"
#include "game/screens/PopupBuildingProduct.h"
#include "game/screens/PopupLevelup.h"
#include "game/screens/PopupPackage.h"
#include "game/screens/PopupReward.h"
#include "game/town/BuildingManager.h"
#include "game/units/CharacterData.h"
#include "game/units/CharacterManager.h"

namespace vosk {
namespace {

constexpr char kWords[] = "The night is long, and the fence is thin. Bring everyone in before the light goes.";

// A popup's name and what to do with it once open. The default does nothing, so an entry in the
// list can be a name alone and the function can be called without a check.
struct Opening {
  std::string name;
  std::function<void(Popup&)> fill = [](Popup&) {};
};

// Turns a filler for one popup class into one that takes any Popup. If the name opens another
// class, the cast to a reference throws std::bad_cast, which FirstOpening reports. T is deduced
// from a plain function, but a lambda needs it spelled out, as its conversion to a pointer takes
// no part in deduction.
template <class T>
Opening Filled(std::string name, void (*fill)(T&)) {
  return {name, [fill](Popup& popup) { fill(dynamic_cast<T&>(popup)); }};
}

// The building type is a template argument because Filled takes a plain function pointer, which
// can carry no captured value.
template <class T, Building::Type type>
void WithBuilding(T& popup) {
  popup.SetData(BuildingManager::Instance().GetData(type));
}

void WithWords(PopupDialogue& popup) { popup.SetData(kWords); }

void WithSurvivor(PopupLevelup& popup) {
  const auto survivor = CharacterManager::Instance().GetCharacterData(101);
  popup.SetData(survivor->statData, survivor);
}

// Called while the program is still starting, before there is a game. Whatever reads a manager
// must therefore stay inside a filler, which runs later with a session open.
std::vector<Opening> Openings() {
  using Building::Type;
  return {
      {"character_item_select"},
      {"coin_complete"},
      {"credits"},
      {"daily_check"},
      {"explore"},
      {"hq"},
      {"main"},
      {"option"},
      {"pause"},
      {"quest"},
      {"shop"},
      {"Shop"},
      {"warehouse"},
      Filled("building", WithBuilding<PopupBuilding, Type::HQ>),
      Filled("building_product", WithBuilding<PopupBuildingProduct, Type::FARM>),
      Filled("factory", WithBuilding<PopupBuildingFactory, Type::FACTORY>),
      Filled("hospital", WithBuilding<PopupBuildingHospital, Type::HOSPITAL>),
      Filled("dialogue", WithWords),
      Filled("dialogue_bottom", WithWords),
      Filled("levelup", WithSurvivor),
      Filled<PopupCutScene>("cut_scene", [](PopupCutScene& popup) { popup.SetData(0); }),
      Filled<PopupMessage>("message", [](PopupMessage& popup) { popup.SetData(kWords, true, {}); }),
      Filled<PopupTutorial>(
          "popupTutorial",
          [](PopupTutorial& popup) { popup.SetData(GameManager::Instance().battleDragTutorialDatas); }),
      Filled<PopupReward>("reward",
                          [](PopupReward& popup) {
                            popup.SetData({kWords, GameManager::Instance().dailyCheckTotalReward.rewards});
                          }),
      Filled<PopupPackage>("sale_package",
                           [](PopupPackage& popup) { popup.SetData(GameManager::Instance().beginnerPackage); }),
  };
}

// Into the town with today's check-in done, so that no popup has been opened yet.
void EnterQuietTown(Session& session) {
  // Used in place of Session::EnterTown, which closes popups only after they have opened; here one
  // opened earlier would spoil the measurement. The day is written after the launch, when there is
  // a record to write to, and before the long wait in which the town arrives.
  session.game->Launch();
  session.game->Wait(1);
  session.game->Tap("ClickTitle");
  GameManager::Instance().GetPlayerData().dailyCheckRewardLastDay = Util::GetToday();
  session.game->Wait(4);
}

void FirstOpening(benchmark::State& state, const Opening& opening) {
  // Each iteration starts a game of its own, since a second opening in the same game would no
  // longer be a first one. Starting it is left out of the result, because only the time handed to
  // SetIterationTime counts.
  for (auto _ : state) {
    Session session({"TESTMODE=true"});
    EnterQuietTown(session);
    if (PopupManager::Instance().HasPopup()) return state.SkipWithError("a popup has opened by itself");
    try {
      // Open is called inside the timed function, so making the popup is measured along with
      // filling it.
      state.SetIterationTime(session.TimeOpening([&] { opening.fill(*PopupManager::Instance().Open(opening.name)); }));
    } catch (const std::exception& failure) {
      // A popup that fails to open or fill marks its own benchmark as failed, and the others still
      // run.
      return state.SkipWithError(failure.what());
    }
  }
}

// Its initializer registers one benchmark per entry before main runs the benchmarks, under names
// such as "FirstOpening/hq". Each registration keeps its own copy of the opening, as the list is
// gone when the loop ends.
[[maybe_unused]] const bool kRegistered = [] {
  for (const Opening& opening : Openings()) {
    benchmark::RegisterBenchmark(("FirstOpening/" + opening.name).c_str(), FirstOpening, opening)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace vosk
