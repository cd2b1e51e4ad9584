// Arithmetic for the table descriptions: numbers, names, + - * / % ^, comparisons (1 or 0), brackets, and
//   round(x) floor(x) ceil(x) min(a, b...) max(a, b...) if(test, then, else)
//   nice(x)          x rounded to two significant digits
//   pick(n, a, b...) the n-th of the rest, from 1
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vosk {

class FormulaError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

using NameLookup = std::function<double(const std::string& name)>;

double EvaluateFormula(std::string_view formula, const NameLookup& lookup);

}  // namespace vosk
