#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line. A line
# "restart" quits the game there and starts it again on the same profile for the rest of the script. A line "# server"
# starts a backend of its own for the script, which the game uses, on SQLite or on the PostgreSQL server that
# RINGCRAFT_TEST_POSTGRES names; a line "new device" then quits the game and goes on with another empty profile that has
# the same account, as a player who moves to another device does. A line "server STATEMENT" quits the game too, runs
# the statement on that backend's online store, as its operator would, and starts the game again on the same profile;
# "server expect VALUE QUERY" fails the script there unless the query answers VALUE, and "server remember NAME QUERY"
# puts its answer in place of {NAME} in the rest of the script. The game itself can do none of these. A line "profile
# NAME" quits the game and goes on with the profile of that name: an empty one with an account of its own the first
# time, and the same one, as it was left, each time after, so that several players take turns on one backend. The
# lines before the first such line play on a profile of their own.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$profile"' EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
# Splits the script into parts, each played by one run of the game; a part's ".server" lines run before it, and its
# ".profile" names the folder of the profile it plays on and the folder whose account a new device takes ("-" none).
awk -v dir="$profile" 'function begin(from) { out = dir "/part" part; lines = 0; print folder, from > (out ".profile") }
    BEGIN { part = 0; device = 1; folder = "game1"; begin("-") }
    /^restart$/ { part++; begin("-"); next }
    /^new device$/ { part++; from = folder; folder = "game" ++device; begin(from); next }
    /^profile [A-Za-z0-9_-]+$/ { part++; folder = "profile-" $2; begin("-"); next }
    /^profile( |$)/ { print "run.sh: a profile is named by one word: " $0 > "/dev/stderr"; exit 1 }
    /^server / { if (lines) { part++; begin("-") } print substr($0, 8) > (out ".server"); next }
    { print > (out ".txt"); lines++ }' "$2"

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

# One statement on the journey's online store, its answer printed as bare values.
query() {
    if [[ -n ${RINGCRAFT_TEST_POSTGRES:-} ]]; then
        psql "$RINGCRAFT_TEST_POSTGRES" -X -q -A -t -v ON_ERROR_STOP=1 -c "$1" </dev/null
    else
        sqlite3 -bail -cmd ".timeout 5000" "$profile/server/online.db" "$1" </dev/null
    fi
}

declare -A remembered
server_lines() {
    local line value answer
    [[ -n $server ]] || { echo "a line \"server ...\" needs the line \"# server\"" >&2; exit 1; }
    while IFS= read -r line; do
        if [[ $line == 'expect '* ]]; then
            read -r _ value line <<<"$line"
            answer=$(query "$line")
            [[ $answer == "$value" ]] || { echo "the server answers '$answer' to: $line (expected $value)" >&2; exit 1; }
        elif [[ $line == 'remember '* ]]; then
            read -r _ value line <<<"$line"
            answer=$(query "$line")
            [[ $answer =~ ^[A-Za-z0-9_.-]+$ ]] || { echo "the server answers '$answer' to: $line" >&2; exit 1; }
            remembered[$value]=$answer
        else
            query "$line" >/dev/null
        fi
    done <"$1"
}

for part in $(ls "$profile"/part* | sed 's/\.[a-z]*$//' | sort -uV); do
    [[ ! -f $part.server ]] || server_lines "$part.server"
    # A part of nothing but comments, as before a first "profile" line, starts no game.
    [[ -f $part.txt ]] && grep -q '^[^#]' "$part.txt" || continue
    read -r folder from <"$part.profile"
    game="$profile/$folder"
    if [[ ! -d $game ]]; then
        mkdir -p "$game"
        [[ $from == - ]] || cp "$profile/$from/account.yaml" "$game/"
    fi
    for name in "${!remembered[@]}"; do sed -i "s/{$name}/${remembered[$name]}/g" "$part.txt"; done
    "$1" --headless --seed 1 --profile "$game" --script "$part.txt" "${flags[@]}"
done
