// Expands the descriptions in Data/Tables into the one file of tables that the game loads. docs/content.md has the
// form.
#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "Bake.h"
#include "Formula.h"
#include "Yaml.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

// How many named cells may be in work inside one another. It ends circles, but also limits how
// long an honest chain of names can be.
constexpr int kMaxFormulaDepth = 32;

// Named cells, in order. A later one of the same name takes the earlier one's place.
class Cells {
 public:
  using Entry = std::pair<std::string, YAML::Node>;

  void Set(const std::string& name, const YAML::Node& value) {
    const auto found = std::ranges::find(entries, name, &Entry::first);
    if (found == entries.end()) {
      entries.emplace_back(name, value);
    } else {
      found->second.reset(value);  // assigning would write through to the source
    }
  }
  // Null when there is no such cell. The pointer holds only until Set adds another cell, which may
  // move the entries.
  const YAML::Node* Find(const std::string& name) const {
    const auto found = std::ranges::find(entries, name, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry> entries;
};

// Rounds to four decimals, so that 0.1 + 0.2 is written as 0.3, and writes whole results without a
// fraction, 3 rather than 3.0.
Json Number(double value) {
  const double rounded = std::round(value * 1e4) / 1e4;
  return rounded == std::floor(rounded) ? Json(static_cast<long long>(rounded)) : Json(rounded);
}

// The whole text has to be a number: 12 is one, while 12px stays a text.
std::optional<double> AsNumber(const std::string& text) {
  double number = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && stop == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Works out one row. Its cells may name each other, and the file's `let`.
class Row {
 public:
  Row(const Cells& cells, const Cells& shared) : cells(cells), shared(shared) {}

  Json Whole() {
    Json row = Json::object();
    for (const auto& [name, cell] : cells.Entries()) {
      // A cell whose name starts with an underscore is a helper: others can name it, but it is not
      // written to the row.
      if (!name.starts_with('_')) row[name] = Value(cell);
    }
    return row;
  }

 private:
  Json Value(const YAML::Node& cell) {
    Json value;
    if (cell.IsSequence()) {
      value = Json::array();
      for (const YAML::Node& item : cell) value.push_back(Value(item));
    } else if (cell.IsMap()) {
      for (const auto& entry : cell) value[entry.first.Scalar()] = Value(entry.second);
    } else if (cell.IsScalar()) {
      // Refuses at the cell whose text failed. If that cell was reached through another's formula,
      // the complaint is raised at the inner one and already carries its line, as a YAML error
      // that this handler lets pass.
      try {
        value = Scalar(cell);
      } catch (const FormulaError& error) {
        Refuse(cell, error.what());
      }
    }
    return value;
  }

  Json Scalar(const YAML::Node& cell) {
    const std::string& text = cell.Scalar();
    if (text.starts_with('=')) return Number(Evaluate(text.substr(1)));
    // yaml-cpp tags quoted scalars with an exclamation mark. A quoted "12" therefore stays a text,
    // but a text that starts with = is a formula even in quotes, as that is tested first.
    const bool isQuoted = cell.Tag() == "!";
    if (const auto number = AsNumber(text); number && !isQuoted) return Number(*number);
    return Filled(text);
  }

  double Evaluate(const std::string& formula) {
    return EvaluateFormula(formula, [this](const std::string& name) {
      const Json value = Named(name);
      if (!value.is_number()) throw FormulaError(name + " is no number");
      return value.get<double>();
    });
  }

  // Puts the value of each {name} into the text.
  std::string Filled(const std::string& text) {
    const size_t open = text.find('{'), close = text.find('}', open);
    // Also ends the recursion: without an opening brace the search for the closing one starts past
    // the end and finds nothing.
    if (close == std::string::npos) return text;
    const Json value = Named(text.substr(open + 1, close - open - 1));
    // Strings go in without quotes and other values as JSON: with level 3, "Lv {level}" becomes
    // "Lv 3". Only the rest of the text is searched further, not the value put in.
    return text.substr(0, open) + (value.is_string() ? value.get<std::string>() : value.dump()) +
           Filled(text.substr(close + 1));
  }

  // A cell of the row hides one of the same name in `let`. The value is worked out afresh on each
  // use and may lead back here through Value, which is what `depth` counts.
  Json Named(const std::string& name) {
    const YAML::Node* cell = cells.Find(name);
    if (!cell) cell = shared.Find(name);
    if (!cell) throw FormulaError("nothing is named " + name);
    if (++depth > kMaxFormulaDepth) throw FormulaError(name + " depends on itself");
    Json value = Value(*cell);
    --depth;
    return value;
  }

  // Only references are kept, so both sets of cells must outlive the row; Emit uses it up within
  // one statement.
  const Cells& cells;
  const Cells& shared;
  int depth = 0;
};

// A group's cells apply to all its rows. `rows` gives one for each of its lines, `for` one for each number, and
// `groups` hands everything on to the groups within.
class Expander {
 public:
  Expander(const Cells& shared, Json& table) : shared(shared), table(table) {}

  void Groups(const YAML::Node& groups, const Cells& outer) {
    if (!groups.IsSequence()) return Group(groups, outer);
    for (const YAML::Node& group : groups) Group(group, outer);
  }

 private:
  // Takes its cells by value, so that what one group sets does not reach the groups beside it.
  void Group(const YAML::Node& group, Cells cells) {
    if (!group.IsMap()) Refuse(group, "expected a row, or a group of rows");
    // Taken first, so that the group's own cells replace those it borrows. Only plain cells are
    // borrowed: the rows, counters and further `like` of the other group are not followed.
    if (group["like"]) Take(group["like"], cells);
    Take(group, cells);
    if (!group["rows"]) return Count(group, cells);

    const YAML::Node columns = group["columns"];
    // The same cells serve all lines. Nothing is left over from the line before, because each line
    // must fill every column.
    for (const YAML::Node& line : group["rows"]) {
      if (!columns || !line.IsSequence() || line.size() != columns.size()) Refuse(line, "expected one cell a column");
      for (size_t i = 0; i < line.size(); ++i) cells.Set(columns[i].Scalar(), line[i]);
      Count(group, cells);
    }
  }

  static void Take(const YAML::Node& group, Cells& cells) {
    // These words steer the expansion and never become cells.
    constexpr std::string_view kWords[] = {"like", "columns", "rows", "for", "groups"};
    for (const auto& entry : group) {
      const std::string name = entry.first.Scalar();
      if (std::ranges::find(kWords, name) == std::end(kWords)) cells.Set(name, entry.second);
    }
  }

  void Count(const YAML::Node& group, Cells cells) {
    const YAML::Node counter = group["for"];
    if (!counter) return Emit(group, cells);
    if (!counter.IsMap() || counter.size() != 1 || counter.begin()->second.size() != 2) {
      Refuse(counter, "expected {name: [first, last]}");
    }
    // Both ends count: [1, 3] gives three rows, and a first number above the last gives none.
    const auto [first, last] = counter.begin()->second.as<std::pair<int, int>>();
    for (int number = first; number <= last; ++number) {
      // Set after the group's own cells, so the counter replaces a cell of the same name and
      // formulas can use it like any other.
      cells.Set(counter.begin()->first.Scalar(), YAML::Node(number));
      Emit(group, cells);
    }
  }

  void Emit(const YAML::Node& group, const Cells& cells) {
    // With inner groups, the cells gathered so far become their starting point and no row is
    // written at this level.
    if (group["groups"]) return Groups(group["groups"], cells);
    table.push_back(Row(cells, shared).Whole());
  }

  const Cells& shared;
  Json& table;
};

}  // namespace

void BakeTables(Bake& bake) {
  Json tables = Json::object();
  for (const fs::path& file : bake.Sources("Data/Tables", ".yaml")) {
    ReadYaml(file, [&](const YAML::Node& root) {
      Cells shared;
      // Read in a pass of its own, so `let` may stand anywhere in the file. Its names hold for
      // this file only.
      for (const auto& entry : root["let"]) shared.Set(entry.first.Scalar(), entry.second);
      for (const auto& entry : root) {
        const std::string name = entry.first.Scalar();
        // Asking for the table creates it or finds the one that an earlier file began, so several
        // files can add rows to one table.
        if (name != "let") Expander(shared, tables[name]).Groups(entry.second, {});
      }
    });
  }
  // A row a line, so that a person can read the result.
  std::string text;
  for (const auto& [name, table] : tables.items()) {
    std::string rows;
    for (const Json& row : table) rows += (rows.empty() ? "\n" : ",\n") + row.dump();
    text += fmt::format("{}\n\"{}\":[{}\n]", text.empty() ? "" : ",", name, rows);
  }
  bake.Write("Data/Data.json", '{' + text + "\n}\n");
}

}  // namespace vosk
