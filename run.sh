#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Without a display it runs on a virtual
# one (Xvfb), so that the start can be watched in the log on a machine without a screen.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/client/quibblix
fi
exec ./build/client/quibblix
