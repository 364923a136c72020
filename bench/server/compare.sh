#!/usr/bin/env bash
# PP/ of the game server against the plainest Beast HTTPS server, each on one core, driven by the
# same load client on other cores in the same run. The game server's rate limits are off for it
# (one address sends everything); its bots fill the party so that every poll carries a whole party.
# The request log goes to a file in the temporary folder, as a server writes it.
# bench/server/compare.sh [SECONDS] [CONNECTIONS] [ROUNDS]   (from the top of the repository, after a build)
set -euo pipefail
seconds="${1:-10}"
connections="${2:-64}"
rounds="${3:-3}"
build=build
server_core="${SERVER_CORE:-2}"
client_cores="${CLIENT_CORES:-4-7}"
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

printf '[limits]\nenabled = false\n[bots]\njoin_after_sec = 0\n' >"$work/bench.toml"
echo "bench-password-1" | "$build/server/app/quibblix-server" --data "$work/data" add-user --name Benchmark >/dev/null

wait_for_port() {
  for _ in $(seq 100); do
    port="$(grep -o 'https://127.0.0.1:[0-9]*' "$1" | sed 's/.*://' || true)"
    [[ -n "$port" ]] && { echo "$port"; return; }
    sleep 0.1
  done
  echo "no server started: $(cat "$1")" >&2
  exit 1
}

taskset -c "$server_core" "$build/server/app/quibblix-server" --data "$work/data" --listen 127.0.0.1:0 \
  --config "$work/bench.toml" >"$work/server.out" 2>&1 &
port="$(wait_for_port "$work/server.out")"
token="$(curl -s --cacert "$work/data/server.crt" -X PUT -H 'Content-Type: application/json' \
  -d '{"N":"Benchmark","P":"bench-password-1","L":1,"O":1,"V":"99.0.0"}' "https://127.0.0.1:$port/Login" |
  sed 's/.*"P":"\([^"]*\)".*/\1/')"
login="{\"N\":\"Benchmark\",\"H\":\"$token\",\"L\":1,\"O\":1,\"V\":\"99.0.0\"}"
pp_bytes="$(curl -s --cacert "$work/data/server.crt" -X PUT -H 'Content-Type: application/json' -d "$login" \
  "https://127.0.0.1:$port/Login" | sed 's/.*"S":"\([^"]*\)".*/\1/' | {
    read -r session
    curl -s --cacert "$work/data/server.crt" "https://127.0.0.1:$port/JoinPartyAny/$session/1" >/dev/null
    sleep 3
    curl -s --cacert "$work/data/server.crt" "https://127.0.0.1:$port/PP/$session/-1" | wc -c
  })"
taskset -c "$server_core" "$build/bench/bench_server_bare" "$work/data/server.crt" "$work/data/server.key" 0 \
  "$pp_bytes" >"$work/bare.out" &
bare_port="$(wait_for_port "$work/bare.out")"

# The machine is shared: the two take turns, several times, and the medians are compared.
load() {
  taskset -c "$client_cores" "$build/bench/bench_server_load" --cert "$work/data/server.crt" \
    --connections "$connections" --threads 3 --seconds "$seconds" "$@"
}
rate() { sed 's/.*: \([0-9]*\)\/s.*/\1/'; }
for round in $(seq "$rounds"); do
  echo "round $round, game server, PP/ with the whole party ($pp_bytes bytes):"
  load --port "$port" --login "$login" --setup '/JoinPartyAny/{session}/1' --target '/PP/{session}/-1' |
    tee /dev/stderr | rate >>"$work/game"
  echo "round $round, bare Beast HTTPS server, a fixed body of as many bytes:"
  load --port "$bare_port" --target '/PP/x/-1' | tee /dev/stderr | rate >>"$work/bare"
done 2>&1
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v game="$(median "$work/game")" -v bare="$(median "$work/bare")" \
  'BEGIN { printf "medians: game server %d/s, bare server %d/s, ratio %.2f\n", game, bare, game / bare }'
