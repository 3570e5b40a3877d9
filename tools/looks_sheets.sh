#!/usr/bin/env bash
# Writes contact sheets of the looks, to be looked at for any hair, beard or mask that floats off the head or sinks
# into it, any tattoo, glove or pair of shorts that is cut or misplaced, and any body slider that does nothing.
#
#   tools/looks_sheets.sh [OUT]
#
# Every hair, beard, tattoo (from the front and, as tattoo-back, from behind), pair of gloves and of shorts is worn by
# the same four fighters, lean and heavy, light and dark (OUT/KIND-N.png, eight items a sheet); shapes-body.png and
# shapes-face.png show each body slider's shape alone at 0 and at 100. OUT is looks/.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-looks}
game=build/bin/ringcraft
mkdir -p "$out"
profile=$(mktemp -d)
script=$(mktemp)
trap 'rm -rf "$profile" "$script"' EXIT

{
    echo "until text PRIVACY 5"
    echo "tap DECLINE"
    echo "until scene MainMenu 60"
    for kind in hair beard tattoo tattoo-back gloves shorts; do
        for from in 0 8 16; do echo "looks $out/$kind-$((from / 8 + 1)).png $kind $from 8"; done
    done
    echo "shapes $out/shapes-body.png body"
    echo "shapes $out/shapes-face.png face"
} >"$script"
"$game" --headless --seed 1 --profile "$profile" --backend off --script "$script" | grep -v "has no" || true
ls "$out"
