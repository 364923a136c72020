#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs each for a bounded time (FUZZ_SECONDS, default 20) from its seed corpus, as many at
# a time as there are cores.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-20}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DQUIBBLIX_FUZZ=ON >/dev/null
cmake --build build-fuzz --target quibblix_fuzzers
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1

# One target: its corpus in build-fuzz/corpus/, its log beside it; the log's tail when it fails.
fuzz_one() {
  local target="$1" seconds="$2"
  local name work seeds
  name="$(basename "$target")"
  work="build-fuzz/corpus/$name"
  mkdir -p "$work"
  seeds="fuzz/corpus/${name#fuzz_}"
  [ -d "$seeds" ] || seeds=""
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -print_final_stats=0 "$work" $seeds 2>"build-fuzz/$name.log" \
    || { tail -n 60 "build-fuzz/$name.log"; echo "fuzz target $name failed"; return 1; }
}
export -f fuzz_one

# As many targets at a time as there are cores: each is one process on one core.
find build-fuzz/fuzz -maxdepth 1 -name 'fuzz_*' -type f -executable -print0 | sort -z \
  | xargs -0 -r -n 1 -P "$(nproc)" bash -c 'fuzz_one "$2" "$1"' _ "$seconds" \
  || { echo "fuzzing failed"; exit 1; }
