#!/usr/bin/env bash
# The whole career road, played by touches on an empty profile: before each of the twenty gates the career stage is
# set through the console, the bot boxes every bout of the gate's event (ladder, tournament, cup, league season and
# its play-offs), the event's pack is claimed and the career's next bout is fought, so that the career is seen going on.
# The fighter's attributes are set through the console too, as training would raise them.
# The last bout of the career leads to the grand final, the last event to the Hall of Fame and back to the menus.
# A lost bout is fought again, as a player would, where the event allows it.
# Too long for the suite (about five minutes); run it by hand after a change to the events, the career or the bouts:
#   tools/career_road.sh [PROGRAM]
# ROAD_FROM=N starts at the N-th gate (the earlier ones are left out). ROAD_PROFILE=FOLDER plays on that profile folder,
# which must be empty, and keeps it afterwards.
# It prints each event's bouts won and lost and the time taken; on a fault, the end of the game's log.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$here/build/bin/ringcraft}
events=$here/content/events/events.yaml
fighter=My_LW_Fighter
profile=${ROAD_PROFILE:-$(mktemp -d)}
mkdir -p "$profile"
log=${ROAD_LOG:-$(mktemp)}
trap '[[ -n ${ROAD_PROFILE:-} ]] || rm -rf "$profile"; [[ -n ${ROAD_LOG:-} ]] || rm -f "$log"' EXIT

coproc GAME { "$program" --headless --seed 1 --profile "$profile" --script - --backend off 2>"$log"; }
# shellcheck source=tools/road_play.sh
source "$here/tools/road_play.sh"

# The total strength of the career's opponent at a stage, as the game reckons it (its boss bonus left out).
career_opponent() {
    echo $((((2 * $1 + 30 * (($1 + 1) / 5)) * 96 + 4200) / 10))
}

# Every attribute of the fighter alike, for a total strength.
train() {
    local attribute
    for attribute in Health Power Speed Stamina Defense; do
        send "set saves $fighter.txt?tag=$attribute $(($1 / 5))"
    done
}

start=$SECONDS
send "until text PRIVACY 5" "tap DECLINE" "until scene MainMenu 60" "wait 1" "tap CAREER" "until scene Career 5" "wait 1" \
    "tap CLAIM" "wait 1" "tap COLLECT" "wait 1.5" 'tap "GOT IT"' "wait 0.5" \
    "set obscured NoCommercial 1"
gate=0
while read -r kind name; do
    stage=$((10 * (gate + 1)))
    if ((gate + 1 < ${ROAD_FROM:-1})); then
        gate=$((gate + 1))
        continue
    fi
    wonBefore=$won lostBefore=$lost
    # The fighter grows with the road, as a player's would by training: twice as strong as the career's strongest
    # opponent before the next gate. An event's opponents are sized to the fighter, and on the street a strong
    # fighter's special moves gain less than theirs do, so a street event is fought at a new fighter's strength.
    strong=$((2 * $(career_opponent $((stage + 9)))))
    if ((stage <= 100)); then train 1200; else train "$strong"; fi
    if ((stage == 200)); then
        celebrate=1
        # The last bout of the career, then the grand final. As the last bout of every page, it opens with the press
        # conference and the locker room.
        send "set saves ${fighter}Career.txt?tag=CareerStage 199" "set obscured Pending_Event_$fighter 0" \
            "set obscured Current_Career_Energy 10" "load Career" 'until text "OF 200 BOUTS WON" 5' "wait 1"
        arrive
        send "tap FIGHT" "until scene CareerPress 10" "wait 1" 'tap "LOCKER ROOM"' 'until scene "LockerRoom 1" 8' \
            "wait 2" 'tap "WALK OUT"' "until text FIGHT 5" "wait 1"
        bout
        [[ $(ask scene) == "GRAND FINAL CELEBRATION" ]] || fail "no grand final after the last bout"
        send "until text CONTINUE 120" "tap CONTINUE" "until scene Career 10" "wait 1"
    else
        send "set saves ${fighter}Career.txt?tag=CareerStage $stage"
    fi
    # The road plays many more bouts than a day's energy allows: it is topped up with the stage.
    send "set obscured Current_Career_Energy 10"
    send "set obscured Pending_Event_$fighter 1" "set obscured Completed_Event_$fighter 0" "load Career" \
        'until text "MAIN EVENT" 5' "wait 0.5"
    arrive
    send 'tap "TO THE EVENT"' "wait 2"
    event
    send "wait 1"
    expect_value obscured "Completed_Event_$fighter" 1
    if ((stage < 200)); then
        # The career goes on: the pack is claimed and the next bout fought.
        train "$strong"
        send 'expect text "EVENT WON"' "tap CLAIM" "wait 1.5"
        expect_value obscured "Completed_Event_$fighter" 2
        # A free reward offered on the way back is turned down; where none is, the key leads out to the menu.
        send "tap COLLECT" "wait 2" "key escape" "wait 1"
        if [[ $(ask scene) == MainMenu ]]; then
            # A new level is announced on the menu.
            [[ $(shown) == *"|CONTINUE|"* ]] && send "tap CONTINUE" "wait 1"
            send "tap CAREER" "until scene Career 5" "wait 1"
        fi
        # A lost bout is fought again.
        tries=0
        until [[ $(ask "get saves ${fighter}Career.txt?tag=CareerStage") == $((stage + 1)) ]]; do
            ((++tries <= 5)) || fail "the career's bout after the event lost $tries times"
            scene=$(ask scene)
            if [[ $scene == Career ]]; then
                # The free rewards offered after a lost bout are turned down.
                [[ $(shown controls) == *"|AdRewardsPanel/"* ]] && send "tap AdRewardsPanel/Window/CloseButton" "wait 0.5"
                send "tap FIGHT" "until scene CareerShow 10" "wait 1"
            fi
            [[ $(ask scene) == CareerShow ]] || fail "the career's next bout is not offered, on scene $scene"
            bout
        done
        scene=$(ask scene)
        [[ $scene == Career ]] || fail "the career's next bout leads to $scene, not back to the career"
    fi
    echo "Gate $((gate + 1)), $name ($kind): $((won - wonBefore)) bouts won, $((lost - lostBefore)) lost, at $((SECONDS - start)) s"
    gate=$((gate + 1))
done < <(gates)
((gate == 20)) || fail "the career lists $gate events, not 20"

# The last event won: the Hall of Fame, and back to the menus.
send 'until scene "HOF Celebration" 30' 'until text "MAIN MENU" 120' 'tap "MAIN MENU"' \
    "until scene MainMenu 10"
[[ $(ask scene) == MainMenu ]] || fail "the Hall of Fame does not lead back to the menus"
send quit
wait "$GAME_PID" || true
echo "The career road: $won bouts won, $lost lost, in $((SECONDS - start)) s."
