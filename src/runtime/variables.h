#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace traybien {

/// The variables in force at one place of a stage file: its own, and those of everything round it.
class Variables {
public:
  explicit Variables(const Variables* outer = nullptr) : outer_(outer) {}

  /// Sets each member of a JSON object, its value worked out by `source`.
  void set(const nlohmann::json& values, const Variables& source);
  /// Sets the members of a JSON object that have no value yet.
  void setDefaults(const nlohmann::json& values);

  /// `value` with every formula worked out and every {placeholder} filled in.
  nlohmann::json resolve(const nlohmann::json& value) const;

  /// Calls `visit` once for each member of the family that an item's "repeat" and "each" describe.
  void expand(const nlohmann::json& item, const std::function<void(const Variables&)>& visit) const;

private:
  void repeat(const nlohmann::json& item, const std::function<void(const Variables&)>& visit) const;
  const nlohmann::json* find(std::string_view name) const;
  nlohmann::json evaluate(std::string_view formula) const;
  std::string fillIn(std::string_view text) const;

  const Variables* outer_;
  std::vector<std::pair<std::string, nlohmann::json>> own_;
};

}  // namespace traybien
