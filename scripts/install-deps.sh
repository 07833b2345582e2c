#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the game need.
#   scripts/install-deps.sh          the native build
#   scripts/install-deps.sh --web    also what scripts/build-web.sh needs: emscripten, the tools that
#                                    rebuild Debian's source packages, and deb-src lines for apt-get source
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git clang-format dpkg-dev file
  nlohmann-json3-dev libcli11-dev
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libturbojpeg0-dev libcurl4-openssl-dev libasound2-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
web_packages=(emscripten nodejs autoconf automake libtool gtk-doc-tools xz-utils)
web=false
case "${1:-}" in
  "") ;;
  --web) web=true ;;
  *) echo "install-deps: unknown option '$1' (use --web for the browser build)" >&2; exit 2 ;;
esac
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

# apt-get source needs deb-src lines for the suites the system installs from; adds them, in a file of
# our own, when no source index is configured.
add_debian_sources() {
  # shellcheck disable=SC2016 # the format is apt's, not the shell's
  if apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -qx Sources; then return; fi
  local codename file=/etc/apt/sources.list.d/tavirelle-deb-src.sources
  # shellcheck disable=SC1091
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  $sudo tee "$file" >/dev/null <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $codename $codename-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $codename-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
  echo "install-deps: added Debian's source lines in $file"
}

if $web; then
  add_debian_sources
  packages+=("${web_packages[@]}")
fi
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${packages[@]}"
