/*
 * Checks that the text keys in use exist in both languages, and that the language is picked at the
 * first start and can change while the game runs. The key test fills one map, from key to place of
 * use, out of three sources: the data tables, calls in the source code, and labels in content
 * templates. It then strikes out the keys the text table has, so what is left in the map is
 * missing.
 */
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "game/foundation/RecordJson.h"
#include "game/foundation/TextData.h"
#include "support/RecordTest.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using Keys = std::map<std::string, std::string>;  // to where each is used

// Returns the first capture group of each match, so `pattern` needs one. A set forgets order and
// repeats: "{0} {1}" and "{1} {0} {0}" give equal results.
std::set<std::string> Matches(const std::string& text, const std::regex& pattern) {
  return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), {}};
}

// Only lines that hold `hint` are searched, since searching is slow.
void Collect(Keys& keys, const std::string& folder, const std::string& hint, const std::string& pattern) {
  const std::regex expression(pattern);
  for (const fs::path& file : fs::recursive_directory_iterator(SourceFolder() + folder)) {
    // The walk also yields folders. For those the empty path gives a stream that fails to open,
    // and the loop below runs zero times.
    std::ifstream lines(fs::is_regular_file(file) ? file : fs::path());
    for (std::string line; std::getline(lines, line);) {
      if (line.find(hint) == std::string::npos) continue;
      // A later use overwrites an earlier one, so a failure names a single file per key.
      for (const std::string& key : Matches(line, expression)) keys[key] = file.filename();
    }
  }
}

// Keys reach labels through `vars`, so only a finished copy of a template knows them.
void CollectLabels(Keys& keys) {
  Keys templates;
  for (const char* folder : {"/content/Prefabs", "/content/Scenes"}) {
    // Both folder names end in "s/", which makes it a hint for either. The pattern takes
    // unindented lines: "Prefabs/a/b: {" gives Prefabs/a/b.
    Collect(templates, folder, "s/", R"(^((?:Prefabs|Scenes)/\S+):)");
  }
  const Ref<SceneObject> shelf = SceneObject::Create("shelf");
  shelf->SetActive(false);
  for (const auto& [path, file] : templates) {
    try {
      for (const auto& label : Instantiate(path, shelf)->GetComponentsInChildren<TextSetter>(true)) {
        keys[label->key] = path;
      }
    } catch (const ContentError&) {
      // An abstract template, whose labels show up in those that extend it.
    }
  }
}

class TextTest : public RecordTest {
 protected:
  static Keys KeysOfTheTables() {
    Keys keys;
    const auto add = [&](std::initializer_list<std::string> names) {
      for (const std::string& name : names) keys[name] = "the tables";
    };
    const GameData& tables = *Rules().gameData;
    for (const auto& row : tables.characterDatas) add({row->name, row->desc});
    for (const auto& row : tables.zombieDatas) add({row->name});
    for (const auto& row : tables.obstacleDatas) add({row->name, row->desc});
    for (const DialogueData& line : tables.dialogue) add({line.name, line.message});
    for (const auto& row : tables.buildingDatas) {
      // Keys of buildings are not stored in their rows but built from the type, two for each row.
      for (const char* pattern : {"building_{0}_name", "building_{0}_desc"}) add({Util::Format(pattern, row->type)});
    }
    for (const auto* package : {&Rules().beginnerPackage, &Rules().levelupPackage, &Rules().repairPackage}) {
      add({package->name, package->desc});
    }
    for (const TutorialPageData& page : Rules().battleDragTutorialDatas) add({page.message});
    // Covers the types 1 to 14; a type added beyond them goes unchecked until the bound is raised.
    for (int type = 1; type <= 14; ++type) add({Util::ToLower(EnumName(Resource::Type(type)))});
    // Kind 2, for example, adds its enum name as it stands, then character_item_atk_2,
    // character_item_hp_2 and character_item_cri_2.
    for (int kind = 1; kind <= 3; ++kind) {
      add({EnumName(SkillType(kind))});
      for (const char* name : {"atk", "hp", "cri"}) add({Util::Format("character_item_{0}_{1}", name, kind)});
    }
    // Rows without a name or description have added an empty key, which needs no text.
    keys.erase("");
    return keys;
  }
};

TEST_F(TextTest, EveryKeyInUseHasBothLanguagesWithTheSamePlaceholders) {
  Launch();
  Keys used = KeysOfTheTables();
  // The first pattern finds a literal key, as in Get("food"). The other two find the branches of a
  // choice, as in Get(x ? "a" : "b"), one for a and one for b. A call split over several lines is
  // not found, since Collect reads line by line.
  Collect(used, "/src/game", "TextManager::", R"re(TextManager::(?:Get|Format)\("(\w+)"[,)])re");
  Collect(used, "/src/game", "TextManager::", R"re(TextManager::(?:Get|Format)\([^"()]*\? "(\w+)" : ")re");
  Collect(used, "/src/game", "TextManager::", R"re(TextManager::(?:Get|Format)\([^"()]*\? "\w+" : "(\w+)")re");
  CollectLabels(used);
  used.erase("");

  TextModelData table;
  FromJson(Content::Get().LoadText("Data/Text").value(), table);
  // The format counts as part of the placeholder, so {0} in one language and {0:n0} in the other
  // is a mismatch.
  const std::regex placeholder(R"((\{\d+[^}]*\}))");
  for (const TextData& row : table.text) {
    EXPECT_FALSE(row.en.empty() || row.kor.empty()) << row.key;
    EXPECT_EQ(Matches(row.en, placeholder), Matches(row.kor, placeholder)) << row.key;
    // A Korean particle depends on whether the word before it ends in a consonant. Forms such as
    // 이(가) print both choices.
    for (const char* undecided : {"(가)", "(를)", "(는)", "(과)", "(와)", "(으)"}) {
      EXPECT_EQ(row.kor.find(undecided), std::string::npos) << row.key << " leaves the reader to choose a particle";
    }
    // Erasing a key that is not there does nothing, so a row without a known use is no failure.
    used.erase(row.key);
  }
  for (const auto& [key, place] : used) ADD_FAILURE() << "no text for " << key << ", used in " << place;
}

TEST_F(TextTest, TheSystemChoosesTheLanguageOnlyAtTheFirstStart) {
  options.language = "ko";
  Launch();
  EXPECT_EQ(TextManager::Get("food"), "식량");
  EXPECT_EQ(TextManager::Get("no such key"), "no such key");
  EXPECT_EQ(Preferences::Get().GetInt("LOCALE"), 1);

  // The second start finds the locale stored by the first, so the system's "en" must not win.
  options.language = "en";
  Launch();
  EXPECT_EQ(TextManager::Instance().locale, Locale::KOR);
}

TEST_F(TextTest, AChangeOfLanguageShowsAtOnce) {
  EnterTown();
  const auto english = game->Texts();
  TextManager::Instance().ChangeLocale(Locale::KOR);
  EXPECT_NE(game->Texts(), english);
  // The way back matters too: a label that kept its Korean text would break the last comparison.
  TextManager::Instance().ChangeLocale(Locale::EN);
  EXPECT_EQ(game->Texts(), english);
}

}  // namespace
}  // namespace vosk
