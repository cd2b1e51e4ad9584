/*
 * Draws sprites with their names onto labelled sheets, for people to look through.
 * WriteContactSheets picks the sprites by name, groups them by folder and renders a group's cells
 * in parallel. LayOut then gives positions to as many cells as one sheet takes, and DrawSheet
 * paints exactly those; the loop goes on from the first cell left over.
 */
#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <cmath>

#include "Pictures.h"

namespace vosk {
namespace {

constexpr int kWidth = 1600, kHeight = 1300;  // a sheet grows beyond these only for a picture that does not fit
constexpr int kGap = 8, kLineHeight = 11, kLabelHeight = 2 * kLineHeight + 2;
constexpr double kLetterWidth = 5.4;

struct Cell {
  Image image;
  std::string folder, name;
  int x = 0, y = 0;

  // A label can be wider than its picture: 20 letters need 108 texels, so a picture 64 wide gets a
  // cell of 108.
  int Width() const { return std::max(image.width, int(std::max(folder.size(), name.size()) * kLetterWidth)); }
};

// The folder directly below Graphics.
std::string GroupOf(const Sprite& sprite) {
  // "Graphics/Night/Town/road" gives "Night". A sprite directly in Graphics yields "." and one
  // outside it a path starting with "..", and both go to "Other".
  const fs::path folder = fs::path(sprite.name).parent_path().lexically_relative("Graphics");
  return folder.empty() || folder.string().starts_with('.') ? "Other" : folder.begin()->string();
}

Cell MakeCell(const Bake& bake, Sprite sprite, double zoom) {
  sprite.scale = zoom;
  const fs::path path = sprite.name;
  return {Render(bake, sprite).image, path.parent_path().filename(), path.filename()};
}

// Sets cells in rows from the first on, standing on a common line, and returns the end of those that fit.
std::vector<Cell>::iterator LayOut(std::vector<Cell>::iterator first, std::vector<Cell>::iterator end) {
  for (int top = kGap; first != end;) {
    auto last = first;
    int height = 0;
    // A row takes its first cell even if that is too wide, or the loop would never advance.
    for (int x = kGap; last != end && (last == first || x + last->Width() < kWidth); ++last) {
      last->x = x;
      x += last->Width() + kGap;
      height = std::max(height, last->image.height);
    }
    // The first row is exempt, so every sheet takes at least one cell and the caller's loop ends.
    if (top > kGap && top + height + kLabelHeight > kHeight) break;
    // With top 8 and a row 50 high, a picture 30 high gets y 28 and ends at 58 like its
    // neighbours.
    for (; first != last; ++first) first->y = top + height - first->image.height;
    top += height + kLabelHeight + kGap;
  }
  return first;
}

Image DrawSheet(std::vector<Cell>::iterator first, std::vector<Cell>::iterator end) {
  int width = 0, height = 0;
  for (auto cell = first; cell != end; ++cell) {
    width = std::max(width, cell->x + cell->Width() + kGap);
    height = std::max(height, cell->y + cell->image.height + kLabelHeight + kGap);
  }
  Image sheet(width, height);
  const auto painter = sheet.Painter();
  cairo_t* cr = painter.get();
  cairo_set_source_rgb(cr, 0.55, 0.58, 0.5);
  cairo_paint(cr);
  cairo_select_font_face(cr, "NanumSquareRound", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 10);
  for (auto cell = first; cell != end; ++cell) {
    // The temporary painter is gone after this line, but cairo keeps its own reference to the
    // surface. The texels still belong to the cell's image.
    cairo_set_source_surface(cr, cairo_get_target(cell->image.Painter().get()), cell->x, cell->y);
    cairo_paint(cr);
    cairo_set_source_rgb(cr, 0.1, 0.07, 0.1);
    int baseline = cell->y + cell->image.height;
    for (const std::string& line : {cell->folder, cell->name}) {
      cairo_move_to(cr, cell->x, baseline += kLineHeight);
      cairo_show_text(cr, line.c_str());
    }
  }
  return sheet;
}

}  // namespace

void WriteContactSheets(const Bake& bake, const fs::path& folder, const std::string& prefix, double zoom) {
  std::map<std::string, std::vector<Sprite>> groups;
  for (Sprite& sprite : ReadSprites(bake)) {
    // Without flags, `*` also matches slashes, so the prefix reaches into subfolders; it may
    // contain wildcards itself.
    if (fnmatch((prefix + '*').c_str(), sprite.name.c_str(), 0) == 0)
      groups[GroupOf(sprite)].push_back(std::move(sprite));
  }
  if (groups.empty()) throw BakeError(prefix, "no sprite's name starts with this");

  for (const auto& group : groups) {
    std::vector<Cell> cells(group.second.size());
    ParallelFor(cells.size(), [&](size_t i) { cells[i] = MakeCell(bake, group.second[i], zoom); });
    int number = 0;
    for (auto first = cells.begin(); first != cells.end();) {
      const auto end = LayOut(first, cells.end());
      const fs::path file = folder / fmt::format("{}_{}.png", group.first, ++number);
      WriteFile(file, DrawSheet(first, end).Png());
      fmt::print("{}\n", file.string());
      first = end;
    }
  }
}

}  // namespace vosk
