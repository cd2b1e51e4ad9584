/*
 * Turns a text with colour tags into letters that each have a place. `Measure` decodes the
 * characters once, with widths in font sizes, so that `BreakLines` can wrap them again at each
 * smaller size without asking the font. The first size at which nothing overflows is kept, or else
 * the smallest. Only then are the lines aligned in the box and the letters placed. `PlainText`
 * strips with the same `TakeTag`, so both agree on what counts as a tag.
 */
#include "engine/ui/TextLayout.h"

#include <bit>
#include <charconv>
#include <span>

#include "engine/graphics/Font.h"

namespace vosk {
namespace {

constexpr float kSmallestShare = 0.5f;
constexpr int kShrinkSteps = 16;
constexpr float kTolerance = 0.01f;
constexpr float kMiddleAboveBaseline = 0.36f;  // of capitals and Hangul, in font sizes
constexpr char32_t kBadCode = '?';

// Widths are in font sizes.
struct Character {
  char32_t code = 0;
  std::optional<Color> color;
  float width = 0;
};
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;
  float width = 0;
};

char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const auto length = static_cast<std::size_t>(std::countl_one(lead));
  // The leading ones of the first byte give the length of a UTF-8 sequence, and none means ASCII.
  // A stray continuation byte, an impossible length or a sequence cut off by the end uses up one
  // byte and gives '?'.
  if (length < 2 || length > 4 || length > text.size()) {
    text.remove_prefix(1);
    return length == 0 ? lead : kBadCode;
  }
  // Masks off the length bits. For the bytes e2 82 ac the length is 3, the lead leaves 2, and two
  // rounds of six bits make 0x20ac.
  char32_t code = lead & (0x7f >> length);
  for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
  text.remove_prefix(length);
  return code;
}

// Takes a colour tag off the front, if there is one.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
  constexpr std::string_view kOpen = "<color=#";
  constexpr std::string_view kClose = "</color>";
  constexpr std::size_t kEnd = kOpen.size() + 6;
  if (text.starts_with(kClose)) {
    // Tags do not nest: closing one returns to no colour, not to an outer one.
    color.reset();
    text.remove_prefix(kClose.size());
    return true;
  }
  unsigned rgb = 0;
  // The first '>' must stand at index 14, right after six digits, which also proves the text long
  // enough for the indexing below. A malformed tag stays in the text as ordinary characters.
  if (!text.starts_with(kOpen) || text.find('>') != kEnd) return false;
  if (std::from_chars(&text[kOpen.size()], &text[kEnd], rgb, 16).ptr != &text[kEnd]) return false;
  color = Color{(rgb >> 16) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f};
  text.remove_prefix(kEnd + 1);
  return true;
}

std::vector<Character> Measure(Font& font, std::string_view text) {
  std::vector<Character> characters;
  std::optional<Color> color;
  while (!text.empty()) {
    if (TakeTag(text, color)) continue;
    const char32_t code = TakeCode(text);
    // Control characters, the newline among them, take no width.
    characters.push_back({code, color, code < ' ' ? 0 : font.Advance(code)});
  }
  return characters;
}

// The longest line that starts at `begin`. A word wider than the limit is split only if `splitWords`.
Line TakeLine(const std::vector<Character>& text, std::size_t begin, float limit, bool splitWords) {
  Line line{begin, begin};
  Line wholeWords = line;
  for (; line.end < text.size() && text[line.end].code != '\n'; line.width += text[line.end++].width) {
    if (text[line.end].code == ' ') {
      // The first space after a word marks a place to break, and the space itself stays out. In
      // "aa bb cc", with every character 1 wide and a limit of 5, the first c would make 7, so the
      // line goes back to "aa bb".
      if (line.end > begin && text[line.end - 1].code != ' ') wholeWords = line;
    } else if (line.width + text[line.end].width > limit) {
      if (wholeWords.end > begin) return wholeWords;
      // The first character is taken even when it is wider than the limit, or `BreakLines` would
      // never advance.
      if (splitWords && line.end > begin) return line;
    }
  }
  return line;
}

float WidestWord(const std::vector<Character>& text) {
  float widest = 0;
  float word = 0;
  for (const Character& character : text) {
    word = character.code == ' ' || character.code == '\n' ? 0 : word + character.width;
    widest = std::max(widest, word);
  }
  return widest;
}

std::vector<Line> BreakLines(const std::vector<Character>& text, float limit, bool splitWords) {
  std::vector<Line> lines;
  for (std::size_t next = 0; next < text.size();) {
    next = lines.emplace_back(TakeLine(text, next, limit, splitWords)).end;
    while (next < text.size() && text[next].code == ' ') ++next;
    // Only one newline is taken, so two in a row leave an empty line between them. One at the very
    // end adds no line.
    if (next < text.size() && text[next].code == '\n') ++next;
  }
  return lines;
}

}  // namespace

TextLayout::TextLayout(Font& font, const std::string& text, const TextFormat& format) {
  const std::vector<Character> characters = Measure(font, text);
  const Vec2 box = format.box;
  const int lastStep = format.shrink ? kShrinkSteps : 0;

  // A word that would not fit a line even at the smallest size, such as a long folder, is split at every size:
  // shrinking all the rest would not help it.
  const float smallest = format.fontSize * (format.shrink ? kSmallestShare : 1);
  const bool hopeless = format.wrap && box.x > 0 && WidestWord(characters) * smallest > box.x + kTolerance;
  std::vector<Line> lines;
  for (int step = 0; step <= lastStep && (step == 0 || overflows); ++step) {
    fontSize = format.fontSize * Lerp(1.f, kSmallestShare, static_cast<float>(step) / kShrinkSteps);
    const float limit = format.wrap && box.x > 0 ? (box.x + kTolerance) / fontSize : INFINITY;
    // Before the last step a long word stays whole and makes its line too wide, which forces the
    // next smaller size. Without shrinking, the first step is also the last and splits at once.
    lines = BreakLines(characters, limit, step == lastStep || hopeless);
    lineCount = static_cast<int>(lines.size());
    size = {0, lineCount * format.lineSpacing * fontSize};
    for (const Line& line : lines) size.x = std::max(size.x, line.width * fontSize);
    // The space above the first line and below the last may stick out.
    const float inkHeight = size.y - (format.lineSpacing - 1) * fontSize;
    // The width gets twice the tolerance because `limit` already lets a line pass the box by one.
    overflows = (box.x > 0 && size.x > box.x + 2 * kTolerance) || (box.y > 0 && inkHeight > box.y + kTolerance);
  }

  const Vec2 shares = SharesOf(format.alignment);
  const float lineHeight = format.lineSpacing * fontSize;
  const float spare = box.y - size.y;
  // When only the spacing sticks out, it does so evenly above and below. Without a height limit
  // `spare` is minus the text's height, so the text is aligned about the height 0.
  const float bottom = spare * (spare < 0 && box.y > 0 && !overflows ? 0.5f : shares.y);
  // At size 24 and spacing 1.25, one line in a box 30 high has its middle at 15 and its baseline
  // 8.64 lower, at 6.36.
  float baseline = bottom + size.y - lineHeight / 2 - kMiddleAboveBaseline * fontSize;
  for (const Line& line : lines) {
    float x = (box.x - line.width * fontSize) * shares.x;
    for (const auto& [code, color, width] : std::span(characters).subspan(line.begin, line.end - line.begin)) {
      if (code > ' ') letters.push_back({code, color, {x, baseline}});
      x += width * fontSize;
    }
    baseline -= lineHeight;
  }
}

std::string PlainText(const std::string& text) {
  std::string plain;
  std::optional<Color> color;
  for (std::string_view rest = text; !rest.empty();) {
    if (TakeTag(rest, color)) continue;
    // Copies bytes rather than codes, so UTF-8 passes through unchanged.
    plain += rest.front();
    rest.remove_prefix(1);
  }
  return plain;
}

}  // namespace vosk
