/*
 * Builds small scenes from YAML, draws them and checks the result by single pixels, by draw calls
 * and triangles, or by the textures that GL holds. `SetUp` adds the camera that the scenes are
 * seen through. A test fills `picture` with `TakePicture` before `PixelAt` reads it.
 * `BuildDrawList` gives the counts without reading pixels. Scenes built in one test add up, so the
 * loops switch each off before the next.
 */
#include "engine/graphics/Graphics.h"

#include <GLES2/gl2.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/content/Node.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "support/GameTest.h"

namespace vosk {
namespace {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xffffff;
constexpr int kRed = 0xff0000;
constexpr int kGreen = 0x00ff00;

class GraphicsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Build("Camera: {}");
  }
  // From the middle of the screen, y up, as 0xrrggbb.
  int PixelAt(int x, int y) const {
    // The rows run from the top and the picture is 640 by 1136, with its middle at column 320 and
    // row 568. So (50, 50) is column 370, row 518. There are four bytes to a pixel.
    const unsigned char* pixel = &picture.rgba[((568 - y) * picture.width + 320 + x) * 4];
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }

  Picture picture;
};

TEST_F(GraphicsTest, EveryBakedSpriteHasTexelsOnItsPage) {
  const std::vector<std::string> paths = Graphics::Get().SpritePaths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const Sprite& sprite = *LoadSprite(path);
    EXPECT_TRUE(sprite.size.x > 0 && sprite.size.y > 0 && sprite.texels.width > 0 && sprite.texels.height > 0) << path;
    // Texels beyond the page would draw as a smear of its edge or as a neighbour.
    EXPECT_TRUE(sprite.texels.Max().x <= sprite.page->width && sprite.texels.Max().y <= sprite.page->height) << path;
  }
}

// A disk that fills up part-way through a picture.
TEST_F(GraphicsTest, AShotThatCannotBeWrittenLeavesNoFile) {
  const std::string file = dataFolder.Path() + "/shot.png";
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  // Lowers just the soft limit to 256 bytes. The hard one stays, as an ordinary process could not
  // raise it again.
  const rlimit small{256, before.rlim_max};
  // By default this signal ends the process. Ignored, it lets the write fail with an error that
  // can be thrown.
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(game->Shot(file), std::runtime_error);
  // The limit holds for the whole process and would cut short whatever later tests write.
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signal);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(GraphicsTest, RefusesUnknownAssets) {
  EXPECT_THROW(Build("SpriteRenderer: {sprite: Graphics/nothing}"), ContentError);
  EXPECT_THROW(Build("SpriteRenderer: {material: Material/nothing}"), ContentError);
}

TEST_F(GraphicsTest, DrawsWhatTheSettingsSay) {
  struct Probe {
    int x, y, color;
  };
  // In the first scene the red circle wins at (50, 0) by its order, and of two equals the later is
  // on top at (90, 0). A fill of 0.25 covers x from -100 to -50. A radial 0.625 is 225 degrees
  // clockwise from the top: (-20, -60) lies at 198 and is drawn, (-60, -20) at 252 and is not. The
  // probe (58, 58) lies in the circle's square but outside the circle.
  const std::pair<const char*, std::vector<Probe>> cases[] = {
      {R"(
/over: {SpriteRenderer: {sprite: Graphics/UI/circle, color: "#ff0000", sortingOrder: 1}}
/older: {position: [0.5, 0], SpriteRenderer: {sprite: Graphics/UI/circle}}
/younger: {position: [1, 0], SpriteRenderer: {sprite: Graphics/UI/circle, color: "#00ff00"}})",
       {{50, 0, kRed}, {90, 0, kGreen}, {-60, 60, kBlack}}},
      {R"(
/mask: {SpriteMask: {sprite: Graphics/UI/circle}}
/in: {scale: 40, SpriteRenderer: {sprite: Graphics/UI/white, color: "#ff0000", maskInteraction: INSIDE}}
/out: {scale: 20, SpriteRenderer: {sprite: Graphics/UI/white, color: "#00ff00", maskInteraction: OUTSIDE}})",
       {{0, 0, kRed}, {58, 58, kGreen}, {120, 0, kBlack}}},
      {"SpriteRenderer: {sprite: Graphics/UI/circle, color: '#ff0000', material: Material/Disabled}",
       {{0, 0, 0x4c4c4c}}},
      {"{scale: 10, SpriteRenderer: {sprite: Graphics/UI/white, material: Material/Highlight}}",
       {{0, 0, kWhite}, {50, 0, 0xffbf2e}, {70, 0, kBlack}}},
      {"{Canvas: {}, /a: {size: [200, 200], Image: {solid: true, fillAmount: 0.25}}}",
       {{-60, 0, kWhite}, {-40, 0, kBlack}}},
      {"{Canvas: {}, /a: {size: [200, 200], Image: {solid: true, fillAmount: 0.625, fillMethod: RADIAL}}}",
       {{50, 50, kWhite}, {-20, -60, kWhite}, {-60, -20, kBlack}, {-20, 60, kBlack}}},
      {"{Canvas: {}, /a: {size: [200, 200], Image: {}}}", {{0, 0, kBlack}}},
      {"{Canvas: {}, /a: {size: [100, 100], Mask: {}, /b: {size: [300, 300], rotation: 30, Image: {solid: true}}}}",
       {{45, 45, kWhite}, {55, 0, kBlack}}},
      {R"(
Canvas: {}
/a: {Image: {sprite: Graphics/UI/circle}, Mask: {shape: SPRITE}, /b: {size: [300, 300], Image: {solid: true, color: "#ff0000"}}}
/c: {position: [0, 200], size: [20, 20], Image: {solid: true}})",
       {{0, 0, kRed}, {58, 58, kBlack}, {0, 200, kWhite}}},
  };
  for (const auto& [yaml, probes] : cases) {
    const Ref<SceneObject> scene = Build(yaml);
    picture = game->TakePicture();
    for (const auto& [x, y, color] : probes) EXPECT_EQ(PixelAt(x, y), color) << x << ", " << y << " of " << yaml;
    // Otherwise it would still show in the next case's picture.
    scene->SetActive(false);
  }
}

TEST_F(GraphicsTest, AnInvertedImageShowsOnlyOutsideItsMask) {
  for (const char* shape : {"RECTANGLE", "SPRITE"}) {
    // Doubled braces are literal ones to fmt; the single pair takes the shape.
    const Ref<SceneObject> scene = Build(fmt::format(R"(
Canvas: {{}}
/hole:
  Image: {{sprite: Graphics/UI/circle}}
  Mask: {{shape: {}, showGraphic: false}}
  /dim: {{size: [400, 400], Image: {{solid: true}}}})",
                                                     shape));
    // Set on this image alone, after the build. The middle is inside both shapes and stays black,
    // while x = 100 is outside them but within the image, which reaches to 200.
    scene->FindChild("hole/dim")->GetComponent<Image>()->properties.SetInt("_StencilComp", 6);
    picture = game->TakePicture();
    EXPECT_EQ(PixelAt(0, 0), kBlack) << shape;
    EXPECT_EQ(PixelAt(100, 0), kWhite) << shape;
    scene->SetActive(false);
  }
}

TEST_F(GraphicsTest, TheColourFilterReachesWhatNamesNoMaterial) {
  Build("SpriteRenderer: {sprite: Graphics/UI/circle, color: '#ff0000'}");
  LoadMaterial("Material/GrayScaleMaterial")->SetFloat("_EffectAmount", 1);
  LoadMaterial("Material/GrayScale")->SetColor("_Color", {0, 1, 0});
  picture = game->TakePicture();
  // Red becomes the grey 0x4c, which the colour {0, 1, 0} then leaves in the green channel alone.
  // The sprite names neither material.
  EXPECT_EQ(PixelAt(0, 0), 0x004c00);
}

TEST_F(GraphicsTest, SeveralAtlasesGaugesAndClippedTextShareOneCallButABackdropDoesNot) {
  for (int i = 0; i < 8; ++i) {
    Build(R"(
/survivor: {SpriteRenderer: {sprite: Graphics/Unit/scout/idle_side_00}}
/gauge: {scale: 0.01, Canvas: {mode: WORLD}, Image: {sprite: Graphics/UI/bar_green, fillAmount: 0.5}}
/zombie: {SpriteRenderer: {sprite: Graphics/Unit/zombie_normal/idle_side_00, material: Material/Additive}})");
  }
  Build("{Canvas: {}, /view: {size: [20, 20], Mask: {}, /label: {Text: {text: Words}}}}");
  const DrawStats stats = Graphics::Get().BuildDrawList();
  // Eight rounds of sprites from different pages, gauges, an additive material and text under a
  // mask still make one batch.
  EXPECT_EQ(stats.calls, 1);

  Build("{position: [9, 0], SpriteRenderer: {sprite: Graphics/UI/circle}}");
  // The view ends 3.2 units from the middle, so a circle at 9 is dropped before it costs
  // triangles.
  EXPECT_EQ(Graphics::Get().BuildDrawList().triangles, stats.triangles);

  // Covers the whole screen from behind.
  Build("{scale: 200, SpriteRenderer: {sprite: Graphics/UI/white, sortingOrder: -1}}");
  EXPECT_EQ(Graphics::Get().BuildDrawList().calls, 2);
}

TEST_F(GraphicsTest, PagesOutOfUseMakeRoomAndComeBackWhenWanted) {
  // Counts what GL itself holds; it hands out small names.
  const auto pagesHeld = [] {
    int count = 0;
    // `glIsTexture` gives 1 or 0, so the sum is the number of live textures.
    for (GLuint name = 1; name < 1000; ++name) count += glIsTexture(name);
    return count;
  };
  const auto renderer = Build("SpriteRenderer: {sprite: Graphics/UI/circle}")->GetComponent<SpriteRenderer>();
  const Sprite* circle = renderer->sprite;
  game->TakePicture();

  // Each claims 40 of the 96 MB, and the real page some more.
  const TemporaryFolder folder;
  Graphics::Get().SavePicture(folder.Path() + "/page.png");
  // The stated size is what counts towards the budget: 5120 * 2048 * 4 bytes is 40 MB. The file
  // itself is just a screenshot. The vector is never resized, so the sprites may point into it.
  std::vector<Texture> pages(4, Texture{5120, 2048, folder.Path() + "/page.png"});
  std::vector<Sprite> sprites(pages.size(), *circle);
  std::vector<int> held;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    sprites[i].page = &pages[i];
    renderer->sprite = &sprites[i];
    game->TakePicture();
    held.push_back(pagesHeld());
  }
  EXPECT_EQ(held.front(), 2);
  // Two pages of 40 MB fit into 96 and a third would not, so the count stays at 2 however many
  // were drawn.
  EXPECT_EQ(held.back(), 2);

  renderer->sprite = circle;
  picture = game->TakePicture();
  // Shows that the circle's own page can be drawn again after the large ones have pushed for room.
  EXPECT_EQ(PixelAt(0, 0), kWhite);
  game.reset();  // before the pages that it still holds
}

TEST_F(GraphicsTest, RareHangulHasGlyphsAndAFullGlyphSheetStartsAfresh) {
  Font& font = Graphics::Get().TextFont();
  // Large glyphs fill the sheet quickly. The one that no longer fits has no texels, which is
  // allowed only when the sheet is then full.
  for (char32_t code = U'가'; !font.IsFull(); ++code) {
    ASSERT_TRUE(font.Render(code, 200).texels.width > 0 || font.IsFull()) << static_cast<int>(code);
  }
  Build("{Canvas: {}, Text: {text: 힣, fontSize: 200, style: PLAIN}}");
  // One glyph is one quad of two triangles. It could not be drawn if the sheet stayed full.
  EXPECT_EQ(Graphics::Get().BuildDrawList().triangles, 2);
}

}  // namespace
}  // namespace vosk
