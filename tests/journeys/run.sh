#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line. A line
# "restart" quits the game there and starts it again on the same profile for the rest of the script. A line "# server"
# starts a backend of its own for the script, which the game uses, on SQLite or on the PostgreSQL server that
# RINGCRAFT_TEST_POSTGRES names; a line "new device" then quits the game and goes on with another empty profile that has
# the same account, as a player who moves to another device does. A line "profile NAME" quits the game and goes on with
# the profile of that name: an empty one with an account of its own the first time, and the same one, as it was left,
# each time after, so that several players can take turns on one backend. The lines before the first such line play
# on a profile of their own.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$profile"' EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
# Each part of the script goes into a file of its own; "parts" lists them in order, each with the folder of the profile
# it plays on and the folder whose account a new device takes ("-" for none).
awk -v dir="$profile" 'function part(folder, from) {
        out = dir "/part" ++parts ".txt"; printf "" > out
        print out, folder, from > (dir "/parts")
    }
    BEGIN { device = 1; folder = "game1"; part(folder, "-") }
    /^restart$/ { part(folder, "-"); next }
    /^new device$/ { from = folder; folder = "game" ++device; part(folder, from); next }
    /^profile [A-Za-z0-9_-]+$/ { folder = "profile-" $2; part(folder, "-"); next }
    /^profile/ { print "run.sh: a profile is named by one word: " $0 > "/dev/stderr"; exit 1 }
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

while read -r part folder from; do
    # A part of nothing but comments, as before a first "profile" line, starts no game.
    grep -q '^[^#]' "$part" || continue
    game="$profile/$folder"
    if [[ ! -d $game ]]; then
        mkdir -p "$game"
        [[ $from == - ]] || cp "$profile/$from/account.yaml" "$game/"
    fi
    "$1" --headless --seed 1 --profile "$game" --script "$part" "${flags[@]}" </dev/null
done <"$profile/parts"
