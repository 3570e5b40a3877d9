#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line. A line
# "restart" quits the game there and starts it again on the same profile for the rest of the script.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
awk -v dir="$profile" 'BEGIN { part = 0; out = dir "/part0.txt" }
    /^restart$/ { part++; out = dir "/part" part ".txt"; next }
    { print > out }' "$2"
mkdir -p "$profile/game"
for part in $(ls "$profile"/part*.txt | sort -V); do
    "$1" --headless --seed 1 --profile "$profile/game" --script "$part" "${flags[@]}"
done
