/*
 * Reads a TOML file into Settings by way of a table that maps each known key to the field it
 * fills. The first fault ends the reading with an exception, so a caller gets complete settings or
 * none, and keys that the file leaves out keep their defaults.
 */
#include "app/settings_file.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <map>

namespace traybien {

Settings readSettings(const std::filesystem::path& file) {
  // Builds the error without throwing it, in the form "file:line: what".
  const auto fault = [&file](const toml::source_region& where, std::string_view what) {
    return std::runtime_error(fmt::format("{}:{}: {}", file.string(), where.begin.line, what));
  };
  // A directory is turned down here as well, and the error codes make a path that cannot be
  // examined count as missing.
  if (std::error_code ignored; !exists(file, ignored) || is_directory(file, ignored)) {
    throw std::runtime_error(fmt::format("{}: there is no such settings file", file.string()));
  }
  toml::table table;
  try {
    table = toml::parse_file(file.string());
  } catch (const toml::parse_error& error) {
    throw fault(error.source(), error.description());
  }

  Settings settings;
  // The pointers lead into the local settings above, so storing through one fills the struct that
  // is returned.
  const std::map<std::string_view, std::string*> fields{
      {"probe_url", &settings.probeUrl},     {"feed_base_url", &settings.feedBaseUrl},
      {"rating_url", &settings.ratingUrl},   {"social_url", &settings.socialUrl},
      {"banner_unit", &settings.bannerUnit}, {"interstitial_unit", &settings.interstitialUnit},
  };
  for (const auto& [key, value] : table) {
    const auto field = fields.find(key.str());
    if (field == fields.end()) {
      throw fault(key.source(), fmt::format("unknown setting \"{}\"", key.str()));
    }
    // as_string() gives null for other types, so this check must precede the assignment: probe_url
    // = 5 ends here.
    if (!value.is_string()) {
      throw fault(value.source(), fmt::format("\"{}\" must be text in quotes", key.str()));
    }
    *field->second = value.as_string()->get();
  }
  return settings;
}

}  // namespace traybien
