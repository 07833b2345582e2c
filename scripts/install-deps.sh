#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing the game need.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git clang-format dpkg-dev file
  nlohmann-json3-dev libcli11-dev
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libturbojpeg0-dev libcurl4-openssl-dev libasound2-dev
  fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${packages[@]}"
