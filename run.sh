#!/usr/bin/env bash
# Installs what is missing, builds, and shows what the English dictionary makes of an example.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
./build/tools/quibblix-words --language EN --check ALGORITHMS --subwords ALGORITHMS --random 3
