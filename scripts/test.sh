#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then checks the shipped content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MEWSLY_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "$build"
# Broken authored content fails the run.
"$build/bin/mewsly" --verify-assets
ctest --output-on-failure --parallel "$(nproc)" --timeout 120
