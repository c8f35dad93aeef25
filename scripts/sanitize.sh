#!/usr/bin/env bash
# The second compiler and the sanitizers: builds the tests with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-asan/, runs the
# whole suite there, then runs each fuzz target of fuzz/ for a short while
# from freshly generated seeds. Installs what it needs when it is missing.
#
#   bash scripts/sanitize.sh            tests and fuzzing
#   FUZZ_SECONDS=0 bash scripts/sanitize.sh   tests only
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh" clang libclang-rt-14-dev
build="${QUILLMERE_ASAN_BUILD_DIR:-$root/build-asan}"
fuzz_seconds="${FUZZ_SECONDS:-20}"

# Leaks inside the font, message-bus and GL libraries are theirs, suppressed
# by library; every other leak, and every other finding, fails the run. Set
# before the build, which runs the asset generator built the same way.
export ASAN_OPTIONS="detect_leaks=1:check_initialization_order=1:strict_init_order=1:halt_on_error=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$root/scripts/sanitize-leaks.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLMERE_SANITIZE=ON -DQUILLMERE_FUZZ=ON -DQUILLMERE_BENCH=OFF
fi
cmake --build "$build" --parallel "$(nproc)"

# The window tests' GL driver is loaded by SDL and unloaded again when SDL
# quits, which turns what it still holds into leaks of an unknown module at
# exit. Loaded from the start it stays until the leak check, where its leaks
# are its own and the suppression file names it.
preload=""
gl_driver=/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so
if [ -f "$gl_driver" ]; then preload="$gl_driver"; fi
# The window tour (label "tour") is left out here: it draws every screen 148
# times over through the same code the window tests already run under the
# sanitizers, and drawing is many times slower under them.
(cd "$build" && LD_PRELOAD="$preload" ctest --output-on-failure --parallel "$(nproc)" -LE tour)

if [ "$fuzz_seconds" -gt 0 ]; then
  corpus="$build/fuzz-corpus"
  rm -rf "$corpus"
  "$build/fuzz/fuzz_seeds" "$corpus"
  # Every target of fuzz/ at once, each from its own seeds.
  pids=()
  for binary in "$build"/fuzz/fuzz_*; do
    target="${binary##*/fuzz_}"
    [ "$target" = seeds ] && continue
    [ -f "$binary" ] && [ -x "$binary" ] || continue
    mkdir -p "$build/fuzz-findings/$target" "$corpus/$target"
    "$binary" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$build/fuzz-findings/$target/" "$corpus/$target" \
      >"$build/fuzz-findings/$target.log" 2>&1 &
    pids+=("$!:$target")
  done
  failed=0
  for entry in "${pids[@]}"; do
    target="${entry#*:}"
    if ! wait "${entry%%:*}"; then
      echo "fuzz_$target found a fault; its log:" >&2
      tail -n 60 "$build/fuzz-findings/$target.log" >&2
      failed=1
    else
      # The edges of the game's code the run reached, and how many inputs it tried.
      edges="$(grep -ho "cov: [0-9]*" "$build/fuzz-findings/$target.log" | tail -n 1 | cut -d" " -f2)"
      runs="$(grep -h "stat::number_of_executed_units" "$build/fuzz-findings/$target.log" | awk '{print $2}')"
      echo "fuzz_$target: ${edges:-0} edges, ${runs:-0} inputs"
    fi
  done
  exit "$failed"
fi
