#!/bin/sh
# Builds the table parser's fuzz target with clang and runs it for SECONDS (default 60).
# Usage: tools/run_fuzz.sh [SECONDS]   (FUZZ_JOBS=N runs N worker processes in fork mode)
set -eu
seconds="${1:-60}"
here="$(cd "$(dirname "$0")" && pwd)"
build="${FUZZ_BUILD_DIR:-$here/../build-fuzz}"
corpus="$build/corpus"

cmake -S "$here/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" table_fuzz

mkdir -p "$corpus"
# Seed with the heads of the shipped tables when they are there (short seeds keep runs fast).
if [ -d "$here/../data/refdata" ]; then
  for table in "$here/../data/refdata/"*.txt; do
    head -n 12 "$table" > "$corpus/seed_$(basename "$table")"
  done
fi
jobs="${FUZZ_JOBS:-1}"
fork=""
if [ "$jobs" -gt 1 ]; then fork="-fork=$jobs"; fi
"$build/table_fuzz" $fork -max_total_time="$seconds" -max_len="${FUZZ_MAX_LEN:-1024}" -print_final_stats=1 "$corpus"
