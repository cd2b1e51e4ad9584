/*
 * Computes a formula's value while reading it, without building a tree. Whole starts at
 * Comparison, and each level calls the next tighter one down to Atom, which comes back to
 * Comparison through Arguments for whatever stands in brackets. They all consume the same `rest`,
 * so what is left at the end is text that could not be read.
 */
#include "Formula.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace vosk {
namespace {

double Nice(double x) {
  if (std::abs(x) < 100) return std::round(x);
  // For 1234 the logarithm's floor is 3, so the unit is 100 and the result 1200. Smaller values
  // just become whole, which also keeps zero away from the logarithm.
  const double unit = std::pow(10, std::floor(std::log10(std::abs(x))) - 1);
  return std::round(x / unit) * unit;
}

double Call(const std::string& name, const std::vector<double>& values) {
  const double first = values.front();
  const size_t count = values.size();
  if (name == "round" && count == 1) return std::round(first);
  if (name == "floor" && count == 1) return std::floor(first);
  if (name == "ceil" && count == 1) return std::ceil(first);
  if (name == "nice" && count == 1) return Nice(first);
  if (name == "min") return std::ranges::min(values);
  if (name == "max") return std::ranges::max(values);
  // Both branches have been evaluated by now, so names in the one not chosen are looked up as
  // well.
  if (name == "if" && count == 3) return first != 0 ? values[1] : values[2];
  // The number itself sits at index 0, so the n-th choice is at index n. A fraction is cut off:
  // 2.7 picks the second.
  if (name == "pick" && first >= 1 && first < static_cast<double>(count)) return values[static_cast<size_t>(first)];
  throw FormulaError("no function " + name + " takes these values");
}

// One method a level of precedence, lowest first.
class Parser {
 public:
  Parser(std::string_view text, const NameLookup& lookup) : rest(text), lookup(lookup) {}

  double Whole() {
    const double value = Comparison();
    SkipBlanks();
    if (!rest.empty()) throw FormulaError("cannot read \"" + std::string(rest) + '"');
    if (!std::isfinite(value)) throw FormulaError("the result is no number");
    return value;
  }

 private:
  double Comparison() {
    const double left = Sum();
    // The two-letter signs must be tried first, as "<" would match the start of "<=" and leave the
    // "=" unread.
    if (Take("<=")) return left <= Sum();
    if (Take(">=")) return left >= Sum();
    if (Take("==")) return left == Sum();
    if (Take("<")) return left < Sum();
    if (Take(">")) return left > Sum();
    return left;
  }

  double Sum() {
    double value = Product();
    // Looping groups from the left: 10 - 3 - 2 is 5.
    while (true) {
      if (Take("+")) {
        value += Product();
      } else if (Take("-")) {
        value -= Product();
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Power();
    while (true) {
      if (Take("*")) {
        value *= Power();
      } else if (Take("/")) {
        value /= Power();
      } else if (Take("%")) {
        value = std::fmod(value, Power());
      } else {
        return value;
      }
    }
  }

  double Power() {
    // The sign applies after the power, so -2^2 is -4. The exponent recurses into Power, which
    // allows 2^-1 and makes 2^3^2 equal 2^9.
    if (Take("-")) return -Power();
    const double base = Atom();
    return Take("^") ? std::pow(base, Power()) : base;
  }

  double Atom() {
    if (Take("(")) return Arguments().back();
    const auto isNamePart = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
    if (rest.empty() || !isNamePart(rest[0])) throw FormulaError("a value is missing");
    if (std::isdigit(static_cast<unsigned char>(rest[0]))) {
      double number = 0;
      rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), number).ptr - rest.data());
      return number;
    }
    const std::string name(rest.begin(), std::ranges::find_if_not(rest, isNamePart));
    rest.remove_prefix(name.size());
    return Take("(") ? Call(name, Arguments()) : lookup(name);
  }

  std::vector<double> Arguments() {
    std::vector<double> values;
    do {
      values.push_back(Comparison());
    } while (Take(","));
    if (!Take(")")) throw FormulaError("a bracket is not closed");
    return values;
  }

  // When only blanks remain, the search returns npos, and the minimum empties `rest`.
  void SkipBlanks() { rest.remove_prefix(std::min(rest.find_first_not_of(" \n"), rest.size())); }

  bool Take(std::string_view sign) {
    SkipBlanks();
    if (!rest.starts_with(sign)) return false;
    rest.remove_prefix(sign.size());
    return true;
  }

  std::string_view rest;
  const NameLookup& lookup;
};

}  // namespace

double EvaluateFormula(std::string_view formula, const NameLookup& lookup) { return Parser(formula, lookup).Whole(); }

}  // namespace vosk
