# The console conversation and the screens of the career road, shared by the tools that play it: sourced after the
# game has been started as the coprocess GAME with its log in $log, the fighter's save name in $fighter and the events'
# table in $events. `bout` counts into $won and $lost; a non-empty $celebrate goes to the celebrations at the career's end.
# shellcheck shell=bash

fail() {
    echo "${road_name:-career road}: $*" >&2
    tail -n 20 "$log" >&2
    # A tool that keeps figures of its run shows them where it stopped.
    if declare -F road_summary >/dev/null; then road_summary; fi
    exit 1
}

send() {
    local line
    for line in "$@"; do
        [[ -n ${ROAD_TRACE:-} ]] && echo ">> $line" >&2
        printf '%s\n' "$line" >&"${GAME[1]}"
    done
}

# The answer of a console command of one line; it waits for every command sent before it.
ask() {
    send "$1"
    read -r -t 3000 answer <&"${GAME[0]}" || fail "no answer to \"$1\""
    echo "$answer"
}

# The texts on screen (or, given "controls", the controls), one line, separated by "|".
shown() {
    send "${1:-texts}" "get plain _road_end"
    local line all="|"
    while read -r -t 3000 line <&"${GAME[0]}"; do
        [[ $line == absent ]] && break
        all+="$line|"
    done
    echo "$all"
}

expect_value() {
    local value
    value=$(ask "get $1 $2")
    [[ $value == "$3" ]] || fail "$1 $2 is $value, not $3"
}

won=0
lost=0
celebrate=

# One bout, from the screen that offers it to the screen that follows it: the bot boxes, the script watches the
# ending and goes on by touches.
bout() {
    send "tap FIGHT" "until scene MMA_GameScene 10" "bot boxing"
    local tries
    for ((tries = 0; ; tries++)); do
        ((tries < 600)) || fail "a bout that never ends"
        send "wait 2"
        local texts
        texts=$(shown)
        if [[ $texts == *"|REPLAY|"* ]]; then
            send "tap SkipReplay" 'until text "OFFICIAL RESULT" 60' "wait 3"
            won=$((won + 1))
            break
        elif [[ $texts == *"|KNOCKED OUT|"* ]]; then
            send "tap CloseOverBoost" "wait 3"
            lost=$((lost + 1))
            break
        elif [[ $texts == *"|OFFICIAL RESULT|"* ]]; then
            # A decision on points, with no replay before the board, whose verdict comes up a moment after it.
            local verdict
            for ((verdict = 0; verdict < 20; verdict++)); do
                [[ $texts == *"|WIN|"* || $texts == *"|LOST|"* ]] && break
                send "wait 0.5"
                texts=$(shown)
            done
            if [[ $texts == *"|WIN|"* ]]; then won=$((won + 1)); else lost=$((lost + 1)); fi
            send "wait 3"
            break
        fi
    done
    send "bot off"
    # The winner's board and whatever follows it (a celebration, a trophy) are closed by their buttons; at the career's
    # end the celebrations are gone to.
    local scene caption
    for ((tries = 0; tries < 60; tries++)); do
        scene=$(ask scene)
        [[ $scene != MMA_GameScene ]] && break
        close_ads
        texts=$(shown)
        for caption in ${celebrate:+CELEBRATE} CONTINUE "TRY AGAIN" CELEBRATE SKIP OK; do
            if [[ $texts == *"|$caption|"* ]]; then
                send "tap \"$caption\""
                break
            fi
        done
        send "wait 1"
    done
    [[ $scene != MMA_GameScene ]] || fail "the bout's closing screens never end: $texts"
    send "wait 1"
}

# Every bout of the event that the career gate has opened, until the career is back.
event() {
    local bouts scene texts retries=0
    for ((bouts = 0; bouts < 80; )); do
        scene=$(ask scene)
        case $scene in
            Career | "HOF Celebration") return ;;
            "Coach Hints EVENTS")
                send 'until text "LET'"'"'S GO" 300' 'tap "LET'"'"'S GO"' "until scene Tournament_Tree 10" "wait 1" ;;
            League)
                texts=$(shown)
                if [[ $texts == *"|SEASON OVER|"* && $texts != *"|PLAY-OFFS|"* ]]; then
                    # A season ended outside the play-offs is started again, as often as a cup is entered.
                    if ((++retries >= ${cup_tries:-5})); then
                        [[ -n ${cup_give_up:-} ]] || fail "out of the top eight $retries times"
                        send "tap BackButton" "until scene Career 10" "wait 1"
                        return 1
                    fi
                    send 'tap "NEW SEASON"' "wait 0.5" "tap RESET" "wait 1.5"
                    bouts=0
                elif [[ $texts == *"|SEASON OVER|"* ]]; then
                    send "tap PLAY-OFFS" "until scene Tournament_Tree 10" "wait 1"
                else
                    send "tap FIGHT" "until scene CareerShow 10" "wait 1"
                    bout && bouts=$((bouts + 1))
                fi ;;
            Cup)
                texts=$(shown)
                if [[ $texts == *"|OUT OF THE CUP|"* ]]; then
                    # Outside the best eight: the gate stays open, and the cup is entered again from the career, as
                    # often as $cup_tries allows; then, with $cup_give_up, the event ends lost on the career, else the
                    # road stops. A tool's `before_event` readies the fighter on the career first.
                    send "tap CAREER" "until scene Career 10" "wait 1"
                    arrive
                    if ((++retries >= ${cup_tries:-5})); then
                        [[ -n ${cup_give_up:-} ]] || fail "out of the cup $retries times"
                        return 1
                    fi
                    if declare -F before_event >/dev/null; then before_event; fi
                    send 'until text "MAIN EVENT" 5' 'tap "TO THE EVENT"' "wait 2"
                    # Each entry has its own bouts; the entries are what is counted.
                    bouts=0
                    continue
                fi
                [[ $texts == *"|INTO THE PLAY-OFFS!|"* ]] && send "tap OK" "wait 0.5"
                [[ $texts == *"|FIGHT|"* ]] || fail "the cup offers no bout: $texts"
                bout && bouts=$((bouts + 1)) ;;
            Ch_Tree | Tournament_Tree) bout && bouts=$((bouts + 1)) ;;
            *) fail "the event stopped on scene $scene" ;;
        esac
    done
    # A knockout bout lost is fought again, as often as the player likes; past the bound, with $cup_give_up, the
    # event ends lost on the career, to be entered again later by a fighter who has trained meanwhile.
    if [[ -n ${cup_give_up:-} && $(ask scene) == Cup ]]; then
        send "tap BackButton" "until scene Career 10" "wait 1"
        arrive
        return 1
    fi
    fail "an event that never ends"
}

# An advert shown over the screen is closed by its cross, as a player who wants none does.
close_ads() {
    local controls
    controls=$(shown controls)
    [[ $controls == *"|HouseAd(Clone)/CloseButton|"* ]] && send "tap HouseAd(Clone)/CloseButton" "wait 0.5"
    [[ $controls == *"|AdRewardsPanel/"* ]] && send "tap AdRewardsPanel/Window/CloseButton" "wait 0.5"
    return 0
}

# On arrival at the career, the free rewards offered are turned down and a bag won with every slot full is discarded.
arrive() {
    close_ads
    [[ $(shown) == *"|DISCARD|"* ]] && send "tap DISCARD" "wait 0.5"
    return 0
}

# The career's list of events, in order: "KIND NAME" a line.
gates() {
    sed -n '/^career:/,/^custom:/p' "$events" | grep -o 'Name: [^,]*, EventName: [A-Za-z_]*' |
        sed 's/Name: \(.*\), EventName: \(.*\)/\2 \1/'
}
