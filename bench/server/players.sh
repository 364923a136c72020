#!/usr/bin/env bash
# 2,000 simulated players in parties of 8 (30-second rounds) against the game server on two cores,
# for 60 seconds once all are in a party. The players are registered once into build/bench-players/ (about a
# minute) and copied into a fresh data folder for every run. Prints the simulation's latencies,
# the server's own AFW/ histogram from its metrics page and its peak memory.
# bench/server/players.sh [PLAYERS] [SECONDS]   (from the top of the repository, after a build)
set -euo pipefail
players="${1:-2000}"
seconds="${2:-60}"
build=build
server_cores="${SERVER_CORES:-2,3}"
client_cores="${CLIENT_CORES:-4-7}"
prepared="$build/bench-players/data$players"
if [[ ! -s "$prepared/players.txt" ]]; then
  rm -rf "$prepared"
  "$build/bench/bench_server_players" prepare "$prepared" "$players"
fi
work="$(mktemp -d)"
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp -r "$prepared" "$work/data"
printf '[limits]\nenabled = false\n[parties]\nmax_players = 8\nround_time_sec = 30\nround_ended_time_sec = 10\n[bots]\ncount = 0\n' >"$work/players.toml"

taskset -c "$server_cores" "$build/server/app/quibblix-server" --data "$work/data" --listen 127.0.0.1:0 \
  --config "$work/players.toml" >"$work/server.out" 2>&1 &
server_pid=$!
for _ in $(seq 100); do grep -q '^metrics on' "$work/server.out" && break; sleep 0.1; done
port="$(grep -o 'https://127.0.0.1:[0-9]*' "$work/server.out" | sed 's/.*://')"
metrics_port="$(grep -o 'http://127.0.0.1:[0-9]*' "$work/server.out" | sed 's/.*://')"

taskset -c "$client_cores" "$build/bench/bench_server_players" run "$port" "$work/data/server.crt" \
  "$work/data/players.txt" "$seconds" "$build/Dictionaries/dic.EN" || echo "the simulation saw failures"

echo "inside the server (its metrics page):"
curl -s "http://127.0.0.1:$metrics_port/metrics" |
  grep -E '^quibblix_(parties|players_online) |AFW/\{session\}",le="0\.001"|AFW/\{session\}"} |duration_seconds_count\{endpoint="AFW'
echo "server peak memory: $(grep VmHWM "/proc/$server_pid/status" | awk '{ print $2 / 1024 " MiB" }')"
kill -TERM "$server_pid"
wait "$server_pid"
