/*
 * Types out a single message or steps through a list of lines, with `isText` telling the two modes
 * apart. `Next` first asks the running text to finish; once it is complete, it closes the single
 * message or moves to the following line. Running past the last line closes the box. `TextSetting`
 * does the typing as a routine and talks to `Next` through `isTextSkip` and `isTextComplete`.
 */
#include "game/presentation/PopupDialogue.h"

#include "engine/content/Describe.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/TextManager.h"
#include "game/presentation/Letters.h"
#include "game/progression/TutorialManager.h"

namespace vosk {

COMPONENT(PopupDialogue, Popup) {
  SETTINGS(nameText, namePlate, nameTextRight, namePlateRight, messageText, characterImageLeft, characterImageRight,
           characterSprites, focusColor, unfocusColor, focusChildIdx, focusDuration, textSettingTime);
  HANDLERS(Next);
}

void PopupDialogue::SetData(const std::string& message, Action action) {
  isText = true;
  completeAction = std::move(action);
  ShowName({});
  Type(message);
}

void PopupDialogue::SetData(const List<Data>& lines) {
  isText = false;
  // Drops a callback left from an earlier message, which would otherwise run when these lines end.
  completeAction = {};
  datas = lines;
  currentIdx = 0;
  // Whoever spoke last time must not linger.
  for (const auto& [image, portrait] : {std::pair{characterImageLeft, &left}, std::pair{characterImageRight, &right}}) {
    portrait->tween.Kill();
    portrait->shown = -1;
    if (image) image->SetActive(false);
  }
  SetDialogue();
}

void PopupDialogue::Next() {
  // Taps during the hide must not advance the lines or close the box again.
  if (IsClosing()) return;
  if (!isTextComplete) {
    // The routine sees this when its current wait ends, so the full text appears up to
    // `textSettingTime` later.
    isTextSkip = true;
  } else if (isText) {
    Close();
  } else {
    ++currentIdx;
    SetDialogue();
  }
}

void PopupDialogue::Close() {
  // Read before the base close, which sets the flag. The tutorial must advance once per opening,
  // however often `Close` is called.
  const bool again = IsClosing();
  // Taken out first: the tutorial's next step may open this very box.
  const Action action = std::exchange(completeAction, {});
  Popup::Close();
  if (again) return;
  if (TutorialManager& tutorial = TutorialManager::Instance(); tutorial.isTutorial) tutorial.Next();
  if (action) action();
}

void PopupDialogue::SetDialogue() {
  // Also the normal end of a story: with three lines, index 3 closes the box. An empty list closes
  // at once.
  if (!datas.HasIndex(currentIdx)) return Close();
  const Data& line = datas[currentIdx];
  const auto speaks = [&](Focus side) { return line.focus == side || line.focus == Focus::ALL; };
  ShowPortrait(characterImageLeft, left, line.leftCharacter, speaks(Focus::LEFT));
  ShowPortrait(characterImageRight, right, line.rightCharacter, speaks(Focus::RIGHT));
  ShowName(TextManager::Get(line.name), line.focus == Focus::RIGHT);
  Type(TextManager::Get(line.message));
}

void PopupDialogue::ShowName(const std::string& name, bool onRight) {
  // Without a right-hand label the name falls back to the left one, even for a speaker on the
  // right.
  const bool right = onRight && nameTextRight;
  if (nameText) nameText->text = right ? "" : name;
  if (namePlate) namePlate->SetActive(!right && !name.empty());
  if (nameTextRight) nameTextRight->text = right ? name : "";
  if (namePlateRight) namePlateRight->SetActive(right && !name.empty());
}

void PopupDialogue::ShowPortrait(Image* image, Portrait& portrait, int index, bool speaks) {
  const int before = std::exchange(portrait.shown, index);
  if (!image || index >= characterSprites.Count()) return;
  portrait.tween.Kill();
  // A negative index means nobody stands on this side; the image is switched off only after it has
  // faded out.
  if (index < 0) {
    portrait.tween =
        Tween::Fade(*image, 0, focusDuration).SetUnscaled().OnComplete(image, [image] { image->SetActive(false); });
    return;
  }

  const Color color = speaks ? focusColor : unfocusColor;
  // Only a new portrait starts transparent. One that stays from the line before is just tinted, so
  // it does not blink.
  if (index != before) {
    image->sprite = characterSprites[index];
    image->SetNativeSize();
    image->color = color.WithAlpha(0);
    image->SetActive(true);
  }
  portrait.tween = Tween::Tint(*image, color, focusDuration).SetUnscaled();
  // With the default `focusChildIdx` of 1, the speaker goes to place 1 among its siblings and a
  // listener to place 0.
  image->Object().SetSiblingIndex(speaks ? focusChildIdx : focusChildIdx - 1);
}

void PopupDialogue::Type(const std::string& message) {
  // An earlier routine would keep writing its own text into the same label.
  typing.Stop();
  typing = Start(TextSetting(message));
}

// Takes the message by value, because the routine outlives the call and the caller's string may be
// gone by then.
Routine PopupDialogue::TextSetting(std::string message) {
  isTextComplete = false;
  isTextSkip = false;
  for (std::size_t length = 0; length < message.size() && !isTextSkip; length = NextLetter(message, length)) {
    messageText->text = message.substr(0, length);
    // A space costs no wait of its own: "Hi yo" shows "", "H", "Hi", "Hi y" and then the whole
    // text.
    if (message[length] == ' ') ++length;
    co_await RealSeconds(textSettingTime);
  }
  messageText->text = message;
  isTextComplete = true;
}

}  // namespace vosk
