#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then checks the shipped content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MEWSLY_BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
# A short fuzz run of the serializer's reader (libFuzzer needs clang).
fuzz=${MEWSLY_FUZZ_BUILD_DIR:-$root/build-fuzz}
CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DMEWSLY_FUZZ=ON -DMEWSLY_TESTS=OFF -DMEWSLY_BENCHMARKS=OFF >/dev/null
cmake --build "$fuzz" --target serializer_fuzz --parallel "$(nproc)" >/dev/null
corpus=$(mktemp -d)
"$fuzz/bin/serializer_fuzz" -max_total_time=15 -artifact_prefix="$fuzz/" "$corpus" "$root/fuzz/corpus/serializer" \
  > "$fuzz/fuzz.log" 2>&1 || { tail -40 "$fuzz/fuzz.log"; exit 1; }
rm -rf "$corpus"

cd "$build"
# Broken authored content fails the run.
"$build/bin/mewsly" --verify-assets
ctest --output-on-failure --parallel "$(nproc)" --timeout 120
