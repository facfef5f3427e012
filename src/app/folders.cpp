/*
 * Works out where the assets lie and where the user's files belong, from the environment, the
 * password database and the program's own path. It creates nothing.
 */
#include "app/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace traybien {
namespace {

namespace fs = std::filesystem;

fs::path environmentPath(const char* variable) {
  // A path cannot be built from a null pointer, so an unset variable gives the same empty path as
  // a blank one.
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

fs::path home() {
  fs::path folder = environmentPath("HOME");
  // The password database is asked only when HOME gives nothing; without an entry there either,
  // the result is an empty path.
  const passwd* user = folder.empty() ? getpwuid(getuid()) : nullptr;
  return user != nullptr ? user->pw_dir : folder;
}

/// By the XDG rules, a variable that is not an absolute path counts as unset.
fs::path userFolder(const char* variable, const char* belowHome) {
  const fs::path chosen = environmentPath(variable);
  return (chosen.is_absolute() ? chosen : home() / belowHome) / "traybien";
}

}  // namespace

fs::path assetsFolder() {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = program / "assets";
  return fs::exists(beside) ? beside : (program / TRAYBIEN_INSTALLED_ASSETS).lexically_normal();
}

fs::path defaultSaveFolder() { return userFolder("XDG_DATA_HOME", ".local/share"); }

fs::path defaultSettingsFile() { return userFolder("XDG_CONFIG_HOME", ".config") / "settings.toml"; }

}  // namespace traybien
