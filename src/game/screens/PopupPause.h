// Holds a battle or a trip still, and offers the way back to the town. However it goes away, the game moves again and
// the HUD has its button back.
#pragma once

#include "game/presentation/Popup.h"

namespace vosk {

class Text;

class PopupPause : public Popup {
 public:
  Ref<Text> stateText;
  Ref<Text> warningText;  // what leaving costs, which differs between a wave and a trip

  void Open(Vec2 position) override;
  void Close() override;
  // Gives the battle or the trip up, with the coins picked up in it.
  void ClickTown();

 private:
  enum class Held { NOTHING, BATTLE, TRIP };

  void OnDisable() override { Release(); }
  void Release();

  Held held = Held::NOTHING;
};

}  // namespace vosk
