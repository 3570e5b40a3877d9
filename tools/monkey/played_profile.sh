#!/usr/bin/env bash
# Makes the played profile that the monkey runs start from: the tutorial, the first three career bouts and two quick
# fights. Usage: played_profile.sh PROGRAM FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
journeys="$here/../../tests/journeys"
program=$1 profile=$2
mkdir -p "$profile"
career=$(mktemp)
trap 'rm -f "$career"' EXIT
# The tutorial's journey answers the first start's privacy question, so the career's must not ask it again.
sed -e '/^until text PRIVACY/,+1d' -e '/^# Bout 4/q' "$journeys/career_first_chapter.txt" >"$career"
"$program" --headless --seed 1 --profile "$profile" --script "$journeys/new_player.txt" >/dev/null
"$program" --headless --seed 1 --profile "$profile" --backend off --script "$career" >/dev/null
"$program" --headless --seed 1 --profile "$profile" --backend off --script "$here/quick_fights.txt" >/dev/null
