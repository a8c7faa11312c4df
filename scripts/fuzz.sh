#!/usr/bin/env bash
# fuzz.sh [SECONDS] [JOBS]: builds the save-load fuzz target with clang and libFuzzer under
# AddressSanitizer and UndefinedBehaviorSanitizer (build/fuzz) and runs it for SECONDS (default 300)
# on JOBS processes (default 1), starting from tests/fuzz/seeds. New inputs gather in
# build/fuzz/corpus; a crashing input is written to build/fuzz/ and the script fails.
# Needs clang-14 and libclang-rt-14-dev (Debian). Not part of the test run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-300}
jobs=${2:-1}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCARMERGE_FUZZ=ON -DCARMERGE_SANITIZE=ON -DCARMERGE_TESTS=OFF -DCARMERGE_BENCHMARKS=OFF "${launcher[@]}" >/dev/null
cmake --build "$root/build/fuzz" --target save_load_fuzzer -j "$(nproc)"
mkdir -p "$root/build/fuzz/corpus"
cd "$root/build/fuzz"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
args=(-max_total_time="$seconds" -dict="$root/tests/fuzz/save_json.dict" -max_len=65536 -timeout=10
      -rss_limit_mb=2048 -print_final_stats=1)
if [ "$jobs" -gt 1 ]; then args+=(-fork="$jobs"); fi
exec ./tests/fuzz/save_load_fuzzer "${args[@]}" corpus "$root/tests/fuzz/seeds"
