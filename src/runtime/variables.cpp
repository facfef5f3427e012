/*
 * Keeps named JSON values in nested scopes and works out the texts that refer to them. resolve()
 * walks a value and sends its strings to evaluate() or fillIn(), which look names up through
 * find(), from the innermost scope outwards. expand() and repeat() make a short-lived inner scope
 * for each member of a family and pass it to the visitor.
 */
#include "runtime/variables.h"

#include <fmt/core.h>

#include "runtime/asset_error.h"
#include "runtime/formula.h"

namespace traybien {

using nlohmann::json;

void Variables::set(const json& values, const Variables& source) {
  for (const auto& [name, value] : values.items()) {
    // Appended without a look for the name: if this scope has it already, find() goes on returning
    // the earlier value.
    own_.emplace_back(name, source.resolve(value));
  }
}

// A name set in an outer scope counts as having a value. Members come in key order, so a default
// can use those sorted before it: with "a": 2, "b": "=a" gives 2.
void Variables::setDefaults(const json& values) {
  for (const auto& [name, value] : values.items()) {
    if (find(name) == nullptr) {
      own_.emplace_back(name, resolve(value));
    }
  }
}

json Variables::resolve(const json& value) const {
  if (value.is_string()) {
    const std::string_view text = value.get_ref<const std::string&>();
    // A formula keeps the type of its result, while other text stays a string even when a
    // placeholder in it stands for a number.
    return text.starts_with('=') ? evaluate(text.substr(1)) : json(fillIn(text));
  }
  json resolved = value;
  if (resolved.is_structured()) {
    for (json& member : resolved) {
      member = resolve(member);
    }
  }
  return resolved;
}

// The rows of "each" are the outer loop and "repeat" the inner one, so two rows with a repeat over
// three numbers make six visits. The scope handed to `visit` is gone after the call, so the
// visitor must not keep a reference to it.
void Variables::expand(const json& item, const std::function<void(const Variables&)>& visit) const {
  if (!item.contains("each")) {
    repeat(item, visit);
    return;
  }
  for (const json& row : resolve(item["each"])) {
    Variables member(this);
    member.set(row, *this);
    member.repeat(item, visit);
  }
}

void Variables::repeat(const json& item, const std::function<void(const Variables&)>& visit) const {
  if (!item.contains("repeat")) {
    visit(*this);
    return;
  }
  // Resolved in this scope, so the bounds can depend on the row that "each" has just set.
  const json counter = resolve(item["repeat"]);
  if (!counter.is_object() || counter.size() != 1) {
    throw AssetError("\"repeat\" takes one variable");
  }
  // Both ends are included: {"i": [1, 3]} visits with i = 1, 2 and 3, and [5, 4] visits nothing.
  for (int number = counter.front().at(0); number <= counter.front().at(1).get<int>(); ++number) {
    Variables member(this);
    member.own_.emplace_back(counter.begin().key(), number);
    visit(member);
  }
}

// The nearest scope wins, and null means that no scope knows the name. The pointer is good only
// until the owning scope gains another variable.
const json* Variables::find(std::string_view name) const {
  for (const auto& [known, value] : own_) {
    if (known == name) {
      return &value;
    }
  }
  return outer_ != nullptr ? outer_->find(name) : nullptr;
}

json Variables::evaluate(std::string_view formula) const {
  // A formula that is just a variable's name returns its value whole, be it text, array or object.
  // Inside a longer formula the value must be a number, or get<double> throws.
  if (const json* value = find(formula)) {
    return *value;
  }
  return evaluateFormula(formula, [this](std::string_view name) {
    const json* value = find(name);
    if (value == nullptr) {
      throw AssetError(fmt::format("unknown variable \"{}\"", name));
    }
    return value->get<double>();
  });
}

std::string Variables::fillIn(std::string_view text) const {
  std::string filled;
  // Each round moves the text up to and including one placeholder into `filled`. With name =
  // "ana", "{name}.x" gives "ana.x". Inserted text is not searched for placeholders again, and an
  // opening brace without a closing one is kept as it is.
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
    const auto close = text.find('}', open);
    if (close == std::string_view::npos) {
      break;
    }
    const json value = evaluate(text.substr(open + 1, close - open - 1));
    filled += text.substr(0, open);
    filled += value.is_string() ? value.get<std::string>() : fmt::format("{}", value.get<double>());
    text.remove_prefix(close + 1);
  }
  return filled.append(text);
}

}  // namespace traybien
