# Shared by the scripts: goes to the top of the project, and offers `need` to install what is missing.

cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

game_packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libsqlitecpp-dev libsqlite3-dev libcurl4-openssl-dev ca-certificates xdg-utils
  libpugixml-dev nlohmann-json3-dev libtomlplusplus-dev libcli11-dev libfmt-dev
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  xvfb xauth xdotool desktop-file-utils
)
lint_packages=(clang-format clang-tidy)

need() {
  local package missing=() as_root=()
  for package in "$@"; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing missing packages: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
