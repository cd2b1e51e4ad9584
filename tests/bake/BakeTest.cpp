// Runs the real baker on tiny libraries, and looks over what it made of the game's own.
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/Folders.h"

namespace vosk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The outer `canonical` follows a link at `content`, so the parent is the folder of the real
// content, where `Complaints` looks for the baker.
fs::path BakedContent() { return fs::canonical(fs::canonical("/proc/self/exe").parent_path() / "content"); }

// A missing file reads as "", just like an empty one.
std::string Read(const fs::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

struct IndexLine {
  std::string page;
  int x = 0, y = 0, width = 0, height = 0;
  float scale = 0, boxLeft = 0, boxTop = 0, boxWidth = 0, boxHeight = 0, trimLeft = 0, trimTop = 0;
};

std::map<std::string, IndexLine> ReadIndex(const fs::path& content) {
  std::map<std::string, IndexLine> index;
  std::ifstream in(content / "Graphics/sprites.txt");
  // `getline` drops the rest of the line, such as a nine-slice's border, which would otherwise be
  // taken for the next sprite's name.
  for (std::string name, border; in >> name; std::getline(in, border)) {
    IndexLine& s = index[name];
    in >> s.page >> s.x >> s.y >> s.width >> s.height >> s.scale >> s.boxLeft >> s.boxTop >> s.boxWidth >>
        s.boxHeight >> s.trimLeft >> s.trimTop;
  }
  return index;
}

std::string Svg(const std::string& inside) { return "<svg xmlns='http://www.w3.org/2000/svg'>" + inside + "</svg>"; }

// The pivot is the drawing's origin, here the middle of the box's bottom edge. At scale 2 the box
// is 40 by 40 pixels.
std::string Sprite(const std::string& name, const std::string& art, const std::string& attributes = "") {
  return "<g data-sprite='" + name + "' data-box='-10 -20 20 20' data-scale='2' " + attributes + ">" + art + "</g>";
}

constexpr const char* kSquare = "<rect x='-4' y='-10' width='6' height='8'/>";

class BakeTest : public testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) {
    fs::create_directories((content / name).parent_path());
    std::ofstream(content / name) << text;
  }

  // Empty when the bake succeeded.
  std::string Complaints() {
    const fs::path log = root / "log";
    std::ostringstream command;
    // Streaming a path puts it in double quotes, so a folder with spaces survives the shell.
    command << BakedContent().parent_path() / "vosk-bake"
            << " --content " << content << " --out " << out << " --cache " << root / "cache"
            << " >" << log << " 2>&1";
    const bool failed = std::system(command.str().c_str()) != 0;
    // A bake that works must be silent and one that fails must say why. Otherwise an empty result
    // could hide a failure.
    EXPECT_EQ(failed, !Read(log).empty()) << Read(log);
    return Read(log);
  }

  TemporaryFolder folder;
  const fs::path root = folder.Path(), content = root / "content", out = root / "out";
};

// With n = 1, `double` is 2 and the power binds before the minus: -(2 ^ 2) + 1 * 2 = -2, then -4 +
// 0.25 * 2 = -3.5. The `_step` column overrides the 10 of `base`, which `costs` still sees: 7 % 10
// - 1 - 1 = 5.
TEST_F(BakeTest, ExpandsTablesFromTheirDescriptions) {
  Write("Data/Tables/a.yaml", R"yaml(
let: {double: = 2 * n, base: &base {kind: BOX, _step: 10}}
things:
  like: *base
  for: {n: [1, 2]}
  groups:
    - {columns: [name, _step], rows: [["{kind}_{n}", 1], ["7", 0.25]], size: "= -2 ^ 2 + _step * double"}
    - {costs: ["= if(n >= 2, nice(1234), pick(n, 5, 6))", = 7 % _step - 1 - 1]}
)yaml");
  Write("Data/Tables/b.yaml", "things: [{n: 3}]");
  ASSERT_EQ(Complaints(), "");
  // Names with a leading underscore are left out, the quoted 7 stays a string, and b.yaml adds its
  // row after those of a.yaml.
  EXPECT_EQ(nlohmann::json::parse(Read(out / "Data/Data.json"))["things"], nlohmann::json::parse(R"([
      {"kind": "BOX", "n": 1, "name": "BOX_1", "size": -2}, {"kind": "BOX", "n": 1, "name": "7", "size": -3.5},
      {"kind": "BOX", "n": 1, "costs": [5, 5]},
      {"kind": "BOX", "n": 2, "name": "BOX_2", "size": 0}, {"kind": "BOX", "n": 2, "name": "7", "size": -3},
      {"kind": "BOX", "n": 2, "costs": [1200, 5]}, {"n": 3}])"));

  for (const std::string cell : {"= nothing", "= n", "= 1 / 0", "= (1", "= 1 1", "= round(1, 2)"}) {
    Write("Data/Tables/b.yaml", "things:\n  n: " + cell);
    EXPECT_THAT(Complaints(), HasSubstr("b.yaml:2")) << cell;
  }
}

TEST_F(BakeTest, TrimsSpritesAroundTheirPivotAndKeepsNineSlicesWhole) {
  Write("Graphics/a.svg", Svg(Sprite("plain", kSquare) + Sprite("panel", kSquare, "data-border='1 2 3 4'")));
  ASSERT_EQ(Complaints(), "");
  const auto index = ReadIndex(out);
  const IndexLine &plain = index.at("plain"), &panel = index.at("panel");
  // The square is 6 by 8 units, so 12 by 16 pixels, and a margin of one pixel on each side makes
  // 14 by 18. That pixel is half a unit, which moves the left edge from -4 to -4.5 and the top
  // from -10 to -10.5.
  EXPECT_EQ(std::tuple(plain.width, plain.height, plain.trimLeft, plain.trimTop), std::tuple(14, 18, -4.5f, -10.5f));
  EXPECT_EQ(std::tuple(panel.width, panel.height, panel.trimLeft, panel.trimTop), std::tuple(40, 40, -10.f, -20.f));
}

TEST_F(BakeTest, RedoesOnlyWhatChangedAndRemovesWhatIsGone) {
  Write("Graphics/Shared/parts.svg", Svg("<circle id='dot' cy='-10' r='3'/>"));
  Write("Graphics/a.svg", Svg(Sprite("a", "<use href='#dot'/>")));
  Write("Graphics/b.svg", Svg(Sprite("b", kSquare)));
  Write("Scenes/Old.yaml", "a: 1");
  ASSERT_EQ(Complaints(), "");
  const std::string firstPage = Read(out / "Graphics/a_0.png");
  // Stands in for the baked page, so that drawing b again would show.
  std::ofstream(out / "Graphics/b_0.png") << "untouched";

  // Only a.svg uses the dot, so its page has to follow a change in a file that it merely refers
  // to.
  Write("Graphics/Shared/parts.svg", Svg("<circle id='dot' cy='-10' r='5.5'/>"));
  fs::remove(content / "Scenes/Old.yaml");
  ASSERT_EQ(Complaints(), "");
  EXPECT_NE(Read(out / "Graphics/a_0.png"), firstPage);
  EXPECT_EQ(Read(out / "Graphics/b_0.png"), "untouched");
  EXPECT_FALSE(fs::exists(out / "Scenes/Old.yaml"));
}

TEST_F(BakeTest, UndoingAFailedChangeRestoresEveryOutput) {
  Write("Settings.yaml", "a: 1");
  ASSERT_EQ(Complaints(), "");
  Write("Settings.yaml", "a: 22");
  Write("Graphics/a.svg", "<svg>");
  ASSERT_NE(Complaints(), "");
  // The failed bake may already have written "a: 22". Going back to the first text must write it
  // again, not count as unchanged since the last good bake.
  Write("Settings.yaml", "a: 1");
  fs::remove(content / "Graphics/a.svg");
  ASSERT_EQ(Complaints(), "");
  EXPECT_EQ(Read(out / "Settings.yaml"), "a: 1");
}

// The elf has no hand of its own and falls back to `hand`; the ogre finds `ogre-hand`. Turning the
// 4 by 2 hand by 90 degrees puts its left edge at -2, and the shift of 3 brings it to 1. The
// ogre's second table adds to the first: -2 + 3 + 5 = 6.
TEST_F(BakeTest, RigLayersPoseTablesOverALook) {
  Write("Graphics/Rigs/parts.svg", Svg("<g id='figure'><g data-bone='arm 0 0'><part of='{name}-hand hand'/></g></g>"
                                       "<rect id='hand' width='4' height='2'/>"
                                       "<rect id='ogre-hand' width='8' height='2'/>"));
  Write("Graphics/Rigs/rig.yaml", R"(
parts: [parts.svg]
looks: {base: {figure: figure, atlas: cast, box: -20 -20 40 40, scale: 1, motions: [waves]}}
units: {elf: {like: base}, ogre: {like: base, motions: [reaches]}}
motions:
  waves: {wave: [{}, {arm: [90, 3]}]}
  reaches: {"w*": {arm: [0, 5]}}
)");
  ASSERT_EQ(Complaints(), "");
  const auto index = ReadIndex(out);
  // Takes off the margin of one pixel on each side; at scale 1 a pixel is also a unit.
  const auto extent = [&](const std::string& frame) {
    const IndexLine& line = index.at("Graphics/Unit/" + frame);
    return std::tuple(line.trimLeft + 1, line.width - 2, line.height - 2);
  };
  EXPECT_EQ(extent("elf/wave_00"), std::tuple(0.f, 4, 2));
  EXPECT_EQ(extent("elf/wave_01"), std::tuple(1.f, 2, 4));
  EXPECT_EQ(extent("ogre/wave_01"), std::tuple(6.f, 2, 8));
}

TEST_F(BakeTest, BrokenSourcesStopItWithFileAndReason) {
  // The circle of radius 5 reaches y = 5 while its box ends at 0, hence "cut off". The unquoted
  // comma in the last text makes three entries where two languages are expected.
  const struct {
    std::string file, text, reason;
  } cases[] = {
      {"Graphics/a.svg", "<svg><g></svg>", "error"},
      {"Graphics/a.svg", Svg(Sprite("a", "")), "a is empty"},
      {"Graphics/a.svg", Svg(Sprite("a", "<circle r='5'/>")), "a is cut off"},
      {"Graphics/a.svg", Svg(Sprite("a", "<use href='#ghost'/>")), "\"ghost\""},
      {"Graphics/a.svg", Svg(Sprite("a", kSquare) + Sprite("a", kSquare)), "already drawn"},
      {"Graphics/a.svg", Svg("<g data-sprite='a' data-box='0 0 9'/>"), "data-box"},
      {"Graphics/Rigs/a.yaml", "units: {elf: {like: nobody}}", "\"nobody\""},
      {"Prefabs/a.yaml", "Prefabs/a: {size: [1, 2}", "flow"},
      {"Data/Text/a.yaml", "yes: [Yes, 네]\nyes: [Aye, 예]", "already stands"},
      {"Data/Text/a.yaml", "hello: [Hello, you, 안녕]", "[English, Korean]"},
  };
  for (const auto& broken : cases) {
    Write(broken.file, broken.text);
    EXPECT_THAT(Complaints(), testing::AllOf(HasSubstr(broken.file + ':'), HasSubstr(broken.reason))) << broken.text;
    // Left in place, it would fail the next case as well and blur whose complaint is read.
    fs::remove(content / broken.file);
  }
}

TEST(BakedPicturesTest, NoSpriteIsEmptyAndNoFrameIsCutOff) {
  const auto index = ReadIndex(BakedContent());
  ASSERT_FALSE(index.empty());
  std::map<std::string, std::shared_ptr<SDL_Surface>> pages;
  for (const auto& [name, line] : index) {
    // A reference into the map, so a page shared by many sprites is loaded once and kept until the
    // test ends.
    std::shared_ptr<SDL_Surface>& page = pages[line.page];
    if (!page) page.reset(IMG_Load((BakedContent() / line.page).c_str()), SDL_FreeSurface);
    // Has to stop the test, because the loops below read the pixels of this rectangle unchecked.
    ASSERT_TRUE(page && line.x + line.width <= page->w && line.y + line.height <= page->h) << name;

    int strongest = 0, strongestOnRim = 0;
    for (int y = 0; y < line.height; ++y) {
      // Rows are `pitch` bytes apart, which may be more than the width times 4. Each pixel is read
      // as four bytes with alpha last.
      const uint8_t* row = static_cast<const uint8_t*>(page->pixels) + (line.y + y) * page->pitch + line.x * 4;
      for (int x = 0; x < line.width; ++x) {
        const int alpha = row[x * 4 + 3];
        strongest = std::max(strongest, alpha);
        const bool onRim = x == 0 || y == 0 || x == line.width - 1 || y == line.height - 1;
        if (onRim) strongestOnRim = std::max(strongestOnRim, alpha);
      }
    }
    EXPECT_GT(strongest, 0) << name;
    // A fully opaque pixel on the rim means that the figure goes on beyond its frame; soft edges
    // may touch it. Portraits are exempt.
    if (name.starts_with("Graphics/Unit/") && !name.ends_with("/portrait")) EXPECT_LT(strongestOnRim, 255) << name;
  }
}

}  // namespace
}  // namespace vosk
