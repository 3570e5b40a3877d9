#!/usr/bin/env bash
# Lets the console's monkey loose on every scene, with many seeds, on an empty profile, a played one and one whose
# career is played to its end, and reports each run that crashed, logged an error or a sanitizer finding, left the
# player stuck or a balance below zero. A long run: keep it out of the tests. Best on the sanitize preset's program.
#
# Usage: tools/monkey.sh [-p PROGRAM] [-f FIRST_SEED] [-s SEEDS] [-t SECONDS] [-j JOBS] [-o FOLDER] [-P PROFILES]
#                        [SCENE...]
# PROFILES is a list of "empty", "played" and "full", all three by default. A profile already in FOLDER/profiles is
# used as it stands.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$here")
program="$root/build/sanitize/bin/ringcraft"
first=1 seeds=8 seconds=20 jobs=3 out="" profiles="empty played full"
while getopts "p:f:s:t:j:o:P:" option; do
    case $option in
        p) program=$OPTARG ;;
        f) first=$OPTARG ;;
        s) seeds=$OPTARG ;;
        t) seconds=$OPTARG ;;
        j) jobs=$OPTARG ;;
        o) out=$OPTARG ;;
        P) profiles=$OPTARG ;;
        *) sed -n 's/^# Usage: //p' "$0" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
out=${out:-$(mktemp -d)}
mkdir -p "$out/profiles"
mapfile -t scenes < <(if (($#)); then printf '%s\n' "$@"; else "$program" --list-scenes; fi)

# The played profile: the tutorial, the first three career bouts and two quick fights, made once and copied.
played="$out/profiles/played"
[[ $profiles != *played* || -d $played ]] || "$here/monkey/played_profile.sh" "$program" "$played"
# The full profile: the career road to the Hall of Fame, which plays every event of the career.
full="$out/profiles/full"
[[ $profiles != *full* || -d $full ]] || ROAD_PROFILE="$full" "$here/career_road.sh" "$program" >/dev/null
mkdir -p "$out/profiles/empty"

# One run: NAME SCENE SEED PROFILE. Its log is kept only when it fails.
run() {
    local name=$1 scene=$2 seed=$3 profile=$4 folder
    folder=$(mktemp -d)
    cp -a "$out/profiles/$profile/." "$folder/"
    # The developers' views, which only the console reaches, need no way out.
    local wayOut="expect way out"
    [[ $scene == VenueTour || $scene == Gallery ]] && wayOut=""
    # The career's two closing ceremonies play for about a minute before their closing screen shows its way out. A
    # monkey's taps hurry them on, so a long run would leave the closing screen before it is looked for: their monkey
    # stops at half a minute.
    local played=$seconds
    if [[ $scene == "GRAND FINAL CELEBRATION" || $scene == "HOF Celebration" ]]; then
        wayOut=$'until text "MAIN MENU" 120\nexpect way out'
        played=$((seconds < 30 ? seconds : 30))
    fi
    printf 'load "%s"\nwait 0.5\nmonkey %s\nexpect no debt\n%s\nexpect no debt\n' "$scene" "$played" "$wayOut" \
        >"$folder.txt"
    local status=0
    timeout $((seconds * 20 + 120)) "$program" --headless --seed "$seed" --profile "$folder" --script "$folder.txt" \
        >"$out/$name.out" 2>"$out/$name.err" || status=$?
    # The log's lines read "12:00:00.000 error: what went wrong".
    local found='runtime error|Sanitizer|^[0-9:.]+ error: '
    if ((status != 0)) || grep -qE "$found" "$out/$name.err"; then
        echo "FAIL $name (exit $status): $(grep -m1 -E "$found|ringcraft:" "$out/$name.err" || true)"
    else
        rm -f "$out/$name.out" "$out/$name.err"
    fi
    rm -rf "$folder" "$folder.txt"
    # The runs done so far, for a look at a long run's progress.
    echo "$name" >>"$out/done.txt"
}
export -f run
export program seconds out

for profile in $profiles; do
    for scene in "${scenes[@]}"; do
        for ((seed = first; seed < first + seeds; ++seed)); do
            printf '%s\n' "${profile}_${scene// /_}_$seed" "$scene" "$seed" "$profile"
        done
    done
done | xargs -d '\n' -n 4 -P "$jobs" bash -c 'run "$@"' _ | tee "$out/failures.txt"
read -ra chosen <<<"$profiles"
echo "$(wc -l <"$out/failures.txt") failing runs of $((${#chosen[@]} * ${#scenes[@]} * seeds)); logs in $out"
