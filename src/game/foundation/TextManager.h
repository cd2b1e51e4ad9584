// Every text that the player reads, by key, in the current language.
#pragma once

#include <string>
#include <unordered_map>

#include "game/foundation/Singleton.h"
#include "game/foundation/Util.h"

namespace vosk {

class Font;
class Text;

enum class Locale { EN, KOR };

class TextManager : public Singleton<TextManager> {
 public:
  bool forceLocale = false;  // use `locale` as it is set, and leave the preference alone
  Locale locale = Locale::EN;

  // A key without a text gives itself.
  static std::string Get(const std::string& key);
  // The text with its placeholders filled in.
  static std::string Format(const std::string& key, const auto&... arguments) {
    return Util::Format(Get(key), arguments...);
  }

  // One typeface has the letters of both languages.
  static Font& FontEn();
  static Font& FontUni() { return FontEn(); }

  // Storing the choice is up to the caller.
  void ChangeLocale(Locale newLocale);
  // Reads the table and refreshes everything that shows text.
  void LoadText();

 private:
  void OnCreate() override;

  std::unordered_map<std::string, std::string> textData;
};

// Gives a fixed label its text, also when the language changes.
class TextSetter : public Component {
 public:
  std::string key;  // none leaves the label alone
  Ref<Text> label;  // the one on its own object unless set

  void UpdateText();

 private:
  void OnEnable() override { UpdateText(); }
};

}  // namespace vosk
