#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line. A line
# "restart" quits the game there and starts it again on the same profile for the rest of the script. A line "# server"
# starts a backend of its own for the script, which the game uses, on SQLite or on the PostgreSQL server that
# RINGCRAFT_TEST_POSTGRES names; a line "new device" then quits the game and goes on with another empty profile that has
# the same account, as a player who moves to another device does.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$profile"' EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
awk -v dir="$profile" 'BEGIN { part = 0; device = 1; out = dir "/part0-1.txt" }
    /^restart$/ { part++; out = dir "/part" part "-" device ".txt"; next }
    /^new device$/ { part++; device++; out = dir "/part" part "-" device ".txt"; next }
    { print > out }' "$2"

if grep -q '^# server$' "$2"; then
    mkdir "$profile/server"
    options=(--listen 127.0.0.1:0 --data "$profile/server")
    [[ -z ${RINGCRAFT_TEST_POSTGRES:-} ]] || options+=(--database "$RINGCRAFT_TEST_POSTGRES")
    : >"$profile/server.out"
    "$(dirname "$1")/ringcraft-server" "${options[@]}" >"$profile/server.out" &
    server=$!
    for _ in $(seq 100); do
        grep -q '^Listening on ' "$profile/server.out" && break
        sleep 0.1
    done
    address=$(sed -n 's/^Listening on //p' "$profile/server.out")
    [[ -n $address ]] || { echo "the journey's server did not start" >&2; exit 1; }
    flags+=(--backend "$address")
fi

for part in $(ls "$profile"/part*.txt | sort -V); do
    device=${part##*-}
    device=${device%.txt}
    game="$profile/game$device"
    if [[ ! -d $game ]]; then
        mkdir -p "$game"
        ((device == 1)) || cp "$profile/game$((device - 1))/account.yaml" "$game/"
    fi
    "$1" --headless --seed 1 --profile "$game" --script "$part" "${flags[@]}"
done
