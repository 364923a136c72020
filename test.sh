#!/usr/bin/env bash
# Installs what is missing, builds everything (game, tools, tests, benchmarks, fuzz targets) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/fuzz.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
# The longest tests spend most of their time waiting for the server's rounds, not on a processor,
# so twice as many run at a time as there are cores. CTEST_PARALLEL_LEVEL, ctest's own setting, overrides it.
ctest --test-dir build --output-on-failure -j"${CTEST_PARALLEL_LEVEL:-$((2 * $(nproc)))}" --timeout 600
