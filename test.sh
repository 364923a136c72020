#!/usr/bin/env bash
# Installs what is missing, builds everything (game, tools, tests, benchmarks, fuzz targets) and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/fuzz.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export QT_QPA_PLATFORM=offscreen ALSOFT_DRIVERS=null
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 600
