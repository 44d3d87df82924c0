#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
set -euo pipefail
packages=(
  build-essential g++ cmake ninja-build ccache pkg-config clang libclang-rt-14-dev
  librttr-dev nlohmann-json3-dev libfmt-dev libsqlite3-dev libicu-dev nettle-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libbullet-dev libbox2d-dev librecast-dev libcurl4-openssl-dev libmicrohttpd-dev
  libfreetype-dev libharfbuzz-dev fonts-dejavu-core
  libsdl2-dev libepoxy-dev libpng-dev libsndfile1-dev xvfb xauth libgl1-mesa-dri
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
