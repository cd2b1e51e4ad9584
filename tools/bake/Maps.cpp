// Turns each grid under Maps/ into the template of a trip's map. Maps/legend.yaml says what the characters mean.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include "Bake.h"
#include "Yaml.h"

namespace vosk {
namespace {

constexpr char kLegend[] = "legend";
constexpr std::string_view kGrounds = ".,=~";
// These stand for things painted on a road, or the truck on it, so the ground below them counts as
// '='.
constexpr std::string_view kRoadMarks = "-|\"@";
// A letter's position here is the index of its kind in the map's `zombies` list. The sleeping
// letters are the same ones in capitals, and must stay so for KindAt.
constexpr std::string_view kRoaming = "zyxw";
constexpr std::string_view kSleeping = "ZYXW";
constexpr std::string_view kOtherMarks = "#+?&%0123456789";

// Ground layers use this and the next seven orders, which keeps them all below walls and fences at
// -1 to 1.
constexpr int kGroundOrder = -2000;
constexpr int kGuessRange = 3;
constexpr int kDecals = 6;
constexpr int kCellsPerDecal = 7;
constexpr double kMargin = 9;  // of ground around the grid, for screens that show more than the map
constexpr double kEdgeWidth = 0.28;
constexpr double kFenceWidth = 0.3;
constexpr double kTruckSpeed = 4;

struct Prop {
  std::string prefab;
  int width = 1;
  int depth = 1;
  // Only props of more than one cell are added to the map's solids by BuildWalls.
  bool IsLarge() const { return width * depth > 1; }
};
using Props = std::map<char, Prop>;

// From the lower left corner, y up.
struct Cell {
  int x = 0;
  int y = 0;
};

bool Among(char c, std::string_view set) { return set.find(c) != set.npos; }
std::string Point(double x, double y) { return fmt::format("[{:g}, {:g}]", x, y); }
std::string Middle(Cell cell) { return Point(cell.x + 0.5, cell.y + 0.5); }
std::string Area(double x, double y, double w, double h) { return fmt::format("[{:g}, {:g}, {:g}, {:g}]", x, y, w, h); }

// The same for a cell in every bake.
unsigned Scatter(Cell cell, unsigned salt) {
  // Unsigned arithmetic wraps by definition, so the result is the same everywhere. Different salts
  // give one cell several unrelated numbers.
  unsigned value = (cell.x * 73856093u) ^ (cell.y * 19349663u) ^ (salt * 83492791u);
  value = (value ^ value >> 15) * 2246822519u;
  return value ^ value >> 13;
}

// Writes the template of one map. The constructor reads and checks the grid, after which the other
// methods may index it freely through At. Write first lets three passes collect tiles, pieces and
// solids, then formats these lists and adds the check points and zombies. Lists are keyed by the
// fields their entries share, so entries that look alike end up in one record.
class MapWriter {
 public:
  // `map` is declared before `theme` and so is set first, which Text needs to look up the theme.
  MapWriter(const YAML::Node& map, const std::map<std::string, Props>& themes) : map(map), theme(Text("theme")) {
    if (!themes.contains(theme)) Refuse(map["theme"], "the legend has no theme " + theme);
    props = themes.at(theme);
    ReadGrid();
  }

  std::string Write(const std::string& name) {
    LayGround();
    BuildWalls();
    PlaceProps();
    const std::vector<Cell> trucks = Find("@");
    if (trucks.size() != 1) Refuse(map["grid"], "a map needs one @ for the truck");
    if (Find("?").empty()) Refuse(map["grid"], "a map needs a ? for a check point");
    const Cell truck = trucks.front();
    const double lane = truck.y + 0.3;

    // The truck enters from x -2, stops in the middle of its cell and leaves beyond the right
    // margin. On a map 40 wide with the truck at x 19, the last leg takes (40 + 9 - 19) / 4 = 7.5.
    // Doubled braces come out as single ones.
    std::string text = fmt::format(
        "Prefabs/Battle/Explore/{}:\n  extends: Prefabs/Night/Map\n  ExploreMap:\n    camRect: {}\n"
        "    truckInitTweenData: {{initValue: {}, targetValue: {}}}\n"
        "    truckFinishTweenData: {{targetValue: {}, duration: {:g}}}\n",
        name, Area(0, 0.5, width, height - 0.5), Point(-2, lane), Point(truck.x + 0.5, lane),
        Point(width + kMargin, lane), (width + kMargin - truck.x) / kTruckSpeed);
    text += "  /scenery:\n    MapScenery:\n      tiles:\n" + Listed(tiles, "areas") + "      pieces:\n" +
            Listed(pieces, "places") + fmt::format("      solids: [{}]\n", fmt::join(solids, ", "));
    text += "  /checkPoints:\n";
    for (const Cell cell : Find("?")) text += Child(4, "place", cell);
    return text + Zombies();
  }

 private:
  using Lists = std::map<std::string, std::vector<std::string>>;  // a record's other fields, and its list

  std::string Text(const char* key) const {
    if (!map[key]) Refuse(map, fmt::format("the map lacks its {}", key));
    return map[key].as<std::string>();
  }

  void ReadGrid() {
    std::istringstream lines(Text("grid"));
    // Inserting at the front turns the text upside down: its last line becomes row 0, so that y
    // grows upwards.
    for (std::string line; std::getline(lines, line);) rows.insert(rows.begin(), line);
    if (rows.empty()) Refuse(map["grid"], "the grid is empty");
    height = static_cast<int>(rows.size());
    width = static_cast<int>(rows.back().size());
    for (int y = 0; y < height; ++y) {
      // This has to precede the check of the characters, as At trusts every row to have the full
      // width.
      if (static_cast<int>(rows[y].size()) != width) RefuseAt({0, y}, "the rows of a grid must be equally long");
    }
    for (const Cell cell : Where([](Cell) { return true; })) {
      const char c = At(cell);
      const auto hasIt = [c](std::string_view set) { return Among(c, set); };
      // A character is known if the theme has a prop for it or if it has a built-in meaning; it
      // may have both, as '#' can.
      if (!props.contains(c) &&
          std::ranges::none_of(std::array{kGrounds, kRoadMarks, kRoaming, kSleeping, kOtherMarks}, hasIt)) {
        RefuseAt(cell, fmt::format("the legend has no {} for {}", c, theme));
      }
    }
  }

  [[noreturn]] void RefuseAt(Cell cell, const std::string& reason) const {
    YAML::Mark mark = map["grid"].Mark();
    // Rows are counted from the bottom but lines from the top: in a grid of 10 rows, y 9 is one
    // line below the mark and y 0 ten lines below.
    mark.line += height - cell.y;
    throw YAML::Exception(mark, reason);
  }

  // Beyond the grid its border goes on.
  char At(Cell cell) const { return rows[std::clamp(cell.y, 0, height - 1)][std::clamp(cell.x, 0, width - 1)]; }

  // Goes row by row from the south, and from west to east within a row. PlaceProps depends on this
  // to meet a prop's lower left corner first.
  std::vector<Cell> Where(auto test) const {
    std::vector<Cell> found;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        if (test(Cell{x, y})) found.push_back({x, y});
      }
    }
    return found;
  }

  std::vector<Cell> Find(std::string_view set) const {
    return Where([&](Cell cell) { return Among(At(cell), set); });
  }

  // Covers the cells that pass the test with few rectangles.
  std::vector<std::string> Cover(auto test) const {
    // `done` marks cells that already belong to a rectangle. Each open cell found grows eastwards
    // as far as it can, then upwards while the whole next row is open.
    std::vector<std::string> areas, done(height, std::string(width, ' '));
    const auto isOpen = [&](int x, int y) { return x < width && y < height && done[y][x] == ' ' && test(Cell{x, y}); };
    for (const auto [x, y] : Where(test)) {
      int w = 0, h = 0;
      while (isOpen(x + w, y)) ++w;
      // For an open block of 3 by 2 cells, the first gives w 3 and two rounds give h 2. The other
      // five cells are then marked, get w 0 and add nothing.
      for (bool whole = w > 0; whole;) {
        done[y + h++].replace(x, w, w, 'x');
        for (int i = 0; i < w; ++i) whole = whole && isOpen(x + i, y + h);
      }
      if (w > 0) areas.push_back(Area(x, y, w, h));
    }
    return areas;
  }

  std::optional<char> WrittenGround(Cell cell) const {
    if (Among(At(cell), kRoadMarks)) return '=';
    return Among(At(cell), kGrounds) ? std::optional(At(cell)) : std::nullopt;
  }

  // The nearest written ground that way, if it is close, dry, and not behind a wall.
  char GroundTowards(Cell cell, int dx, int dy) const {
    for (int step = 1; step <= kGuessRange; ++step) {
      const Cell next{cell.x + dx * step, cell.y + dy * step};
      if (Among(At(next), "#~")) break;
      if (const auto ground = WrittenGround(next)) return *ground;
    }
    // No ground has this character, so such a vote never counts in Ground.
    return '\0';
  }

  // Under anything else lies the ground that runs through it, or failing that the one on most of its sides.
  char Ground(Cell cell) const {
    if (const auto written = WrittenGround(cell)) return *written;
    // A wall does not take part in the vote, so a road or patch beside it does not run under it.
    if (At(cell) == '#') return '.';
    std::map<char, int> votes;
    for (const Cell axis : {Cell{1, 0}, Cell{0, 1}}) {
      const char before = GroundTowards(cell, -axis.x, -axis.y), after = GroundTowards(cell, axis.x, axis.y);
      ++votes[before];
      ++votes[after];
      // Equal ground on opposite sides means that it runs through. A road gets 2 + 3 = 5 votes and
      // so beats a patch crossing it with 2 + 2 = 4.
      if (before == after) votes[before] += before == '=' ? 3 : 2;
    }
    // On a tie the first listed wins, so a cell with no written ground nearby gets '.'. Water is
    // not a candidate and exists only where it is written.
    return std::ranges::max(std::string_view(".,="), {}, [&](char ground) { return votes[ground]; });
  }

  std::string Picture(std::string_view name, int order) const {
    return fmt::format("sprite: Graphics/Night/{}/{}, sortingOrder: {}", theme, name, order);
  }

  void LayGround() {
    tiles[Picture("ground", kGroundOrder)] = {Area(-kMargin, -kMargin, width + 2 * kMargin, height + 2 * kMargin)};
    // Each surface takes two orders, one for its area and the next for its edges, hence the steps
    // of two.
    LaySurface(',', "patch", "patch_edge", "patch_edge", kGroundOrder + 1);
    LaySurface('=', "road", "road_edge", "road_edge", kGroundOrder + 3);
    LaySurface('~', "water", "water_edge", "patch_edge", kGroundOrder + 5);

    const int order = kGroundOrder + 7;
    for (const auto [x, y] : Find("-")) pieces[Picture("road_line", order)].push_back(Middle({x, y}));
    for (const auto [x, y] : Find("|")) pieces["prefab: Prefabs/Night/RoadLine"].push_back(Middle({x, y}));
    for (const auto [x, y] : Find("\"")) pieces[Picture("crossing", order)].push_back(Middle({x, y}));
    for (const Cell cell : Find(".=")) {
      // Picks about one cell in seven. The picture and the offsets use salts of their own, as the
      // numbers passing this test are all multiples of seven.
      if (Scatter(cell, 1) % kCellsPerDecal != 0) continue;
      // The remainder is 0 to 4, so the offset runs from 0.3 to 0.7 and the decal's place stays
      // well inside its cell.
      const auto within = [&](unsigned salt) { return 0.3 + Scatter(cell, salt) % 5 * 0.1; };
      pieces[Picture(fmt::format("decal_{:02}", Scatter(cell, 2) % kDecals), order)].push_back(
          Point(cell.x + within(3), cell.y + within(4)));
    }
  }

  void LaySurface(char ground, const char* name, const char* northEdge, const char* edge, int order) {
    const auto isSurface = [&](Cell cell) { return Ground(cell) == ground; };
    tiles[Picture(name, order)] = Cover(isSurface);

    struct Side {
      int dx, dy, rotation;
    };
    for (const Side side : {Side{0, 1, 0}, Side{1, 0, -90}, Side{0, -1, 180}, Side{-1, 0, 90}}) {
      const auto hasEdge = [&](Cell cell) {
        // At repeats the border for ever, so without these limits the runs measured below might
        // not end at the grid.
        return cell.x >= 0 && cell.y >= 0 && cell.x < width && cell.y < height && isSurface(cell) &&
               !isSurface({cell.x + side.dx, cell.y + side.dy});
      };
      // The direction in which the edge runs: a north or south side continues along x, an east or
      // west side along y.
      const Cell along{std::abs(side.dy), std::abs(side.dx)};
      const std::string kind = Picture(side.dy == 1 ? northEdge : edge, order + 1);
      for (const auto [x, y] : Where(hasEdge)) {
        // Only the first cell of a run draws it; the others are covered by its length.
        if (hasEdge({x - along.x, y - along.y})) continue;
        int length = 1;
        while (hasEdge({x + along.x * length, y + along.y * length})) ++length;
        // The middle of the run on the border between the cells. A north edge of 3 cells from x 2
        // gives 2 + (1 + 2) / 2 = 3.5, and y + 1.
        const double middleX = x + (1 + side.dx + along.x * (length - 1)) / 2.0;
        const double middleY = y + (1 + side.dy + along.y * (length - 1)) / 2.0;
        // The area is always written lying flat around that middle, also for east and west sides,
        // whose `rotation` is a quarter turn.
        tiles[fmt::format("{}, rotation: {}", kind, side.rotation)].push_back(
            Area(middleX - length / 2.0, middleY - kEdgeWidth / 2, length, kEdgeWidth));
      }
    }
  }

  void BuildWalls() {
    solids = Cover(
        [&](Cell cell) { return Among(At(cell), "#~") || (props.contains(At(cell)) && props.at(At(cell)).IsLarge()); });
    // Four strips, one cell thick, close the map on all sides.
    solids.insert(solids.end(), {Area(-1, 0, 1, height), Area(width, 0, 1, height), Area(-1, -1, width + 2, 1),
                                 Area(-1, height, width + 2, 1)});

    for (const auto [x, y] : Find("#")) {
      // One bit for each neighbouring wall: north 1, east 2, south 4, west 8. A wall between two
      // others in a row is 2 + 8, so "wall_10". Walls at the border also join outwards, since At
      // repeats them there.
      const int joins = (At({x, y + 1}) == '#') + 2 * (At({x + 1, y}) == '#') + 4 * (At({x, y - 1}) == '#') +
                        8 * (At({x - 1, y}) == '#');
      pieces[Picture(fmt::format("wall_{:02}", joins), 0)].push_back(Middle({x, y}));
    }
    for (const Cell cell : Find("#+")) {
      // A post joins posts and walls, a wall joins only posts, so two walls never get a fence
      // between them. Looking just east and south meets each pair once.
      const auto joins = [&](Cell next) { return Among(At(next), At(cell) == '+' ? "#+" : "+"); };
      const double left = cell.x + 0.5 - kFenceWidth / 2, bottom = cell.y + 0.5 - kFenceWidth / 2;
      if (At(cell) == '+') pieces[Picture("fence_post", 0)].push_back(Middle(cell));
      if (cell.x + 1 < width && joins({cell.x + 1, cell.y})) {
        pieces[Picture("fence_east", -1)].push_back(Middle(cell));
        // From the post's near side to the far side of the next: at x 4 it starts at 4.35 and is
        // 1.3 long, ending at 5.65.
        solids.push_back(Area(left, bottom, 1 + kFenceWidth, kFenceWidth));
      }
      if (cell.y > 0 && joins({cell.x, cell.y - 1})) {
        pieces[Picture("fence_south", 1)].push_back(Middle(cell));
        solids.push_back(Area(left, bottom - 1, kFenceWidth, 1 + kFenceWidth));
      }
    }
  }

  // A prop's place is the middle of its footprint's front edge.
  void PlaceProps() {
    for (const Cell cell : Find("%")) pieces["prefab: Prefabs/Night/Grave"].push_back(Point(cell.x + 0.5, cell.y));
    // Cells are blanked here once a prop has taken them, while At goes on reading the untouched
    // `rows`.
    std::vector<std::string> left = rows;
    for (const Cell cell : Where([&](Cell cell) { return props.contains(At(cell)); })) {
      const char c = left[cell.y][cell.x];
      // A prop on a wall keeps away from its far edge, where it would hide the ground.
      if (c == ' ' || (c == '#' && (At({cell.x, cell.y + 1}) != '#' || Scatter(cell, 5) % 3 == 0))) continue;
      const Prop& prop = props.at(c);
      for (int y = cell.y; y < cell.y + prop.depth; ++y) {
        // Near the right border substr returns fewer characters, so a prop that sticks out there
        // is refused by the same comparison.
        if (y >= height || left[y].substr(cell.x, prop.width) != std::string(prop.width, c)) {
          RefuseAt(cell, fmt::format("{} must fill {} by {} cells", c, prop.width, prop.depth));
        }
        left[y].replace(cell.x, prop.width, prop.width, ' ');
      }
      pieces["prefab: " + prop.prefab].push_back(Point(cell.x + prop.width / 2.0, cell.y));
    }
  }

  static std::string Listed(const Lists& lists, const char* key) {
    std::string text;
    for (const auto& [fields, list] : lists) {
      // LaySurface stores an empty list for a surface that the map does not have; no record is
      // written for it.
      if (!list.empty()) text += fmt::format("        - {{{}, {}: [{}]}}\n", fields, key, fmt::join(list, ", "));
    }
    return text;
  }

  std::string Child(int indent, const std::string& name, Cell cell, const std::string& more = "") {
    // The empty string padded to `indent` makes the leading blanks. The running number keeps names
    // apart when several children share a kind.
    return fmt::format("{:{}}/{}#{}: {{position: {}{}}}\n", "", indent, name, ++children,
                       Point(cell.x + 0.5, cell.y + 0.3), more);
  }

  std::string KindAt(Cell cell) const {
    // 'Y' becomes 'y', which is at index 1, so it takes the second kind in the map's list.
    const YAML::Node kind = map["zombies"][kRoaming.find(static_cast<char>(std::tolower(At(cell))))];
    if (!kind) RefuseAt(cell, fmt::format("the map's zombies name no kind for {}", At(cell)));
    return kind.as<std::string>();
  }

  std::string Zombies() {
    std::string text = "  /zombies:\n";
    for (const Cell cell : Find(kRoaming)) text += Child(4, KindAt(cell), cell);

    text += "  /placed:\n";
    for (const Cell cell : Find("&")) {
      // The ID is built from the cell, so no two guards of a map share one.
      text += Child(4, Text("guard"), cell,
                    fmt::format(", extends: Prefabs/Battle/zombies/{}, HPObject: {{ID: placed_{}_{}}}", Text("guard"),
                                cell.x, cell.y));
    }

    text += "  /triggers:\n";
    // '0' is left out: it can collect a group like the other digits, but places no trigger for it.
    for (const Cell cell : Find("123456789")) {
      text += Child(4, "trigger", cell,
                    fmt::format(", extends: Prefabs/Night/Trigger, vars: {{group: {}, wait: {}}}", At(cell),
                                map["triggerTime"].as<std::string>("0")));
    }

    const std::vector<Cell> digits = Find("0123456789");
    std::map<char, std::string> groups;
    for (const Cell cell : Find(std::string(kSleeping) + '%')) {
      if (digits.empty()) RefuseAt(cell, "a sleeper needs a digit to belong to");
      // Of equally near digits the first found wins, which is the southmost and then the westmost.
      const Cell nearest =
          std::ranges::min(digits, {}, [&](Cell at) { return std::hypot(at.x - cell.x, at.y - cell.y); });
      if (At(cell) == '%') {
        // Read only here, so a map without graves needs no `spawns`.
        const auto kinds = map["spawns"].as<std::vector<std::string>>();
        groups[At(nearest)] +=
            Child(6, "spawner", cell,
                  fmt::format(", extends: Prefabs/Night/Spawner, vars: {{kinds: [{}]}}", fmt::join(kinds, ", ")));
      } else {
        groups[At(nearest)] += Child(6, KindAt(cell), cell);
      }
    }
    text += "  /groups:\n";
    // Only digits that something belongs to have an entry. Members were formatted with six blanks
    // to sit below their group's line.
    for (const auto& [digit, members] : groups)
      text += fmt::format("    /{}:\n      active: false\n{}", digit, members);
    return text;
  }

  const YAML::Node map;
  const std::string theme;
  Props props;
  std::vector<std::string> rows;  // the southmost first
  int width = 0;
  int height = 0;
  Lists tiles;
  Lists pieces;
  std::vector<std::string> solids;
  int children = 0;
};

// Adds the templates that the theme's props need to `templates`.
Props ReadProps(const YAML::Node& entries, const std::string& theme, std::string& templates) {
  Props props;
  for (const auto& entry : entries) {
    const YAML::Node fields = entry.second;
    if (entry.first.Scalar().size() != 1 || !fields["like"]) Refuse(entry.first, "expected a character and its `like`");
    Prop& prop = props[entry.first.Scalar()[0]] = {"Prefabs/Night/" + fields["like"].Scalar()};
    if (const YAML::Node cells = fields["cells"]) std::tie(prop.width, prop.depth) = cells.as<std::pair<int, int>>();
    // Without a picture of its own, the prop uses the prefab named by `like` directly.
    if (!fields["sprite"]) continue;
    const std::string path = "Night/" + (theme.empty() ? "" : theme + '/') + fields["sprite"].Scalar();
    const std::string name = fmt::format("Prefabs/{}/{}", path, fields["like"].Scalar());
    // The line must be built before `prop.prefab` changes, as it extends the old one. Theme Town,
    // sprite barn and like House give Prefabs/Night/Town/barn/House, which extends
    // Prefabs/Night/House.
    templates += fmt::format("{}: {{extends: {}, vars: {{sprite: Graphics/{}}}}}\n", name, prop.prefab, path);
    prop.prefab = name;
  }
  return props;
}

}  // namespace

void BakeMaps(Bake& bake) {
  const std::vector<fs::path> files = bake.Sources("Maps", ".yaml");
  std::map<std::string, Props> themes;
  for (const fs::path& file : files) {
    // The legend gets a pass of its own because MapWriter needs the finished themes, wherever the
    // file comes in the sorted list.
    if (file.stem() != kLegend) continue;
    ReadYaml(file, [&](const YAML::Node& legend) {
      std::string templates;
      const Props shared = ReadProps(legend["everywhere"], "", templates);
      for (const auto& theme : legend["themes"]) {
        Props& props = themes[theme.first.Scalar()] = ReadProps(theme.second, theme.first.Scalar(), templates);
        // `insert` leaves existing keys alone, so a theme's own prop takes precedence over a
        // shared one with the same character.
        props.insert(shared.begin(), shared.end());
      }
      bake.Write("Prefabs/Maps/legend.yaml", templates);
    });
  }
  for (const fs::path& file : files) {
    if (file.stem() == kLegend) continue;
    ReadYaml(file, [&](const YAML::Node& map) {
      bake.Write("Prefabs/" + bake.NameOf(file), MapWriter(map, themes).Write(file.stem()));
    });
  }
}

}  // namespace vosk
