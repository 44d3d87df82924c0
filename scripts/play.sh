#!/usr/bin/env bash
# Installs what is missing, builds and runs the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
exec "${MEWSLY_BUILD_DIR:-$root/build}/bin/mewsly" "$@"
