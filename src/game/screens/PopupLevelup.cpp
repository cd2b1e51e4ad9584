/*
 * Fills a popup with the values of three stats before and after a level-up, then reveals their
 * rows one at a time. SetData writes the texts and hides the rows; the routine it starts waits for
 * the animation and then only switches rows on.
 */
#include "game/screens/PopupLevelup.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Util.h"
#include "game/presentation/UI2DSpriteAnimation.h"
#include "game/units/CharacterData.h"

namespace vosk {

COMPONENT(PopupLevelup, Popup) {
  SETTINGS(levelupAni, atkImage, hpImage, criImage, atkText, hpText, criText, showStatTerm);
}

namespace {

// Before 10, after 13 and a recorded value of 2 read as 10 -> 13(2).
constexpr const char* resultFormat = "{0} -> {1}({2})";

}  // namespace

void PopupLevelup::SetData(const CharacterStatData& before, std::shared_ptr<CharacterData> data) {
  const List<LevelItems>& history = data->currentData->levelItems;
  // With no history an empty record stands in, as back() needs a list with an entry.
  const LevelItems used = history.empty() ? LevelItems() : history.back();
  const CharacterStatData& after = data->statData;
  atkText->text = Util::Format(resultFormat, before.atk, after.atk, used.ValueOr(CharacterItemType::ATK));
  hpText->text = Util::Format(resultFormat, before.hp, after.hp, used.ValueOr(CharacterItemType::HP));
  criText->text = Util::Format(resultFormat, before.cri, after.cri, used.ValueOr(CharacterItemType::CRI));
  for (const Ref<Image>& row : {atkImage, hpImage, criImage}) row->SetActive(false);
  // A reveal still under way from an earlier call would switch rows on in the middle of this one.
  reveal.Stop();
  reveal = Start(Reveal());
}

Routine PopupLevelup::Reveal() {
  levelupAni->ResetToBeginning();
  levelupAni->Play();
  while (levelupAni->isPlaying()) co_await EndOfFrame();
  atkImage->SetActive(true);
  co_await Seconds(showStatTerm);
  hpImage->SetActive(true);
  co_await Seconds(showStatTerm);
  criImage->SetActive(true);
}

}  // namespace vosk
