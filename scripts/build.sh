#!/usr/bin/env bash
# Configures and builds into build/ (or $MEWSLY_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MEWSLY_BUILD_DIR:-$root/build}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$build" -G Ninja -DMEWSLY_WERROR=$werror "$@"
cmake --build "$build" --parallel "$(nproc)"
