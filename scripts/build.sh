#!/usr/bin/env bash
# Configures and builds into build/ (or $MEWSLY_BUILD_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MEWSLY_BUILD_DIR:-$root/build}
# Paths relative to the checkout, so the compiler cache serves any clone of the tree.
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$build" -G Ninja -DMEWSLY_WERROR=$werror "$@"
cmake --build "$build" --parallel "$("$root/scripts/jobs.sh")"
