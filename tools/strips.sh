#!/usr/bin/env bash
# Plays whole bouts headless and writes frame strips of them: contact sheets of what the screen showed every few
# tenths of a second, to be looked at for anything of the ring or the scenery that crosses a fighter, and for any
# camera that stands inside a body, a rope or the scenery.
#
#   tools/strips.sh [OUT] [VENUE...]
#
# For each venue, in the back and the side view of the options: the fighters fight, and are walked into each of the
# four corners and along each side's ropes (OUT/VENUE-VIEW-tour*.png); then player 2 is knocked out, and the strip
# runs through the knock-out, every replay camera, the closing scene and the verdict (OUT/VENUE-VIEW-ending*.png).
# The default venues are a big and a small arena, two streets and the war zone, and OUT is strips/. Runs three bouts
# at a time, each on a fresh profile.
set -euo pipefail
cd "$(dirname "$0")/.."

out=${1:-strips}
shift || true
venues=("$@")
((${#venues[@]})) || venues=(MegaArena SmallArena Moscow Favela WarZone)
game=build/bin/ringcraft
mkdir -p "$out"

rules_of() {
    case $1 in *Arena) echo QuickFight ;; *) echo QuickBrawl ;; esac
}

# Where the pair is walked to, player 1 first: deep in each corner with his back to it, the other way round, and on
# each side's ropes.
tour() {
    local stances=(
        "[3.35,1,3.35] [2.5,1,2.5]" "[2.5,1,2.5] [3.35,1,3.35]"
        "[3.35,1,-3.35] [2.5,1,-2.5]" "[2.5,1,-2.5] [3.35,1,-3.35]"
        "[-3.35,1,-3.35] [-2.5,1,-2.5]" "[-2.5,1,-2.5] [-3.35,1,-3.35]"
        "[-3.35,1,3.35] [-2.5,1,3.35]" "[-2.5,1,2.5] [-3.35,1,3.35]"
        "[3.4,1,0] [3.4,1,1.2]" "[0,1,3.4] [1.2,1,3.4]" "[-3.4,1,0.6] [-2.3,1,0.6]" "[0.6,1,-3.4] [0.6,1,-2.3]"
    )
    for stance in "${stances[@]}"; do
        read -r first second <<<"$stance"
        echo "walk Player1 $first 1.5 Player2 $second"
        echo "wait 1.5"
    done
}

script_for() {
    local venue=$1 view=$2 name=$3
    cat <<SCRIPT
until text PRIVACY 2
tap DECLINE
set saves Current_GameMode.txt?tag=Name "$(rules_of "$venue")"
set obscured Player1 "King"
set obscured Player2 "Tank"
set obscured Map "$venue"
set obscured FirstTimeBrawlInfo 1
set obscured OptionsFirstTime 1
set obscured _AdServe 1
set obscured Options_CamSettings $view
load MMA_GameScene
wait 1
call SkipScript.SkipToFight
wait 3
field Player1:HealthScript.DoNot_KO_HIM_Now true
field Player2:HealthScript.DoNot_KO_HIM_Now true
bot on
strip begin $out/$name-tour.png 0.25
$(tour)
strip end
bot boxing
field Player2:HealthScript.DoNot_KO_HIM_Now false
field Player2:InputScript.DodgeChance 0
strip begin $out/$name-ending.png 0.25
$(for _ in 1 2 3 4 5 6; do printf 'field Player2:HealthScript.life 1\nfield Player2:HealthScript.RecorveryDamage 0\nwait 4\n'; done)
bot off
wait 2
call Ending.SwitchReplayRight
wait 4
call Ending.SwitchReplayRight
wait 4
call Ending.SkipRecording
wait 20
strip end
SCRIPT
}

run_one() {
    local venue=$1 view=$2
    local name="$venue-$([[ $view == 0 ]] && echo side || echo back)"
    local profile
    profile=$(mktemp -d)
    script_for "$venue" "$view" "$name" >"$out/$name.txt"
    if "$game" --headless --seed 1 --profile "$profile" --script "$out/$name.txt" >"$out/$name.log" 2>&1; then
        echo "$name: $(grep -h 'frames' "$out/$name.log" | tr '\n' ' ')"
    else
        echo "$name: failed, see $out/$name.log"
    fi
    rm -rf "$profile"
}

for venue in "${venues[@]}"; do
    for view in 1 0; do
        while (($(jobs -rp | wc -l) >= 3)); do wait -n || true; done
        run_one "$venue" "$view" &
    done
done
wait
