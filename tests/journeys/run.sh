#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line. A line
# "restart" quits the game there and starts it again on the same profile for the rest of the script. A line
# "# server" plays it against a ringcraft-server of its own, on loopback and an empty database, beside the program.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
server_pid=
cleanup() {
    [[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
    rm -rf "$profile"
}
trap cleanup EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
if grep -qx '# server' "$2"; then
    mkdir -p "$profile/server"
    "$(dirname "$1")/ringcraft-server" --listen 127.0.0.1:0 --data "$profile/server" >"$profile/server.log" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do
        address=$(sed -n 's/^Listening on //p' "$profile/server.log")
        [[ -n $address ]] && break
        sleep 0.1
    done
    [[ -n $address ]] || { cat "$profile/server.log"; exit 1; }
    flags+=(--backend "$address")
fi
awk -v dir="$profile" 'BEGIN { part = 0; out = dir "/part0.txt" }
    /^restart$/ { part++; out = dir "/part" part ".txt"; next }
    { print > out }' "$2"
mkdir -p "$profile/game"
for part in $(ls "$profile"/part*.txt | sort -V); do
    "$1" --headless --seed 1 --profile "$profile/game" --script "$part" "${flags[@]}"
done
