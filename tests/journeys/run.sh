#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line. A line
# "restart" quits the game there and starts it again on the same profile for the rest of the script; a line
# "profile NAME" does so on another profile, empty but for the same sign-in, as a second device of the player would.
# A line "# server: ringcraft-server" plays against that program beside the game, on SQLite in a folder of its own, or
# on the PostgreSQL server that RINGCRAFT_TEST_POSTGRES names.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
server=
stop() {
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    [[ -z $server ]] || wait "$server" 2>/dev/null || true
    rm -rf "$profile"
}
trap stop EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
awk -v dir="$profile" 'BEGIN { part = 0; name = "game"; out = dir "/part0.txt"; print name > (dir "/part0.profile") }
    /^restart$/ { part++; out = dir "/part" part ".txt"; print name > (dir "/part" part ".profile"); next }
    /^profile / { part++; out = dir "/part" part ".txt"; name = $2; print name > (dir "/part" part ".profile"); next }
    { print > out }' "$2"

if grep -q '^# server: ringcraft-server$' "$2"; then
    options=(--listen 127.0.0.1:0 --data "$profile/server")
    [[ -z ${RINGCRAFT_TEST_POSTGRES:-} ]] || options+=(--database "$RINGCRAFT_TEST_POSTGRES")
    : >"$profile/server.log"
    "$(dirname "$1")/ringcraft-server" "${options[@]}" >"$profile/server.log" 2>&1 &
    server=$!
    # It says where it listens once it does.
    for _ in $(seq 100); do
        grep -q '^Listening on ' "$profile/server.log" && break
        kill -0 "$server" 2>/dev/null || { cat "$profile/server.log"; exit 1; }
        sleep 0.1
    done
    address=$(sed -n 's/^Listening on //p' "$profile/server.log")
    [[ -n $address ]] || { cat "$profile/server.log"; exit 1; }
    flags+=(--backend "$address")
fi

mkdir -p "$profile/game"
for part in $(ls "$profile"/part*.txt | sort -V); do
    folder="$profile/$(cat "${part%.txt}.profile")"
    if [[ ! -d $folder ]]; then
        mkdir -p "$folder"
        cp "$profile/game/account.yaml" "$folder/"
    fi
    "$1" --headless --seed 1 --profile "$folder" --script "$part" "${flags[@]}"
done
