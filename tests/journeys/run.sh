#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line. A line
# "restart" quits the game there and starts it again on the same profile for the rest of the script. A line "# server"
# starts a backend of its own for the script, which the game uses, on SQLite or on the PostgreSQL server that
# RINGCRAFT_TEST_POSTGRES names; a line "new device" then quits the game and goes on with another empty profile that has
# the same account, as a player who moves to another device does. A line "server STATEMENT" quits the game too, runs
# the statement on that backend's online store, as its operator would, and starts the game again on the same profile;
# "server expect VALUE QUERY" fails the script there unless the query answers VALUE, and "server remember NAME QUERY"
# puts its answer in place of {NAME} in the rest of the script. The game itself can do none of these.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
server=
trap '[[ -z $server ]] || kill "$server"; rm -rf "$profile"' EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
# Splits the script into parts, each played by one run of the game; a part's ".server" lines run before it.
awk -v dir="$profile" 'function begin() { out = dir "/part" part "-" device; lines = 0 }
    BEGIN { part = 0; device = 1; begin() }
    /^restart$/ { part++; begin(); next }
    /^new device$/ { part++; device++; begin(); next }
    /^server / { if (lines) { part++; begin() } print substr($0, 8) > (out ".server"); next }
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
    [[ -f $part.txt ]] || continue
    device=${part##*-}
    game="$profile/game$device"
    if [[ ! -d $game ]]; then
        mkdir -p "$game"
        ((device == 1)) || cp "$profile/game$((device - 1))/account.yaml" "$game/"
    fi
    for name in "${!remembered[@]}"; do sed -i "s/{$name}/${remembered[$name]}/g" "$part.txt"; done
    "$1" --headless --seed 1 --profile "$game" --script "$part.txt" "${flags[@]}"
done
