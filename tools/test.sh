#!/bin/sh
# Builds the game and runs every test, headless; then the same tests under the sanitizers.
set -e
cd "$(dirname "$0")/.."
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON
cmake --build build-asan -j "$jobs"
(cd build-asan && ctest --output-on-failure -j "$jobs")
# The table parser under libFuzzer, for a bounded time.
FUZZ_JOBS=4 tools/run_fuzz.sh "${FUZZ_SECONDS:-60}"
