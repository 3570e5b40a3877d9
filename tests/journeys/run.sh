#!/usr/bin/env bash
# Plays a console script on an empty profile. A line "# flags: ..." in the script adds to the command line.
# Usage: run.sh PROGRAM SCRIPT
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
read -ra flags < <(sed -n 's/^# flags: //p' "$2"; echo)
"$1" --headless --seed 1 --profile "$profile" --script "$2" "${flags[@]}"
