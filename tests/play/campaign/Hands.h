// The campaign player's only way to act: taps and drags through the driver, aimed at objects of the scene. Whatever
// cannot be reached throws, and says what the screen offered instead.
#pragma once

#include <functional>
#include <string>

#include "drive/Driver.h"
#include "game/foundation/Kinds.h"
#include "game/presentation/CustomList.h"
#include "game/presentation/PopupManager.h"

namespace vosk {
class Character;
}

namespace vosk::campaign {

class Hands {
 public:
  explicit Hands(Driver& game) : game(game) {}

  // By a handler, or the end of a path.
  void Tap(const std::string& name);
  // The object or a control within it, scrolled into view if need be.
  void Tap(const SceneObject& object);
  // The first row whose record matches; false when there is none.
  template <class T>
  bool TapRow(const CustomList<T>& list, auto matches) {
    for (const auto& row : list.GetList()) {
      if (!matches(row->GetData())) continue;
      Tap(row->Object());
      return true;
    }
    return false;
  }
  void TapBuilding(Building::Type type);
  // Through the building's marker.
  void OpenScreen(Building::Type type);
  void DragKit(const SceneObject& button, const Character& unit);

  // Backs out of the popups above that one, or out of all.
  void ClosePopups(const Popup* keep = nullptr);
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 20);

  Driver& game;

 private:
  void TapFirst(const std::string& what, const std::function<bool(const Driver::Control&)>& matches,
                const SceneObject* scrollTo = nullptr);
  void ScrollTowards(const SceneObject& object);
  [[noreturn]] void GiveUp(const std::string& what) const;
};

// The popup on top, if it is of that class.
template <class T>
Ref<T> TopPopup() {
  return PopupManager::Instance().GetCurrentPopup().As<T>();
}

}  // namespace vosk::campaign
