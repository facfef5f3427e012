#pragma once

#include <functional>
#include <string_view>

namespace traybien {

/// Works out a stage file's formula: numbers, variables, + - * / %, brackets and floor().
/// Throws AssetError if it is not one.
double evaluateFormula(std::string_view formula, const std::function<double(std::string_view)>& variable);

}  // namespace traybien
