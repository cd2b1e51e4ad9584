/*
 * Finds characters in the font files, renders them with FreeType and packs the results into one
 * coverage sheet. `Render` asks `Look` for the face and glyph index, shapes the outline, and has
 * `Store` copy the bitmap to a free spot. Letters are kept for good, but rendered glyphs only
 * until `Clear`, so a reference from `Render` must not be held across it.
 */
#include "engine/graphics/Font.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <array>

#include "engine/content/Content.h"

namespace vosk {
namespace {

// The first maps all of Hangul, but has outlines only for the common syllables.
constexpr std::array kFiles{"Font/NanumSquareRoundB.ttf", "Font/NanumGothicBold.ttf"};
constexpr int kSheetSide = 2048;
constexpr int kGap = 1;
constexpr float kExtraWeight = 0.035f;  // of the font size

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return RoundToInt(pixels * 64); }
// Sixteen bits, to fit its place in the glyph key. 24.3 and 24.25 pixels both give 97 and so share
// one glyph, rendered at whichever size came first.
std::uint64_t Quarters(float pixels) { return RoundToInt(pixels * 4) & 0xffff; }

}  // namespace

struct Font::Faces {
  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::array<FT_Face, kFiles.size()> list{};

  // The stroker was made from the library and has to go before it. The faces need no call of their
  // own, since FreeType closes them with the library.
  ~Faces() {
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(library);
  }
};

Font::Font() : faces(std::make_unique<Faces>()) {
  if (FT_Init_FreeType(&faces->library) || FT_Stroker_New(faces->library, &faces->stroker)) {
    throw std::runtime_error("FreeType does not start");
  }
  for (std::size_t i = 0; i < kFiles.size(); ++i) {
    const std::string file = Content::Get().Folder() + "/" + kFiles[i];
    if (FT_New_Face(faces->library, file.c_str(), 0, &faces->list[i])) {
      throw ContentError(fmt::format("{}: cannot be read", kFiles[i]));
    }
  }
}

Font::~Font() = default;

const Font::Letter& Font::Look(char32_t code) {
  const auto [entry, isNew] = letters.try_emplace(code);
  Letter& letter = entry->second;
  if (!isNew) return letter;

  // A file that maps the character without an outline is only a fallback, and the search goes on;
  // a space is meant to have none. If no file knows the character, index and advance stay 0.
  for (int i = 0; i < std::ssize(faces->list); ++i) {
    const FT_Face face = faces->list[i];
    const unsigned index = FT_Get_Char_Index(face, code);
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) continue;
    // Unscaled advances are in font units, so 920 in a face of 1000 units per em gives 0.92.
    letter = {i, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
    if (face->glyph->outline.n_points > 0 || code == ' ') break;
  }
  return letter;
}

const Font::Glyph& Font::Render(char32_t code, float pixelSize, float rim) {
  if (sheet.coverage.empty()) Clear();
  const auto [entry, isNew] = glyphs.try_emplace(std::uint64_t{code} << 32 | Quarters(pixelSize) << 16 | Quarters(rim));
  Glyph& glyph = entry->second;
  // The entry exists before anything is drawn, so a glyph that fails or finds the sheet full stays
  // empty until `Clear`.
  if (!isNew) return glyph;

  const Letter& letter = Look(code);
  const FT_Face face = faces->list[letter.face];
  // At 72 dots per inch a point is a pixel, so the size can be passed in pixels.
  if (letter.index == 0 || FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) ||
      FT_Load_Glyph(face, letter.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
    return glyph;
  }
  if (rim == 0) {
    const FT_Pos weight = Fixed(pixelSize * kExtraWeight);
    // Emboldening extends the outline to the right and up; moving it back by half the weight keeps
    // the letter centred.
    FT_Outline_Embolden(&face->glyph->outline, weight);
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
  }

  FT_Glyph shape = nullptr;
  if (FT_Get_Glyph(face->glyph, &shape)) return glyph;
  if (rim > 0) {
    // A line along the outline, wider than any stem, and so solid.
    FT_Stroker_Set(faces->stroker, Fixed(rim), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_Stroke(&shape, faces->stroker, true);
  }
  // Stroking and this conversion each free the shape they replace, so one `FT_Done_Glyph` below is
  // enough, even if the conversion fails.
  if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto& rendered = *reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = rendered.bitmap;
    const auto height = static_cast<int>(bitmap.rows);
    glyph.texels = Store(bitmap.buffer, static_cast<int>(bitmap.width), height, bitmap.pitch);
    // `top` is measured up from the baseline: with top 20 and height 24 the bitmap ends at -4, and
    // the gap makes it -5.
    glyph.offset = {static_cast<float>(rendered.left - kGap), static_cast<float>(rendered.top - height - kGap)};
  }
  FT_Done_Glyph(shape);
  return glyph;
}

Texture& Font::Sheet() {
  if (sheet.coverage.empty()) Clear();
  return sheet;
}

void Font::Clear() {
  constexpr int kSolidSide = 4;
  glyphs.clear();
  // Marks every row as changed, since the old contents are gone.
  sheet.width = sheet.height = sheet.endChangedRow = kSheetSide;
  sheet.firstChangedRow = 0;
  sheet.coverage.assign(kSheetSide * kSheetSide, 0);
  // The block is wider than `kSolid` on all sides, so blending at its edge meets only covered
  // texels.
  for (int y = 0; y < kSolidSide; ++y) std::fill_n(&sheet.coverage[y * kSheetSide], kSolidSide, 255);
  shelfX = shelfHeight = kSolidSide + kGap;
  shelfY = 0;
  full = false;
}

// The texels returned include an empty gap all round, which lets the edges fade between pixels.
Rect Font::Store(const unsigned char* rows, int width, int height, int pitch) {
  const int wide = width + 2 * kGap;
  const int high = height + 2 * kGap;
  // A space has no bitmap, and a glyph wider than the sheet would not fit on a new shelf either.
  if (width == 0 || wide > kSheetSide) return {};
  if (shelfX + wide > kSheetSide) {
    shelfY += std::exchange(shelfHeight, 0);
    shelfX = 0;
  }
  // One glyph too tall for the rest of the sheet is enough to mark it full.
  if (shelfY + high > kSheetSide) {
    full = true;
    return {};
  }

  for (int y = 0; y < height; ++y) {
    std::copy_n(rows + y * pitch, width, &sheet.coverage[(shelfY + kGap + y) * kSheetSide + shelfX + kGap]);
  }
  // Equal bounds mean that no row is marked. Otherwise the start can stay, as shelves only move
  // down between clears.
  if (sheet.firstChangedRow == sheet.endChangedRow) sheet.firstChangedRow = shelfY;
  sheet.endChangedRow = std::max(sheet.endChangedRow, shelfY + high);
  shelfHeight = std::max(shelfHeight, high);
  // Right after `Clear`, a 10 x 12 bitmap takes 12 x 14 texels at (5, 0), and the next glyph
  // starts at x 17.
  const auto x = static_cast<float>(std::exchange(shelfX, shelfX + wide));
  return {x, static_cast<float>(shelfY), static_cast<float>(wide), static_cast<float>(high)};
}

}  // namespace vosk
