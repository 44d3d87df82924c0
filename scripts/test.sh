#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then checks the shipped content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MEWSLY_BUILD_DIR:-$root/build}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
jobs=$("$root/scripts/jobs.sh")
# CI builds four trees on one disk. It drops each tree's intermediate files once that tree's
# checks have passed, and says how much room is left before each build, so that a full disk
# shows as such.
in_ci=false
[ "${CI:-}" = "true" ] && in_ci=true
free_space() { echo "test.sh: $(df -h --output=avail "$1" | tail -1 | tr -d ' ') free before $2"; }
# Short fuzz runs (libFuzzer needs clang): the serializer's reader, the typed reads of
# encrypted preferences and the content loaders, 10 seconds each.
fuzz=${MEWSLY_FUZZ_BUILD_DIR:-$root/build-fuzz}
free_space "$root" "the fuzz build"
CXX=clang++ cmake -S "$root" -B "$fuzz" -G Ninja -DMEWSLY_FUZZ=ON -DMEWSLY_TESTS=OFF -DMEWSLY_BENCHMARKS=OFF >/dev/null
cmake --build "$fuzz" --target serializer_fuzz prefs_fuzz content_fuzz --parallel "$jobs" > "$fuzz/build.log" 2>&1 \
  || { tail -60 "$fuzz/build.log"; exit 1; }
for target in serializer prefs content; do
  corpus=$(mktemp -d)
  # The fuzzed code's own output (the cipher's notes) is dropped; libFuzzer reports on stderr.
  MEWSLY_LOG_QUIET=1 "$fuzz/bin/${target}_fuzz" -max_total_time=10 -close_fd_mask=1 -artifact_prefix="$fuzz/${target}-" \
    "$corpus" "$root/fuzz/corpus/$target" > "$fuzz/${target}-fuzz.log" 2>&1 || { tail -40 "$fuzz/${target}-fuzz.log"; exit 1; }
  rm -rf "$corpus"
done
$in_ci && rm -rf "$fuzz"

# A short ThreadSanitizer pass over the threading and routine-job tests.
tsan=${MEWSLY_TSAN_BUILD_DIR:-$root/build-tsan}
free_space "$root" "the ThreadSanitizer build"
cmake -S "$root" -B "$tsan" -G Ninja -DMEWSLY_TSAN=ON -DMEWSLY_BENCHMARKS=OFF >/dev/null
cmake --build "$tsan" --target foundation_tests --parallel "$jobs" > "$tsan/build.log" 2>&1 \
  || { tail -60 "$tsan/build.log"; exit 1; }
TSAN_OPTIONS="halt_on_error=1" "$tsan/bin/foundation_tests" --gtest_brief=1 \
  --gtest_filter='*Stress*:Threading*:Coroutine*:*/Coroutine*:TimeTracker*:*/TimeTracker*' > "$tsan/tsan.log" 2>&1 \
  || { tail -60 "$tsan/tsan.log"; exit 1; }
$in_ci && rm -rf "$tsan"

cd "$build"
# Broken authored content fails the run.
"$build/bin/mewsly" --verify-assets
ctest --output-on-failure --parallel "$(nproc)" --timeout 120
# The main tree's programs stay (the game and the test logs); its objects are not needed again.
$in_ci && find "$build" -name '*.o' -delete

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer (leaks
# included): the first fault stops its test and fails the run.
asan=${MEWSLY_ASAN_BUILD_DIR:-$root/build-asan}
free_space "$root" "the AddressSanitizer build"
cmake -S "$root" -B "$asan" -G Ninja -DMEWSLY_ASAN=ON -DMEWSLY_BENCHMARKS=OFF >/dev/null
cmake --build "$asan" --parallel "$jobs" > "$asan/build.log" 2>&1 || { tail -60 "$asan/build.log"; exit 1; }
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
  ctest --test-dir "$asan" --output-on-failure --parallel "$(nproc)" --timeout 300
