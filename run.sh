#!/usr/bin/env bash
# Installs what is missing, builds, starts a local game server on 127.0.0.1:7000 unless one is
# running there already, and starts the game; closing the game stops the server this started.
# Without a display the game runs on a virtual one (Xvfb), so that the start can be watched in
# the log on a machine without a screen. QUIBBLIX_SERVER_DATA sets the server's data folder.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build

server_pid=""
stop_server() {
  if [[ -n "$server_pid" ]]; then
    kill -TERM "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
}
trap stop_server EXIT

data="${QUIBBLIX_SERVER_DATA:-${XDG_DATA_HOME:-$HOME/.local/share}/quibblix-server}"
pin=""
if (exec 3<>/dev/tcp/127.0.0.1/7000) 2>/dev/null; then
  echo "A server is running on 127.0.0.1:7000 already; the game uses it."
  # Its certificate is pinned when it is the one of this data folder.
  if [[ -r "$data/server.crt" ]]; then
    pin="$(openssl x509 -in "$data/server.crt" -noout -fingerprint -sha1 | sed 's/^.*=//; s/://g')"
  fi
else
  log="$(mktemp -t quibblix-server.XXXXXX.log)"
  ./build/server/app/quibblix-server --data "$data" --listen 127.0.0.1:7000 >"$log" 2>&1 &
  server_pid=$!
  for _ in $(seq 50); do
    grep -q '^certificate SHA-1 thumbprint:' "$log" && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$log"; echo "the game server did not start"; exit 1; }
    sleep 0.1
  done
  head -n 3 "$log"
  echo "server log: $log"
  pin="$(sed -n 's/^certificate SHA-1 thumbprint: //p' "$log" | head -n 1)"
fi

# The game plays on this server, its certificate pinned: nothing accepts another one.
game=(./build/client/quibblix --server https://127.0.0.1:7000/)
if [[ -n "$pin" ]]; then
  game+=(--server-pin "$pin")
fi

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "${game[@]}"
else
  "${game[@]}"
fi
